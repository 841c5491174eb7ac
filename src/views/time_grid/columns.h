// The columns of the time grids: the day cells that are in sight, with their backgrounds, headers and separators.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"
#include "views/day_runs.h"

namespace velto {

// A user's day that is narrower than this gets no cell, which keeps users times days in bounds.
constexpr float kNarrowestUserDay = 0.1f;

// Sets the width of a day, and how far the days can be scrolled.
void TimeGridComputeDayWidth(CalendarArea& area, int32_t dayCount);
// The day at the content's left edge as the scroll stands before a pass; the first displayed day in views that do not
// scroll through their days.
CalDate TimeGridFirstDayInSight(const CalendarArea& area);

// One column a day. Returns the cells in sight.
DayRun TimeGridDrawColumns(CalendarArea& area, DrawContext& context);
// Splits one day's column among the visible users, and gives each a cell for it.
void TimeGridDrawUserSplit(CalendarArea& area, DrawContext& context, const DayCell& day);
// One column for each user of the page, split into days.
void UserColumnsDraw(CalendarArea& area, DrawContext& context);
// In the user's time zone; nothing unless each user has a ruler.
void UserColumnDrawRuler(const CalendarArea& area, DrawContext& context, const AreaUser& user);

}  // namespace velto
