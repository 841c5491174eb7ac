// From the pointer to a snapped and limited span.
#include "interaction/drag_span.h"

#include "interaction/dragged.h"
#include "interaction/hit_test.h"
#include "model/scheduling.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

// Where the content's edge holds a pointer that has left it. The days of a time grid's columns go on outside.
bool HeldToContent(const CalendarArea& area, const Appointment& appt) {
    return ViewIsTimeline(area.view.kind) || (ViewIsTimeGrid(area.view.kind) && !appt.allDay);
}

// Only the content of a time grid has hours, and only the users' blocks of the day rows.
std::optional<int64_t> MomentUnder(const CalendarArea& area, const Appointment& appt, PointF pointer) {
    if (HeldToContent(area, appt)) pointer = DragPointInContent(area, pointer);
    if (area.view.kind == ViewKind::DayRows && UserIdAtPoint(area, pointer) == 0) return std::nullopt;
    const DateTime moment = LayoutPointToDateTime(area, pointer);
    if (!DateIsSet(moment.date)) return std::nullopt;
    return DateToSeconds(moment.date, moment.seconds);
}

int64_t SecondOfDay(int64_t moment) {
    return FloorModulo(moment, kSecondsPerDay);
}

DateTimeSpan WithEndAt(const CalendarArea& area, const Appointment& appt, const DateTimeSpan& span, int64_t end) {
    if (appt.dailyWindow && area.view.kind != ViewKind::Gantt) {
        end += std::max<int64_t>(span.startSeconds - SecondOfDay(end), 0);
    }
    return DragSpan(span.start, end > span.start ? end : span.start + DragTimeStep(area));
}

DateTimeSpan WithStartAt(const CalendarArea& area, const Appointment& appt, const DateTimeSpan& span, int64_t start) {
    if (appt.dailyWindow) start -= std::max<int64_t>(SecondOfDay(start) - span.endSeconds, 0);
    return DragSpan(start < span.end ? start : span.end - DragTimeStep(area), span.end);
}

// A dragged edge goes no way that the pointer did not: once the pointer has gone past where the edge was, neither the
// snapping of an edge that lay between two steps nor the step that a box shorter than one would grow to takes the
// edge back beyond that place. Short of it the edge goes where the pointer is, though a coarse scale may put that on
// the other side of the edge's handle.
DateTimeSpan FollowingThePointer(const DragOrigin& origin, const DateTimeSpan& span, int64_t moment) {
    if (!DateIsSet(origin.moment.date)) return span;
    const int64_t pressed = DateToSeconds(origin.moment.date, origin.moment.seconds);
    const bool ends = origin.kind == DragKind::EndEdge;
    const int64_t was = ends ? origin.span.end : origin.span.start;
    int64_t edge = ends ? span.end : span.start;
    if (moment > pressed && moment >= was) edge = std::max(edge, was);
    if (moment < pressed && moment <= was) edge = std::min(edge, was);
    return ends ? DragSpan(span.start, edge) : DragSpan(edge, span.end);
}

DateTimeSpan Resized(const CalendarArea& area, const Appointment& appt, const DragOrigin& origin, int64_t moment) {
    const int64_t edge = std::max<int64_t>(DragSnap(area, moment), origin.earliestEdge);
    const DateTimeSpan span = origin.kind == DragKind::EndEdge ? WithEndAt(area, appt, origin.span, edge)
                                                               : WithStartAt(area, appt, origin.span, edge);
    return FollowingThePointer(origin, span, moment);
}

DateTimeSpan MovedWithMoment(const CalendarArea& area, const DragOrigin& origin, int64_t moment) {
    const int64_t seconds = moment - DateToSeconds(origin.moment.date, origin.moment.seconds);
    return DragSpanMovedTo(origin.span, DragSnap(area, origin.span.start + seconds));
}

// The column gives the day. In a time grid the height gives the time, and goes on doing so beyond the content.
DateTimeSpan MovedInGrid(const CalendarArea& area, const Appointment& appt, const DragOrigin& origin, PointF pointer) {
    int64_t start = origin.span.start;
    if (!appt.allDay && ViewIsTimeGrid(area.view.kind)) {
        const float y = DragPointInContent(area, pointer).y;
        const int64_t scrolled = int64_t{area.scroll.firstVisibleTime} - origin.firstVisibleTime;
        start = DragSnap(area, start + scrolled + DragPixelsToSeconds(area, y - origin.point.y));
    }
    return DragSpanMovedTo(origin.span, start + DragDaysTo(area, origin.moment.date, pointer));
}

// An all-day appointment taken out of the band into the hours has no length of its own there. It gets the
// length that a press on empty space starts a new one with, an hour where the area has no time step, and
// lies around the pointer as closely as the step allows.
std::optional<DateTimeSpan> TimedFromBand(const CalendarArea& area, const Appointment& appt, PointF pointer) {
    const std::optional<int64_t> moment = MomentUnder(area, appt, pointer);
    if (!moment) return std::nullopt;
    const int64_t step = DragTimeStep(area);
    const int64_t length = step > 0 ? step : kSecondsPerHour;
    const int64_t start = DragSnap(area, *moment - length / 2);
    return DragSpan(start, start + length);
}

DateTimeSpan Limited(DateTimeSpan span, const DragOrigin& origin) {
    const Timestamp earliest = origin.earliestStart;
    const Timestamp latest = origin.latestEnd;
    const bool moves = origin.kind == DragKind::Move;
    if (span.start < earliest) span = moves ? DragSpanMovedTo(span, earliest) : DragSpan(earliest, span.end);
    if (latest == 0 || span.end <= latest) return span;
    return moves ? SpanShifted(span, int64_t{latest} - span.end) : DragSpan(std::min(span.start, latest), latest);
}

}  // namespace

DragOrigin DragOriginOf(const CalendarArea& area, const Appointment& appt, DragKind kind, PointF point) {
    const LinkBounds bounds = AreaIsGanttLike(area) ? LinkComputeBounds(area, appt) : LinkBounds{};
    return {.kind = kind,
            .span = appt.span,
            .allDay = appt.allDay,
            .point = point,
            .moment = LayoutPointToDateTime(area, point),
            .firstVisibleTime = area.scroll.firstVisibleTime,
            .earliestStart = std::max(area.input.editRange.start, bounds.earliestStart),
            .latestEnd = area.input.editRange.end,
            .earliestEdge = kind == DragKind::StartEdge ? bounds.startLimit : bounds.endLimit};
}

std::optional<DateTimeSpan> DragCandidateSpan(const CalendarArea& area, const Appointment& appt,
                                              const DragOrigin& origin, PointF pointer) {
    const bool moves = origin.kind == DragKind::Move;
    DateTimeSpan span;
    if (moves && origin.allDay && !appt.allDay && ViewIsTimeGrid(area.view.kind)) {
        const std::optional<DateTimeSpan> timed = TimedFromBand(area, appt, pointer);
        if (!timed) return std::nullopt;
        span = *timed;
    } else if (moves && (appt.allDay || !ViewHasRows(area.view.kind))) {
        span = MovedInGrid(area, appt, origin, pointer);
    } else if (const std::optional<int64_t> drawn = MomentUnder(area, appt, pointer)) {
        span = moves ? MovedWithMoment(area, origin, *drawn) : Resized(area, appt, origin, *drawn);
    } else {
        return std::nullopt;
    }
    const DragHold hold = DragHoldInDays(area, origin.span, appt.allDay);
    return DragSpanHeld(Limited(appt.allDay ? SpanOfDays(span.startDate, span.endDate) : span, origin), hold,
                        origin.kind);
}

}  // namespace velto
