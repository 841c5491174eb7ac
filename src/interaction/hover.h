// What the mouse does while no button is held: cursor, tip, and arming a task for a link.
#pragma once

#include "model/area.h"

namespace velto {

void InputHover(CalendarArea& area);

}  // namespace velto
