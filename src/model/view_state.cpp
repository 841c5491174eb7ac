// The days that an area displays, and the areas that follow it.
#include "model/view_state.h"

#include "model/area.h"

namespace velto {
namespace {

// Turns the view settings into the range of days on display, and follows the links from one area
// to the next. LayoutDisplayedRange chooses by the kind of view; ranges are built from a first and
// a last day, both included, and day counts are capped on the way.
constexpr int32_t kMostWeeksOfAMonth = 6;

CalDate LastOfDays(CalDate first, int32_t count) {
    return DateAddDays(first, std::min(count, kMostDisplayedDays) - 1);
}

int32_t WeeksToLeaveMonth(CalDate weekStart, int16_t month) {
    // The first week counts even if it starts in the month before. If a month of 31 days begins on
    // a Wednesday and weeks on Monday, later weeks start on the 6th, 13th, 20th and 27th, which
    // makes 5.
    int32_t weeks = 1;
    while (weeks < kMostWeeksOfAMonth && DateAddDays(weekStart, weeks * kDaysPerWeek).month == month) ++weeks;
    return weeks;
}

DateTimeSpan MonthGridRange(const CalendarArea& area) {
    const ViewSettings& view = area.view;
    const CalDate anchor = area.options.monthStartsAtFirst ? DateSetMonthStart(view.baseDate) : view.baseDate;
    const CalDate first = DateSetWeekStart(anchor, view.weekStartsMonday);
    // Takes the anchor's month, as the first day of its week may lie in the month before.
    const int32_t weeks = view.monthWeekRows > 0 ? view.monthWeekRows : WeeksToLeaveMonth(first, anchor.month);
    return SpanOfDays(first, LastOfDays(first, weeks * kDaysPerWeek));
}

}  // namespace

DateTimeSpan LayoutDisplayedRange(const CalendarArea& area) {
    const ViewSettings& view = area.view;
    const CalDate base = view.baseDate;
    switch (view.kind) {
        case ViewKind::Day:
            return SpanOfDays(base, base);
        case ViewKind::UserColumns:
            return SpanOfDays(base, LastOfDays(base, view.daysPerUser));
        case ViewKind::Month:
            return MonthGridRange(area);
        case ViewKind::MonthRows:
            // Widens to whole months after the cap: 30 days from 15 March end on 13 April, so the
            // range is 1 March to 30 April.
            return SpanOfDays(DateSetMonthStart(base), DateSetMonthEnd(LastOfDays(base, view.dayCount)));
        default:
            return SpanOfDays(base, LastOfDays(base, view.dayCount));
    }
}

bool AreaIsGanttLike(const CalendarArea& area) {
    return area.view.kind == ViewKind::Gantt || (area.view.kind == ViewKind::UserRows && area.options.userRowLinks);
}

DynArray<int32_t> AreaFollowerIds(const CalendarArea& area) {
    DynArray<int32_t> ids;
    for (const CalendarArea* at = &area; at;) {
        const int32_t next = at->options.linkedArea;
        // Ends a ring of links: from area 1, the chain 1, 2, 3, 2 gives 2 and 3.
        if (next == area.id || ArrayContains(ids, next)) break;
        at = AreaFindById<CalendarArea>(next);
        if (at && at->freed) break;
        if (at) ArrayAppend(ids, next);
    }
    return ids;
}

}  // namespace velto
