// What the drags that change appointments share.
#pragma once

#include <functional>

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
// Tells the method of what a drag has changed, with `notify`, which answers whether it accepts all of it. A series
// that the user has moved, or whose start he has resized, has first taken its exceptions along, so that the method
// reads them as they will be kept.
bool DragReport(CalendarArea& area, const SnapshotList& changes, const std::function<bool()>& notify);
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

// Where a drag may take an appointment: the days on display, whatever the scale, the scroll position or the way
// the pointer left the content, since the user did not mean to drop it where he cannot see it. What already lay
// beyond them at the press may stay there, and nothing more goes out. A timed appointment may end at the midnight
// after them, an all-day one on the last day. 0 for no limit, before the view has days.
struct DragHold {
    Timestamp earliestStart = 0;
    Timestamp latestEnd = 0;
};
DragHold DragHoldInDays(const CalendarArea& area, const DateTimeSpan& pressed, bool allDay);
// Back inside the hold: moved whole, its length kept, or with the dragged edge stopped at the limit.
DateTimeSpan DragSpanHeld(const DateTimeSpan& span, const DragHold& hold, DragKind kind);

// Stays within what timestamps can hold, and never ends before it starts.
DateTimeSpan DragSpan(int64_t start, int64_t end);
DateTimeSpan DragSpanMovedTo(const DateTimeSpan& span, int64_t start);

}  // namespace velto
