// What lies under a point of a calendar area, by the last pass. Each search answers null, or 0, for nothing.
#pragma once

#include "model/area.h"

namespace velto {

HitZone AreaHitZone(const CalendarArea& area, PointF point);

enum class HitShapes { Box, BoxOrSecondSpan };

// The first selected one, else the topmost.
Appointment* ApptAtPoint(const CalendarArea& area, PointF point, HitShapes shapes = HitShapes::Box);
// What a press there would drag. The end wins where the two handles overlap.
DragKind ApptDragKindAt(const Appointment& appt, PointF point);
// In the Gantt chart only.
Appointment* TaskRowApptAtPoint(const CalendarArea& area, PointF point);

int32_t UserIdAtPoint(const CalendarArea& area, PointF point);
bool AllDayBandHoldsPoint(const CalendarArea& area, PointF point);

const AreaColumn* ColumnAtPoint(const CalendarArea& area, PointF point);
const AreaColumn* ColumnHeaderAtPoint(const CalendarArea& area, PointF point);
// The right edge of a resizable column.
const AreaColumn* ColumnEdgeAtPoint(const CalendarArea& area, PointF point);

bool MonthCellsScroll(const CalendarArea& area);
DayCell* MonthScrollerAtPoint(CalendarArea& area, PointF point);

// Date and time, in the band or not, and user: what events say about a place.
EventValues EventAtPoint(const CalendarArea& area, PointF point, int32_t value);

inline int32_t ApptKeyOrZero(const Appointment* appt) {
    return appt ? appt->key : 0;
}

}  // namespace velto
