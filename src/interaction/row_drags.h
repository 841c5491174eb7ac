// Dragging a row of the side table behind one of its siblings. Both are re-entrant.
#pragma once

#include "interaction/tracking.h"

namespace velto {

// The first selected task.
void DragTaskRow(CalendarArea& area, const Press& press);
// The pressed user.
void DragUserRow(CalendarArea& area, const Press& press);

}  // namespace velto
