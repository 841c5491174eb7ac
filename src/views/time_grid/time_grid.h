// The time grids: views whose days are columns in which time runs downwards.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Also sets the scale, lays out the day cells and works out the visible range.
void TimeGridDrawView(CalendarArea& area, DrawContext& context);

}  // namespace velto
