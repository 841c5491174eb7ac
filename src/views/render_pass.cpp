// The render pass: bring the geometry up to date, draw the view, draw what lies over it.
#include "views/render_pass.h"

#include "model/recurrence.h"
#include "platform/clock.h"
#include "render/shapes.h"
#include "views/day_cells.h"
#include "views/labels.h"
#include "views/layout.h"
#include "views/month/month_view.h"
#include "views/rows/day_rows.h"
#include "views/rows/month_rows.h"
#include "views/rows/row_list.h"
#include "views/scroll_to_date.h"
#include "views/shown.h"
#include "views/time_grid/time_grid.h"
#include "views/time_marks.h"
#include "views/timeline/gantt.h"
#include "views/timeline/user_rows.h"

namespace velto {
namespace {

// At this width or less the view itself is left out, but the background and the layers over the
// view are still drawn.
constexpr float kNarrowestContent = 10;
constexpr Color16 kDimColor{0x4444, 0x4444, 0x4444, 0.5f};
constexpr Color16 kDropMarkerColor{0, 0, 0xFFFF};

// A pass writes places only for what it draws. Without this, a user who has moved out of sight
// would keep the rectangle of the last pass.
void ForgetLastDrawing(CalendarArea& area) {
    ViewClearDrawnShapes(area);
    RowsForgetPlaces(area);
    UserFreeCells(area);
    for (AreaUser& user : area.users.all) user.rect = {};
    area.layout.visible = {};
    area.layout.timeMarkerHandle = {};
}

// The displayed range has to come first, since the mask of excluded periods is built for it. Only
// timeline views get that mask.
void PrepareGeometry(CalendarArea& area) {
    AreaLayout& layout = area.layout;
    ForgetLastDrawing(area);
    layout.displayed = LayoutDisplayedRange(area);
    ApptExpandAllRecurrences(area);
    DayCellsRebuild(area);
    if (ViewIsTimeline(area.view.kind)) ExcludedPeriodsBuildMask(area.excluded, layout.displayed);
    LayoutArea(area);
    ViewMeasureDayHeaderFormats(area);
}

// Painting under the scroll bars would make them flicker.
void DrawBackground(const CalendarArea& area, DrawContext& context) {
    const AreaScroll& scroll = area.scroll;
    // The clip is the whole area, so it is the region that spares the bars: it starts as the full
    // rectangle and loses each bar that is shown.
    RectRegion region;
    RegionInclude(region, area.layout.area);
    for (const auto* bar : {&scroll.verticalBar, &scroll.allDayBar, &scroll.horizontalBar, &scroll.sideTableBar}) {
        if (bar->shown) RegionExclude(region, bar->rect);
    }
    DrawClipRect(context, area.layout.area);
    DrawFillRegion(context, region, kWhite);
}

void DrawView(CalendarArea& area, DrawContext& context) {
    // FinishPass drops the pending flag, so the date is scrolled to once and later passes leave
    // the user's own scrolling alone.
    if (area.view.goToDatePending && DateIsSet(area.view.goToDate)) ScrollToDate(area, area.view.goToDate);
    switch (area.view.kind) {
        case ViewKind::Day:
        case ViewKind::Days:
        case ViewKind::UserColumns:
        case ViewKind::SplitDays:
            return TimeGridDrawView(area, context);
        case ViewKind::Month:
            return MonthViewDraw(area, context);
        case ViewKind::UserRows:
            return UserRowsDrawView(area, context);
        case ViewKind::Gantt:
            return GanttDrawView(area, context);
        case ViewKind::DayRows:
            return DayRowsDrawView(area, context);
        case ViewKind::MonthRows:
            return MonthRowsDrawView(area, context);
    }
}

void DrawDimOverlay(const CalendarArea& area, DrawContext& context) {
    RectRegion region;
    RegionInclude(region, area.layout.content);
    RegionInclude(region, area.layout.allDayBand);
    for (const int32_t key : area.look.undimmedKeys) {
        const Appointment* appt = ApptFindByKey(area, key);
        // A key may outlive its appointment, in which case it has no effect on the overlay.
        if (!appt) continue;
        if (area.view.kind != ViewKind::Gantt) {
            ApptCollectRects(*appt, region);
        } else if (const TaskRow* row = TaskRowInSight(area, appt->id)) {
            RegionExclude(region, row->rect);
        }
    }
    DrawClipRect(context, area.layout.inner);
    DrawFillRegion(context, region, kDimColor);
}

void DrawDropMarker(const CalendarArea& area, DrawContext& context, const DropMarker& marker) {
    const Pen pen{kDropMarkerColor};
    DrawClipRect(context, area.layout.sideTable);
    DrawLine(context, {marker.line.left, marker.line.top}, {marker.line.right, marker.line.bottom}, pen);
    DrawEllipse(context, marker.dot, {.stroke = pen});
}

void FinishPass(CalendarArea& area) {
    area.view.goToDatePending = area.marks.redraw = area.marks.reloadPending = false;
    AreaInput& input = area.input;
    // The time of a click that waited for this drawing is taken anew here, so the time spent on
    // drawing does not count. Clearing the flag keeps later passes from moving it again.
    if (input.clickKind == ClickKind::Single && input.clickAwaitsDraw) {
        input.clickTick = ClockTicks();
        input.clickAwaitsDraw = false;
    }
}

// Lends the area another rectangle for one pass. The old offscreen flag is put back, not simply
// false, so an area that was offscreen before stays so.
void RenderWithoutBars(CalendarArea& area, DrawContext& context, RectF rect) {
    const RectF ownRect = std::exchange(area.layout.area, rect);
    const bool offscreen = std::exchange(area.form.offscreen, true);
    ViewRenderArea(area, context);
    area.layout.area = ownRect;
    area.form.offscreen = offscreen;
}

// A pass of another size works out its own scale and scroll values, and leaves its own cells, rows and shapes for hit
// tests. So the values are put back, and a pass that draws on nothing works the rest out again.
void RenderAwayFromWindow(CalendarArea& area, DrawContext& context, const RectF& rect) {
    // These copies must be made before the pass. Views write their scale into the options, for
    // example secondsPerPixel in the day rows and month rows, and FinishPass clears both pending
    // flags.
    const AreaOptions options = area.options;
    const AreaScroll scroll = area.scroll;
    const DynArray<DayCell> cells = area.layout.dayCells;
    const bool reloadPending = area.marks.reloadPending;
    const bool goToDatePending = area.view.goToDatePending;
    RenderWithoutBars(area, context, rect);
    area.options = options;
    area.scroll = scroll;
    area.layout.dayCells = cells;
    area.marks.reloadPending = reloadPending;
    area.view.goToDatePending = goToDatePending;
    // The saved values have to be back before this pass, because it reads them. It also uses up
    // the pending flags on the window's own geometry: a date still to be gone to is scrolled to
    // here for the window, not just for the picture.
    DrawContext nowhere;
    ViewRenderArea(area, nowhere);
}

}  // namespace

void ViewRenderArea(CalendarArea& area, DrawContext& context) {
    // A printed page is larger than the area, and a tall header or all-day band reaches out of it.
    context.bounds = RectIntersect(context.bounds, area.layout.area);
    PrepareGeometry(area);
    DrawBackground(area, context);
    if (area.layout.content.width() > kNarrowestContent) DrawView(area, context);
    // The overlay follows the view because ForgetLastDrawing has cleared the old shapes, and the
    // places of undimmed appointments are known only once the view is drawn. The drop marker comes
    // later still and so is not dimmed.
    if (area.look.dimmed) DrawDimOverlay(area, context);
    TimelineDrawCurrentTimeLabel(area, context);
    if (area.drag.dropMarker) DrawDropMarker(area, context, *area.drag.dropMarker);
    FinishPass(area);
}

void ViewRenderOffscreen(CalendarArea& area, DrawContext& context, const RectF& rect) {
    if (area.form.offscreen) {
        RenderWithoutBars(area, context, rect);
        // The pass has left the layout of the other rectangle behind. If both rectangles are
        // equal, the layout already fits.
        if (rect != area.layout.area) LayoutArea(area);
    } else {
        RenderAwayFromWindow(area, context, rect);
    }
    // Has to come after the passes, since FinishPass clears this flag.
    area.marks.redraw = true;
}

void ViewReportScroll(CalendarArea& area) {
    // The pending kind is taken out before the event is sent, so a handler that gets back here
    // does not send the same event again.
    const ScrollKind kind = std::exchange(area.scroll.pending, ScrollKind::None);
    if (kind != ScrollKind::None) AreaFireEvent(area, AreaEvent::Scrolled, {ToNumber(kind), area.layout.displayed});
}

}  // namespace velto
