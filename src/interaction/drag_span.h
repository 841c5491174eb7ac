// The span that an appointment would get if it were dropped where the pointer is.
#pragma once

#include "model/area.h"

namespace velto {

// How things stood at the press.
struct DragOrigin {
    DragKind kind = DragKind::Move;
    DateTimeSpan span;
    bool allDay = false;
    PointF point;
    DateTime moment;  // under the point
    int32_t firstVisibleTime = 0;

    // By the edit range and the links; 0 for no limit
    Timestamp earliestStart = 0;
    Timestamp latestEnd = 0;
    Timestamp earliestEdge = 0;
};

DragOrigin DragOriginOf(const CalendarArea& area, const Appointment& appt, DragKind kind, PointF point);

// By the scroll position as it is now, which the time under the pointer reads, whether or not the view has been
// drawn since it scrolled. A pointer beyond the content counts as on its edge. Nothing where the pointer is over
// no time at all.
std::optional<DateTimeSpan> DragCandidateSpan(const CalendarArea& area, const Appointment& appt,
                                              const DragOrigin& origin, PointF pointer);

}  // namespace velto
