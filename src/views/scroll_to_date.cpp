// Scrolling to a date, and zooming about the middle.
#include "views/scroll_to_date.h"

#include <cmath>

#include "views/linked_areas.h"
#include "views/time_grid/columns.h"
#include "views/time_mapping.h"
#include "views/timeline/axis.h"
#include "views/timeline/scale.h"

namespace velto {
namespace {

// Moves the horizontal scroll offsets so that a given day comes to the left edge, or so that the
// middle of the content stays put while the number of days at once changes. Both work in the same
// order: take the position in days or as a moment, bring the scale up to date, then turn the
// position back into pixels and clamp it to the scroll range. Day columns and timelines have
// separate offsets and scales.
void ScrollColumnsTo(CalendarArea& area, int32_t day) {
    TimeGridComputeDayWidth(area, area.view.dayCount);
    ScrollOffset& scroll = area.scroll.days;
    scroll.value = std::clamp(Truncate(ToFloat(day) * area.options.dayWidth), 0, scroll.maximum);
}

void ScrollTimelineTo(CalendarArea& area, int32_t day) {
    TimelineComputeScale(area);
    // With a content 700 wide, 7 days at once and 4320 shown minutes before the day, the offset
    // becomes 700 * 4320 / 1440 / 7 = 300.
    const double share = double{area.layout.content.width()} * TimelineShownMinutes(area, day);
    ScrollOffset& scroll = area.scroll.timeline;
    scroll.value = std::clamp(Truncate(share / kMinutesPerDay / TimelineDaysAtOnce(area)), 0, scroll.maximum);
}

// By the scale of the last pass, which is what the user sees.
void ZoomTimeline(CalendarArea& area, int32_t days) {
    const RectF& content = area.layout.content;
    const float middle = content.left + content.width() / 2;
    const Timestamp moment = TimelineMomentAtX(area, middle);
    // Changed only after the moment in the middle has been read by the old scale.
    area.view.visibleDays = days;
    TimelineScrollMomentTo(area, moment, middle);
}

void ZoomColumns(CalendarArea& area, int32_t days) {
    const double half = area.layout.content.width() / 2.0;
    // An offset of 400, half a width of 300 and days 100 wide put day 7 in the middle. If days
    // become 200 wide, the new offset is 7 * 200 - 300 = 1100.
    const double day = (area.scroll.days.value + half) / area.options.dayWidth;
    area.view.visibleDays = days;
    TimeGridComputeDayWidth(area, area.view.dayCount);
    ScrollOffset& scroll = area.scroll.days;
    scroll.value = std::clamp(Truncate(std::round(day * area.options.dayWidth - half)), 0, scroll.maximum);
}

}  // namespace

void ScrollShowDays(CalendarArea& area, int32_t days) {
    const ViewKind kind = area.view.kind;
    // Without content, or in a view that doesn't scroll through days, there is no middle to keep,
    // so both offsets start over.
    if (area.layout.content.empty() || !(ViewIsTimeline(kind) || ViewScrollsDays(kind))) {
        area.view.visibleDays = days;
        area.scroll.days.value = area.scroll.timeline.value = 0;
    } else if (ViewIsTimeline(kind)) {
        ZoomTimeline(area, days);
    } else if (area.options.dayWidth > 0) {
        ZoomColumns(area, days);
    } else {
        // No day width has been worked out yet, and ZoomColumns would divide by it.
        area.view.visibleDays = days;
    }
    area.marks.redraw = true;
}

ResultCode ScrollToDate(CalendarArea& area, CalDate date) {
    const ViewSettings& view = area.view;
    if (!ViewScrollsDays(view.kind) && !ViewIsTimeline(view.kind)) return ResultCode::ViewCannotGoToDate;
    // All days are in sight already, so there is nothing to scroll. This comes before the test for
    // an unset date, which is refused here as well.
    if (TimelineDaysAtOnce(area) >= view.dayCount) return ResultCode::DateOutsideRange;

    if (!DateIsSet(date) || date == view.baseDate) {
        area.scroll.days.value = area.scroll.timeline.value = 0;
    } else {
        const int32_t day = DateDaysBetween(view.baseDate, date);
        if (day <= 0 || day > view.dayCount) return ResultCode::DateOutsideRange;
        ScrollColumnsTo(area, day);
        if (ViewIsTimeline(view.kind)) ScrollTimelineTo(area, day);
    }
    area.marks.redraw = true;
    // Comes after the offsets are set. The refusals above return before anything has changed.
    AreaSyncLinked(area);
    return ResultCode::Ok;
}

}  // namespace velto
