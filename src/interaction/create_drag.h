// Drawing a new appointment on empty space.
#pragma once

#include "interaction/tracking.h"

namespace velto {

// Re-entrant. Answers the appointment that was added, which may have been refused since; none when the press
// was only a click, or nothing may be created there.
ApptId DragCreateAppt(CalendarArea& area, const Press& press, bool inBand);

}  // namespace velto
