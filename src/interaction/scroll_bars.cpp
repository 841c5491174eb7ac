// Keeping the scroll-bar windows in step with the area, and the area with them.
#include "interaction/scroll_bars.h"

#include "core/host_bridge.h"
#include "interaction/scrolling.h"
#include "platform/metrics.h"
#include "platform/scroll_bars.h"
#include "views/linked_areas.h"

namespace velto {
namespace {

struct BarRole {
    ScrollBarWindow AreaScroll::*record;
    ScrollKind kind;
    bool horizontal;
};

constexpr BarRole kBars[] = {
    {&AreaScroll::allDayBar, ScrollKind::AllDayBand, false},
    {&AreaScroll::verticalBar, ScrollKind::Vertical, false},
    {&AreaScroll::horizontalBar, ScrollKind::Horizontal, true},
    {&AreaScroll::sideTableBar, ScrollKind::SideTable, true},
};

PixelRect ToPixels(const RectF& rect) {
    const auto pixels = Truncate<int16_t>;
    return {pixels(rect.left), pixels(rect.top), pixels(rect.width()), pixels(rect.height())};
}

PixelRect WindowRectOf(const ScrollBarWindow& bar, const BarRole& role) {
    PixelRect rect = ToPixels(bar.rect);
    (role.horizontal ? rect.height : rect.width) = SystemScrollBarThickness();
    return rect;
}

// A bar reports its thumb in 16 bits, so a long range is scaled down.
int32_t ScaleFactor(int64_t total) {
    constexpr int64_t kMostThumbPositions = 10000;
    constexpr int32_t kLargestFactor = 1000;
    int32_t factor = 1;
    while (factor < kLargestFactor && total > kMostThumbPositions * factor) factor *= 10;
    return factor;
}

// ---- From the windows to the area ----

bool ScrollLinesOrPages(CalendarArea& area, ScrollKind bar, ScrollUnit unit, int32_t count) {
    const bool moved = ScrollBy(area, bar, unit, count);
    if (moved) area.scroll.pending = bar;
    return moved;
}

// The method hears of a scroll only when something moved; of a thumb drag once, by the notice that ends it.
bool ScrollApplyAction(CalendarArea& area, const BarRole& role, const ScrollNotice& notice) {
    ScrollBarWindow& bar = area.scroll.*role.record;
    switch (notice.request) {
        case ScrollRequest::LineBack:
            return ScrollLinesOrPages(area, role.kind, ScrollUnit::Line, -1);
        case ScrollRequest::LineForward:
            return ScrollLinesOrPages(area, role.kind, ScrollUnit::Line, 1);
        case ScrollRequest::PageBack:
            return ScrollLinesOrPages(area, role.kind, ScrollUnit::Page, -1);
        case ScrollRequest::PageForward:
            return ScrollLinesOrPages(area, role.kind, ScrollUnit::Page, 1);
        case ScrollRequest::ThumbTrack:
        case ScrollRequest::ThumbRelease: {
            const int64_t first = ScrollExtentOf(area, role.kind).first;
            const bool moved = ScrollTo(area, role.kind, int64_t{notice.thumb} * bar.scaleFactor + first);
            bar.thumbMoved |= moved;
            return moved;
        }
        default:
            if (std::exchange(bar.thumbMoved, false)) area.scroll.pending = role.kind;
            return false;
    }
}

void RepaintArea(const CalendarArea& area) {
    WindowInvalidate(area.form.window, ToPixels(area.layout.area));
}

// This runs in the window's message handling, outside any call of the host, so it asks nothing of the host: the
// areas that follow load the days that this moved them to by their next host event.
void ScrollOnBarAction(const ScrollNotice& notice) {
    CalendarArea* area = AreaFindById<CalendarArea>(notice.areaId);
    if (!area) return;
    for (const BarRole& role : kBars) {
        ScrollBarWindow& bar = area->scroll.*role.record;
        if (bar.window != notice.bar) continue;
        bar.thumbTracked = notice.request == ScrollRequest::ThumbTrack;
        const bool moved = ScrollApplyAction(*area, role, notice);
        if (moved) AreaSyncLinked(*area);
        // The end of a scroll, a thumb drag's too, is drawn at once, so that the method hears of it now.
        if (moved || notice.request == ScrollRequest::Other) RepaintArea(*area);
        if (!moved) continue;
        for (const int32_t id : AreaFollowerIds(*area)) {
            const CalendarArea* linked = AreaFindById<CalendarArea>(id);
            if (!linked->form.offscreen) RepaintArea(*linked);
        }
    }
}

// ---- From the area to the windows ----

// The thumb at the top stands for the first position and at the bottom for the last, scaled up to reach it.
void ScrollBarUpdate(ScrollBarWindow& bar, const ScrollExtent& extent) {
    bar.scaleFactor = ScaleFactor(extent.total);
    const int64_t factor = bar.scaleFactor;
    const auto scaled = [&](int64_t value) { return Saturate<int32_t>(value / factor); };
    const int64_t lastThumb = (std::max<int64_t>(extent.total - extent.first, 0) + factor - 1) / factor;
    const int32_t page = scaled(extent.page + factor);
    const ScrollRange range{Saturate<int32_t>(lastThumb + page - 1), page, scaled(extent.position - extent.first)};
    ScrollWindowSetRange(bar.window, range, !std::exchange(bar.thumbTracked, false));
}

void ScrollBarDestroy(ScrollBarWindow& bar) {
    if (bar.window) ScrollWindowDestroy(std::exchange(bar.window, nullptr));
}

void ScrollBarSync(CalendarArea& area, const BarRole& role) {
    ScrollBarWindow& bar = area.scroll.*role.record;
    if (!bar.shown || !area.scroll.barsAllowed) return ScrollBarDestroy(bar);
    const PixelRect rect = WindowRectOf(bar, role);
    if (bar.window) {
        ScrollWindowMove(bar.window, rect);
    } else {
        bar.window = ScrollWindowCreate(area.form.window, HostGetInstance(), rect, role.horizontal, area.id);
    }
    if (bar.window) ScrollBarUpdate(bar, ScrollExtentOf(area, role.kind));
}

}  // namespace

void ScrollBarsAttach(const CalendarArea& area) {
    ScrollSubclass(area.form.window, ScrollOnBarAction);
}

void ScrollBarsDetach(CalendarArea& area) {
    area.scroll.barsAllowed = false;
    ScrollBarsDestroyAll(area);
    ScrollUnsubclass(area.form.window);
}

void ScrollSync(CalendarArea& area) {
    for (const BarRole& role : kBars) ScrollBarSync(area, role);
}

void ScrollBarsMoveAll(const CalendarArea& area) {
    for (const BarRole& role : kBars) {
        const ScrollBarWindow& bar = area.scroll.*role.record;
        if (bar.window) ScrollWindowMove(bar.window, WindowRectOf(bar, role));
    }
}

void ScrollBarsDestroyAll(CalendarArea& area) {
    for (const BarRole& role : kBars) ScrollBarDestroy(area.scroll.*role.record);
}

}  // namespace velto
