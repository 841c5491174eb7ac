// The steps of drawing the month grid. Each changes the clip.
#pragma once

#include <span>

#include "model/area.h"
#include "render/draw_context.h"
#include "views/day_runs.h"

namespace velto {

// The shown days of each week row.
using MonthWeeks = DynArray<DayRun>;

constexpr float kDayNumberHeight = 20;

// The y below the day number and `lanes` lanes of bars.
inline float MonthCellTopOfLane(const CalendarArea& area, const DayCell& cell, int32_t lanes) {
    return cell.rect.top + kDayNumberHeight + ToFloat(lanes) * area.options.monthEntryHeight;
}

// Everything that does not depend on appointments.
MonthWeeks MonthViewDrawGrid(CalendarArea& area, DrawContext& context);

// An all-day appointment, in the next free lane of its days in each week.
void MonthViewDrawBar(CalendarArea& area, DrawContext& context, Appointment& appt, const MonthWeeks& weeks);

// The timed appointments of one day, below its bars: as a list that scrolls, or as tiles that share the room.
void MonthViewDrawList(CalendarArea& area, DrawContext& context, std::span<Appointment* const> appointments,
                       DayCell& cell);
void MonthViewDrawTiles(CalendarArea& area, DrawContext& context, std::span<Appointment* const> appointments,
                        DayCell& cell);

}  // namespace velto
