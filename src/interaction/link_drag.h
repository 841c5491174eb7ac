// Drawing a link from one task to another.
#pragma once

#include "interaction/tracking.h"

namespace velto {

// Whether a press now would draw a link.
bool LinkIsArmed(const CalendarArea& area);

// Re-entrant: from the armed end of the armed task. The link stays only if the method gives it a free id.
void DragCreateLink(CalendarArea& area, const Press& press);

}  // namespace velto
