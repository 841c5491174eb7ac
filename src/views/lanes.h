// Cutting appointments into day segments and giving overlapping ones lanes of their own.
#pragma once

#include "model/area.h"

namespace velto {

// Does nothing unless the area is marked for a relayout.
void LayoutAssignLanes(CalendarArea& area);

// The segment that an appointment has on a displayed day, or its only one on a continuous time axis.
// Null when it has none there, which counts as lane 1 of 1.
const AppointmentSegment* SegmentOnDate(const DynArray<AppointmentSegment>& segments, CalDate date);
// The lane of its first segment; 1 without one.
int32_t ApptFirstLane(const Appointment& appt);

}  // namespace velto
