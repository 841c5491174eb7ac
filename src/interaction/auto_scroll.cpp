// Which way each view scrolls under a drag.
#include "interaction/auto_scroll.h"

#include "interaction/dragged.h"
#include "interaction/scrolling.h"
#include "views/linked_areas.h"

namespace velto {
namespace {

// Scrolls the view by a fixed distance for each pass in which a dragged pointer lies beyond the
// content: time grids vertically, user rows horizontally. DragAutoScroll picks the helper by view,
// and when that reports a scroll, it brings the linked areas along.
constexpr int32_t kPixelsPerPass = 10;

bool IsAboveGrid(HitZone zone) {
    return zone == HitZone::AboveContent || zone == HitZone::Header || zone == HitZone::AllDayBand ||
           zone == HitZone::AllDaySplitter;
}

// Where the way up leads into the all-day band, it does not scroll.
bool ScrollTimeGrid(CalendarArea& area, HitZone zone) {
    const bool down = zone == HitZone::BelowContent;
    const bool up = IsAboveGrid(zone) && !area.options.moveAcrossAllDayBand;
    if (area.options.noVerticalScroll || !(up || down)) return false;
    // The distance is fixed in pixels, so the time it covers depends on the scale: at 60 seconds
    // per pixel, a pass moves the view by 600 seconds.
    const int64_t seconds = DragPixelsToSeconds(area, down ? kPixelsPerPass : -kPixelsPerPass);
    return ScrollTimeTo(area, area.scroll.firstVisibleTime + seconds);
}

bool ScrollUserRows(CalendarArea& area, HitZone zone) {
    const bool right = zone == HitZone::RightOfContent;
    const bool left = zone == HitZone::LeftOfContent || zone == HitZone::SideTable;
    // Scrolling needs more days than are visible: 7 of 28 can scroll, 28 of 28 cannot, and neither
    // can a visible count of 0.
    const bool zoomedIn = area.view.visibleDays > 0 && area.view.visibleDays < area.view.dayCount;
    if (area.options.noHorizontalScroll || !zoomedIn || !(left || right)) return false;
    ScrollTo(area, ScrollKind::Horizontal, area.scroll.timeline.value + (right ? kPixelsPerPass : -kPixelsPerPass));
    return true;
}

}  // namespace

bool DragAutoScroll(CalendarArea& area, HitZone zone) {
    bool scrolled = false;
    if (ViewIsTimeGrid(area.view.kind)) scrolled = ScrollTimeGrid(area, zone);
    if (area.view.kind == ViewKind::UserRows) scrolled = ScrollUserRows(area, zone);
    if (scrolled) AreaSyncLinked(area);
    return scrolled;
}

}  // namespace velto
