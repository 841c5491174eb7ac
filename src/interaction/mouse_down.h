// A press of the mouse button, from the double-click test to the end of its drag.
#pragma once

#include "model/area.h"

namespace velto {

// Re-entrant. Returns when the button has been released, or when there is nothing to drag.
void InputHandlePress(CalendarArea& area);

}  // namespace velto
