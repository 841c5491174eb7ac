// Cutting appointments into day segments and giving overlapping ones lanes of their own.
#pragma once

#include "model/area.h"

namespace velto {

// Also makes the lists of shown appointments and the draw index. Does nothing unless the area is marked for a
// relayout, or shows another view or other days than last time.
void LayoutAssignLanes(CalendarArea& area);

// The segment that a shown appointment has on a displayed day of a time grid or the day rows.
// Null when it has none there, which counts as lane 1 of 1.
const AppointmentSegment* SegmentOnDate(const DynArray<AppointmentSegment>& segments, CalDate date);

// Its only lane on the user rows and month rows; elsewhere, if it is shown, its lane on the day that it starts.
inline int32_t ApptFirstLane(const Appointment& appt) {
    return appt.firstLane;
}

}  // namespace velto
