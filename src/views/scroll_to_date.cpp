// Scrolling to a date.
#include "views/scroll_to_date.h"

#include "views/linked_areas.h"
#include "views/time_grid/columns.h"
#include "views/timeline/axis.h"
#include "views/timeline/scale.h"

namespace velto {
namespace {

void ScrollColumnsTo(CalendarArea& area, int32_t day) {
    TimeGridComputeDayWidth(area, area.view.dayCount);
    ScrollOffset& scroll = area.scroll.days;
    scroll.value = std::clamp(Truncate(ToFloat(day) * area.options.dayWidth), 0, scroll.maximum);
}

void ScrollTimelineTo(CalendarArea& area, int32_t day) {
    TimelineComputeScale(area);
    const double share = double{area.layout.content.width()} * TimelineShownMinutes(area, day);
    ScrollOffset& scroll = area.scroll.timeline;
    scroll.value = std::clamp(Truncate(share / kMinutesPerDay / TimelineDaysAtOnce(area)), 0, scroll.maximum);
}

}  // namespace

ResultCode ScrollToDate(CalendarArea& area, CalDate date) {
    const ViewSettings& view = area.view;
    if (!ViewScrollsDays(view.kind) && !ViewIsTimeline(view.kind)) return ResultCode::ViewCannotGoToDate;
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
    AreaSyncLinked(area);
    return ResultCode::Ok;
}

}  // namespace velto
