// The view with a row for each month, across 31 day columns.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

void MonthRowsDrawView(CalendarArea& area, DrawContext& context);

}  // namespace velto
