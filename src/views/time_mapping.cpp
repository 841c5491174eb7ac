// The visible range, the moment under a point, and the position of a moment.
#include "views/time_mapping.h"

#include <cmath>
#include <limits>

#include "views/day_cells.h"
#include "views/rows/hour_scale.h"

namespace velto {
namespace {

// From the first day whose column reaches into the content to the last; a column that starts at the content's right
// edge shows nothing of its day.
DateTimeSpan VisibleDayColumns(const AreaLayout& layout) {
    CalDate first, last;
    for (const DayCell& cell : layout.dayCells) {
        if (cell.rect.empty()) continue;
        if (!DateIsSet(first) && cell.rect.right > std::ceil(layout.content.left)) first = cell.date;
        if (DateIsSet(first) && cell.rect.left < layout.content.right) last = cell.date;
    }
    return DateIsSet(last) ? SpanOfDays(first, last) : DateTimeSpan{};
}

CalDate DateOf(const DayCell* cell) {
    return cell ? cell->date : CalDate{};
}

// 0 without a scale.
double PixelsOf(const CalendarArea& area, double seconds) {
    const float scale = area.options.secondsPerPixel;
    return scale > 0 && std::isfinite(scale) ? seconds / scale : 0;
}

// Drawing cuts a position down to its pixel, so what it puts into a pixel begins at the first whole second at or
// after the pixel's left edge. Reading that second, a point gives a time that is drawn where the point is.
// The scale is kept as a float, so a pixel that starts on a whole second, as each day does when whole days fill the
// width, can come out a hair past it; the product is trusted only as far as that rounding, or the second drawn on the
// pixel would be read as the one after it.
double SecondsAtPixel(double pixels, double secondsPerPixel) {
    const double seconds = pixels * secondsPerPixel;
    return std::ceil(seconds - std::abs(seconds) * std::numeric_limits<float>::epsilon());
}

DateTime MomentAfter(const CalendarArea& area, Timestamp start, double pixels) {
    return DateFromSeconds(Truncate<Timestamp>(start + SecondsAtPixel(pixels, area.options.secondsPerPixel)));
}

// ---- Time grids ----

CalDate ColumnDateAt(const CalendarArea& area, PointF point) {
    if (ViewHasUsers(area.view.kind)) return UserCellDateAt(area, point).value_or(CalDate{});
    return DateOf(DayCellsAtX(area.layout.dayCells, point.x));
}

// Above the content a column gives its date and no time, and so it does outside the area, where drags may stray.
DateTime TimeGridMomentAt(const CalendarArea& area, PointF point) {
    const AreaLayout& layout = area.layout;
    if (RectIsHit(layout.content, point)) {
        const double below = double{point.y - layout.content.top} * area.options.secondsPerPixel;
        return {ColumnDateAt(area, point), Truncate(area.scroll.firstVisibleTime + below)};
    }
    const bool hasDates =
        RectIsHit(layout.allDayBand, point) || RectIsHit(layout.header, point) || !RectIsHit(layout.area, point);
    return {hasDates ? ColumnDateAt(area, point) : CalDate{}};
}

// ---- Timelines and rows ----

// The inverse of TimelineXOfTime, for every x: in the days and out past their ends, where drags may stray.
DateTime TimelineMomentAt(const CalendarArea& area, PointF point) {
    const AreaLayout& layout = area.layout;
    const DateTime found = DateFromSeconds(TimelineMomentAtX(area, point.x));
    // Over the side table the user rows' header has no day.
    const bool hasDay = !RectIsHit(layout.header, point) || area.view.kind == ViewKind::Gantt ||
                        DayCellsAtPoint(layout.dayCells, point);
    return {hasDay ? found.date : CalDate{}, found.seconds};
}

DateTime DayRowsMomentAt(const CalendarArea& area, PointF point) {
    const TaskRow* row = TaskRowAtPoint(area, point);
    DateTime moment{row ? row->date : CalDate{}};
    const AreaUser* user = UserAtPoint(area, point);
    if (user && !user->rect.empty()) {
        const double scale = DayRowsSecondsInSight(area) / double{user->rect.width()};
        moment.seconds = Truncate(SecondsAtPixel(point.x - user->rect.left, scale) + area.scroll.firstVisibleTime);
    }
    return moment;
}

// Nothing lies in the columns past the end of a short month.
DateTime MonthRowsMomentAt(const CalendarArea& area, PointF point) {
    const TaskRow* row = TaskRowAtPoint(area, point);
    if (!row) return {};
    const DateTime moment = MomentAfter(area, DateToSeconds(row->date, 0), point.x - row->rect.left);
    return moment.date.month == row->date.month ? moment : DateTime{};
}

// Drawing cuts positions down to whole pixels, so a day that starts in the content's first pixel is drawn from the
// content's edge, and the end of the day before, which shares that pixel, has no width there: what is in sight starts
// with that day, as a host that has gone to it expects.
Timestamp TimelineFirstMomentInSight(const CalendarArea& area) {
    const float left = area.layout.content.left;
    const Timestamp edge = TimelineMomentAtX(area, left);
    const DateTime atEdge = DateFromSeconds(edge);
    if (atEdge.seconds == 0 || !DateIsSet(atEdge.date)) return edge;
    const Timestamp nextDay = DateToSeconds(DateAddDays(atEdge.date, 1), 0);
    return nextDay != 0 && nextDay < TimelineMomentAtX(area, left + 1) ? nextDay : edge;
}

}  // namespace

DateTimeSpan LayoutVisibleRange(const CalendarArea& area) {
    if (ViewScrollsDays(area.view.kind)) return VisibleDayColumns(area.layout);
    const DateTimeSpan displayed = LayoutDisplayedRange(area);
    if (!ViewIsTimeline(area.view.kind)) return displayed;
    const RectF& content = area.layout.content;
    if (content.empty()) return {};
    // The right edge is where the next moment would be drawn, so the last second in sight is the one before it; and
    // where every day is in sight, the excluded periods stretch what is left over the width, up to the end.
    const Timestamp first = std::max(TimelineFirstMomentInSight(area), displayed.start);
    const Timestamp last = std::min(TimelineMomentAtX(area, content.right) - 1, displayed.end);
    return SpanFromTimes(first, std::max(first, last));
}

DateTime LayoutPointToDateTime(const CalendarArea& area, PointF point) {
    const ViewKind kind = area.view.kind;
    if (ViewIsTimeGrid(kind)) return TimeGridMomentAt(area, point);
    if (ViewIsTimeline(kind)) return TimelineMomentAt(area, point);
    if (!RectIsHit(area.layout.content, point)) return {};
    if (kind == ViewKind::DayRows) return DayRowsMomentAt(area, point);
    if (kind == ViewKind::MonthRows) return MonthRowsMomentAt(area, point);
    return {DateOf(DayCellsAtPoint(area.layout.dayCells, point))};
}

int32_t TimeGridSecondsInSight(const CalendarArea& area) {
    if (!area.options.fixedScale) return area.view.visibleSeconds;
    return std::max(Truncate(area.layout.content.height() * area.options.secondsPerPixel), 0);
}

void LayoutClampTimeScroll(CalendarArea& area) {
    int32_t& first = area.scroll.firstVisibleTime;
    first = std::min(std::max(first, area.view.dayStart), area.view.dayEnd - TimeGridSecondsInSight(area));
}

float TimeGridYOfTime(const CalendarArea& area, int32_t secondsOfDay) {
    return ToFloat(PixelsOf(area, secondsOfDay) + area.layout.timeOrigin);
}

Timestamp TimelineMomentAtX(const CalendarArea& area, float x) {
    const double shownSeconds =
        SecondsAtPixel(x - area.layout.content.left + area.scroll.timeline.value, area.options.secondsPerPixel);
    const double closedUp =
        std::clamp(DateToSeconds(area.view.baseDate, 0) + shownSeconds, 0.0, double{kLastTimestamp});
    return Saturate<Timestamp>(ExcludedPeriodsOpenUp(area.excluded, Truncate<int64_t>(closedUp)));
}

int32_t TimelineXOfTime(const CalendarArea& area, Timestamp moment) {
    if (!ViewIsTimeline(area.view.kind)) return 0;
    const double shownSeconds =
        static_cast<double>(ExcludedPeriodsCloseUp(area.excluded, moment) - DateToSeconds(area.view.baseDate, 0));
    // Rounded to a float first, so that a moment that lies on a whole pixel is not cut down to the one before.
    return Truncate(ToFloat(PixelsOf(area, shownSeconds) + area.layout.content.left - area.scroll.timeline.value));
}

}  // namespace velto
