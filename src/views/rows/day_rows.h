// The view with a row for each day, and a block of hours for each user.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

void DayRowsDrawView(CalendarArea& area, DrawContext& context);

}  // namespace velto
