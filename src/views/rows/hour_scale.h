// The time axis of a user's block in the day rows.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Of the line that ends a block.
constexpr float kBlockEdgeWidth = 2;

// Whole hours.
int32_t DayRowsSecondsInSight(const CalendarArea& area);
double DayRowsXOfTime(const CalendarArea& area, const RectF& block, int64_t secondsOfDay);

// The name, hours and ticks over the user's block. Changes the clip.
void DayRowsDrawHourScale(const CalendarArea& area, DrawContext& context, const AreaUser& user);

}  // namespace velto
