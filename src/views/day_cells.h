// Finding the day cells and rows of the last pass. Each search answers the first match, or null.
#pragma once

#include "model/area.h"

namespace velto {

// One cleared cell for each displayed day; the month grid's cells keep their scroll offsets.
void DayCellsRebuild(CalendarArea& area);

DayCell* DayCellsFindDate(DynArray<DayCell>& cells, CalDate date);
DayCell* DayCellsAtPoint(DynArray<DayCell>& cells, PointF point);
const DayCell* DayCellsAtPoint(const DynArray<DayCell>& cells, PointF point);
const DayCell* DayCellsAtX(const DynArray<DayCell>& cells, float x);
DayCell* DayCellsScrollerAtPoint(DynArray<DayCell>& cells, PointF point);
const DayCell* DayCellsOverflowAtPoint(const DynArray<DayCell>& cells, PointF point);

// How deep the bars of the last pass reach into the all-day band, in pixels; 0 in the split days.
int32_t AllDayBandUsedHeight(const CalendarArea& area);

// A row reaches from the area's left edge, across the side table.
const TaskRow* TaskRowAtPoint(const CalendarArea& area, PointF point);
const TaskRow* TaskRowToggleAtPoint(const CalendarArea& area, PointF point);
const TaskRow* TaskRowInSight(const CalendarArea& area, ApptId task);

}  // namespace velto
