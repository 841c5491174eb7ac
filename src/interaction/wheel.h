// The mouse wheel.
#pragma once

#include "model/area.h"

namespace velto {

// Scrolls what lies under the area's mouse point. Positive steps go back.
void ScrollByWheel(CalendarArea& area, int16_t steps, bool horizontal);

}  // namespace velto
