// What the drags that change appointments share.
#pragma once

#include "model/area.h"

namespace velto {

// A parent that takes its span from its children, and so cannot be dragged.
bool ApptIsSummary(const Appointment& appt);
// Whether the point lies left of the middle of its bar.
bool ApptStartIsNearer(const Appointment& appt, PointF point);

CursorId DragCursor(const CalendarArea& area, const Appointment& appt, DragKind kind);

// Marks it as dragged and keeps its old place for the views to draw.
void DragLift(Appointment& appt);
// Nothing when it has been removed.
void DragPutDown(CalendarArea& area, ApptId id);
// Keeps what a drag has changed, or puts all of it back.
void DragSettle(CalendarArea& area, const SnapshotList& changes, bool accepted);

// In seconds; 0 for no snapping.
int64_t DragTimeStep(const CalendarArea& area);
// To the nearest multiple of the time step; an exact half goes up.
int64_t DragSnap(const CalendarArea& area, int64_t moment);
// The time that a movement of whole pixels stands for.
int64_t DragPixelsToSeconds(const CalendarArea& area, float pixels);
// The nearest point of the content. A pointer that a drag takes past the content's edge stands for the time at
// that edge: the last in sight, and the next one in where the view scrolls under the drag.
PointF DragPointInContent(const CalendarArea& area, PointF point);
// The days from a date to the one under the point, in seconds; 0 where there is none.
int64_t DragDaysTo(const CalendarArea& area, CalDate from, PointF point);

// Stays within what timestamps can hold, and never ends before it starts.
DateTimeSpan DragSpan(int64_t start, int64_t end);
DateTimeSpan DragSpanMovedTo(const DateTimeSpan& span, int64_t start);

}  // namespace velto
