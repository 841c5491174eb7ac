// Following another area's days and the time at its left edge.
#include "views/linked_areas.h"

#include "views/layout.h"
#include "views/time_mapping.h"
#include "views/timeline/scale.h"

namespace velto {
namespace {

// Between areas that are not both timelines, or before the leader has been given its place, the offset is taken as
// it is.
void FollowFirstMoment(const CalendarArea& area, CalendarArea& linked) {
    const bool byTime =
        ViewIsTimeline(area.view.kind) && ViewIsTimeline(linked.view.kind) && !area.layout.content.empty();
    if (byTime) LayoutArea(linked);
    if (!byTime || linked.layout.content.empty()) {
        linked.scroll.timeline.value = area.scroll.timeline.value;
        return;
    }
    const Timestamp first = TimelineMomentAtX(area, area.layout.content.left);
    TimelineScrollMomentTo(linked, first, linked.layout.content.left);
}

}  // namespace

void AreaSyncLinked(const CalendarArea& area) {
    if (area.freed) return;
    for (const int32_t id : AreaFollowerIds(area)) {
        CalendarArea& linked = *AreaFindById<CalendarArea>(id);
        const DateTimeSpan before = LayoutDisplayedRange(linked);
        linked.options.sideTableWidth = area.options.sideTableWidth;
        linked.options.secondsPerPixel = area.options.secondsPerPixel;
        linked.view.baseDate = area.view.baseDate;
        linked.view.dayCount = area.view.dayCount;
        linked.view.visibleDays = area.view.visibleDays;
        FollowFirstMoment(area, linked);
        linked.marks.redraw = true;
        if (LayoutDisplayedRange(linked) == before) continue;
        linked.marks.daysFollowed = true;
        AreaRequestRelayout(linked);
    }
}

}  // namespace velto
