// The month grid: a row of day cells for each week.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Also sets the height of the header, lays out the day cells and works out the visible range.
void MonthViewDraw(CalendarArea& area, DrawContext& context);

}  // namespace velto
