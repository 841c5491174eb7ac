// What the wheel scrolls, by view and by the zone under the mouse.
#include "interaction/wheel.h"

#include "interaction/hit_test.h"
#include "interaction/scrolling.h"
#include "views/day_cells.h"
#include "views/linked_areas.h"

namespace velto {
namespace {

ScrollKind BarOfHorizontalWheel(const CalendarArea& area, HitZone zone) {
    if (zone == HitZone::SideTable) return area.scroll.sideTableBar.shown ? ScrollKind::SideTable : ScrollKind::None;
    const bool scrollsUsers = area.view.kind == ViewKind::UserColumns || area.view.kind == ViewKind::DayRows;
    if (scrollsUsers && zone != HitZone::Content) return ScrollKind::None;
    return area.scroll.horizontalBar.shown ? ScrollKind::Horizontal : ScrollKind::None;
}

ScrollKind BarOfVerticalWheel(const CalendarArea& area, HitZone zone) {
    if (!area.scroll.verticalBar.shown || area.options.noVerticalScroll) return ScrollKind::None;
    if (ViewHasRows(area.view.kind) || zone == HitZone::Content) return ScrollKind::Vertical;
    const bool inFixedBand = zone == HitZone::AllDayBand && area.options.allDayBandHeight > 0;
    return inFixedBand ? ScrollKind::AllDayBand : ScrollKind::None;
}

bool ScrollBarUnderMouse(CalendarArea& area, int32_t lines, bool horizontal) {
    const HitZone zone = AreaHitZone(area, area.input.mouse);
    const ScrollKind bar = horizontal ? BarOfHorizontalWheel(area, zone) : BarOfVerticalWheel(area, zone);
    if (bar == ScrollKind::None || !ScrollBy(area, bar, ScrollUnit::Line, lines)) return false;
    // In a time grid, the wheel reports the hours under the band's number too.
    area.scroll.pending = !horizontal && ViewIsTimeGrid(area.view.kind) ? ScrollKind::AllDayBand : bar;
    return true;
}

bool ScrollCellUnderMouse(CalendarArea& area, int32_t lines) {
    DayCell* cell = DayCellsAtPoint(area.layout.dayCells, area.input.mouse);
    if (!cell || !cell->overflow) return false;
    const float before = cell->scrollOffset;
    ScrollCellTo(*cell, cell->scrollOffset + static_cast<double>(lines) * area.options.scrollStepPixels);
    return cell->scrollOffset != before;
}

}  // namespace

void ScrollByWheel(CalendarArea& area, int16_t steps, bool horizontal) {
    const bool inCell = !horizontal && MonthCellsScroll(area);
    const bool scrolled = inCell ? ScrollCellUnderMouse(area, -steps) : ScrollBarUnderMouse(area, -steps, horizontal);
    if (!scrolled) return;
    AreaSyncLinked(area);
    AreaRequestRedraw(area, RedrawReason::WhileTracking);
}

}  // namespace velto
