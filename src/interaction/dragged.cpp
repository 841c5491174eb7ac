// The state and the arithmetic of a dragged appointment.
#include "interaction/dragged.h"

#include "views/time_mapping.h"

namespace velto {

// Holds the state changes and the time arithmetic that the drags build on. DragLift and
// DragPutDown bracket a drag, and DragReport has to run before DragSettle, which keeps or restores
// the snapshots. Sums are done in 64-bit seconds and brought back into the range of a timestamp by
// DragSpan.
bool ApptIsSummary(const Appointment& appt) {
    return appt.hasChildren && !appt.excludedFromScheduling;
}

bool ApptStartIsNearer(const Appointment& appt, PointF point) {
    return point.x < appt.bounds.left + appt.bounds.width() / 2;
}

CursorId DragCursor(const CalendarArea& area, const Appointment& appt, DragKind kind) {
    if (kind == DragKind::Move) return CursorId::Hand;
    return appt.allDay || ViewHasRows(area.view.kind) ? CursorId::SizeHorizontal : CursorId::SizeVertical;
}

void DragLift(Appointment& appt) {
    appt.dragging = true;
    // The copy of the users is more than something to draw: a drag between users rebuilds its list
    // from it.
    appt.ghost = {appt.span, appt.users, appt.segments};
}

void DragPutDown(CalendarArea& area, ApptId id) {
    Appointment* appt = ApptFindById(area, id);
    if (!appt) return;
    appt->dragging = appt->justCreated = false;
    appt->ghost = {};
}

bool DragReport(CalendarArea& area, const SnapshotList& changes, const std::function<bool()>& notify) {
    SnapshotMoveSeriesExceptions(area, changes);
    return notify();
}

void DragSettle(CalendarArea& area, const SnapshotList& changes, bool accepted) {
    if (accepted) {
        SnapshotMarkForExpansion(area, changes);
    } else {
        SnapshotRestore(area, changes);
    }
    area.marks.redraw = true;
}

int64_t DragTimeStep(const CalendarArea& area) {
    // A negative setting counts as no snapping.
    return std::max(area.input.timeStep, 0);
}

int64_t DragSnap(const CalendarArea& area, int64_t moment) {
    const int64_t step = DragTimeStep(area);
    // This also keeps a step of 0 out of the modulo below.
    if (step <= 1) return moment;
    const int64_t past = FloorModulo(moment, step);
    // With a step of 900, a moment 449 seconds past a multiple goes back to it, and one 450 past
    // goes on to the next.
    return moment - past + (past < step / 2 ? 0 : step);
}

int64_t DragPixelsToSeconds(const CalendarArea& area, float pixels) {
    return Truncate(pixels * area.options.secondsPerPixel);
}

PointF DragPointInContent(const CalendarArea& area, PointF point) {
    const RectF& content = area.layout.content;
    // The left and top limits are applied last, so they win if the content has a negative size.
    return {std::max(std::min(point.x, content.right), content.left),
            std::max(std::min(point.y, content.bottom), content.top)};
}

int64_t DragDaysTo(const CalendarArea& area, CalDate from, PointF point) {
    return int64_t{DateDaysBetween(from, LayoutPointToDateTime(area, point).date)} * kSecondsPerDay;
}

DragHold DragHoldInDays(const CalendarArea& area, const DateTimeSpan& pressed, bool allDay) {
    const DateTimeSpan days = LayoutDisplayedRange(area);
    if (days.start == 0) return {};
    // The added second takes a timed end to the following midnight. The sum is made in 64 bits, so
    // that it saturates instead of wrapping.
    const Timestamp end = allDay ? days.end : Saturate<Timestamp>(int64_t{days.end} + 1);
    // The limits widen to the span at the press, so an appointment that began before the displayed
    // days is not pulled in merely by being dragged.
    return {std::min(days.start, pressed.start), std::max(end, pressed.end)};
}

DateTimeSpan DragSpanHeld(const DateTimeSpan& span, const DragHold& hold, DragKind kind) {
    const bool late = hold.latestEnd != 0 && span.end > hold.latestEnd;
    const bool early = span.start < hold.earliestStart;
    if (kind != DragKind::Move) {
        if (!late && !early) return span;
        return DragSpan(std::max(span.start, hold.earliestStart), late ? hold.latestEnd : span.end);
    }
    // With a latest end of 1000, a span of 900 to 1100 moves to 800 to 1000, whereas resizing
    // would cut it to 900 to 1000.
    if (late) return SpanShifted(span, int64_t{hold.latestEnd} - span.end);
    return early ? DragSpanMovedTo(span, hold.earliestStart) : span;
}

// A timestamp of 0 would take the date away.
DateTimeSpan DragSpan(int64_t start, int64_t end) {
    const Timestamp first = std::max<Timestamp>(Saturate<Timestamp>(start), 1);
    // An end before the start collapses onto it: 500 and 300 give an empty span at 500.
    return SpanFromTimes(first, std::max(Saturate<Timestamp>(end), first));
}

DateTimeSpan DragSpanMovedTo(const DateTimeSpan& span, int64_t start) {
    return SpanShifted(span, start - span.start);
}

}  // namespace velto
