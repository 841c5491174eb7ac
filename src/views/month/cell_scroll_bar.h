// The scroll bar of a month cell whose list is too long.
#pragma once

#include "model/layout_state.h"
#include "render/draw_context.h"

namespace velto {

constexpr float kCellScrollBarWidth = 14;

// Once the list's height is known: sets how far it can be scrolled, and keeps its offset within that.
void MonthCellClampScroll(DayCell& cell);
// Also records its track and thumb. Changes the clip.
void MonthViewDrawCellScrollBar(DrawContext& context, DayCell& cell);

}  // namespace velto
