// Scrolling by pixels, by time of day and by users.
#include "interaction/scrolling.h"

#include "views/time_mapping.h"

namespace velto {
namespace {

// ---- By pixels ----

// Null where the bar counts minutes or users.
ScrollOffset AreaScroll::*PixelOffsetOf(ViewKind view, ScrollKind bar) {
    if (bar == ScrollKind::AllDayBand) return &AreaScroll::allDayBand;
    if (bar == ScrollKind::SideTable) return &AreaScroll::sideTable;
    if (bar == ScrollKind::Vertical) {
        if (view == ViewKind::UserRows) return &AreaScroll::userRows;
        return ViewHasRows(view) ? &AreaScroll::rows : nullptr;
    }
    if (ViewScrollsDays(view)) return &AreaScroll::days;
    return ViewIsTimeline(view) ? &AreaScroll::timeline : nullptr;
}

int32_t PixelPage(const AreaLayout& layout, ScrollKind bar) {
    if (bar == ScrollKind::AllDayBand) return Truncate(layout.allDayBand.height());
    if (bar == ScrollKind::SideTable) return Truncate(layout.sideTable.width());
    return Truncate(bar == ScrollKind::Vertical ? layout.content.height() : layout.content.width());
}

bool ScrollOffsetTo(CalendarArea& area, ScrollOffset& offset, int64_t pixels) {
    return AreaChange(area, offset.value, std::clamp(Saturate<int32_t>(pixels), 0, std::max(offset.maximum, 0)));
}

// ---- By time of day ----

ScrollExtent TimeExtent(const CalendarArea& area) {
    const int64_t dayStart = area.view.dayStart;
    const int64_t page = TimeGridSecondsInSight(area) / kSecondsPerMinute;
    return {(area.scroll.firstVisibleTime - dayStart) / kSecondsPerMinute,
            (area.view.dayEnd - dayStart) / kSecondsPerMinute - page, page};
}

// ---- By users, whose rank counts the visible ones from 1 ----

DynArray<int32_t> VisibleUserPositions(const CalendarArea& area) {
    DynArray<int32_t> positions;
    for (const AreaUser& user : area.users.all) {
        if (user.visible) ArrayAppend(positions, ArrayPositionOf(area.users.all, &user));
    }
    return positions;
}

ScrollExtent UserExtent(const CalendarArea& area) {
    const DynArray<int32_t> positions = VisibleUserPositions(area);
    const int64_t rank = std::ranges::upper_bound(positions, area.scroll.firstUser) - positions.begin();
    return {rank, int64_t{positions.count} - area.view.usersPerPage + 1, area.view.usersPerPage, 1};
}

bool ScrollUsersTo(CalendarArea& area, int64_t rank) {
    const DynArray<int32_t> positions = VisibleUserPositions(area);
    const int32_t* position = ArrayAt(positions, std::max<int64_t>(std::min(rank, UserExtent(area).total), 1));
    return position && AreaChange(area, area.scroll.firstUser, *position);
}

// A first user who is hidden stands between two ranks.
bool ScrollUsersBy(CalendarArea& area, int64_t users) {
    const AreaUser* first = ArrayAt(area.users.all, area.scroll.firstUser);
    const bool backFromHidden = users < 0 && first && !first->visible;
    return ScrollUsersTo(area, UserExtent(area).position + users + (backFromHidden ? 1 : 0));
}

}  // namespace

ScrollExtent ScrollExtentOf(const CalendarArea& area, ScrollKind bar) {
    if (const auto offset = PixelOffsetOf(area.view.kind, bar)) {
        return {(area.scroll.*offset).value, (area.scroll.*offset).maximum, PixelPage(area.layout, bar)};
    }
    return bar == ScrollKind::Vertical ? TimeExtent(area) : UserExtent(area);
}

bool ScrollBy(CalendarArea& area, ScrollKind bar, ScrollUnit unit, int32_t count) {
    const auto distance = [&](int64_t line, int64_t page) { return count * (unit == ScrollUnit::Line ? line : page); };
    if (const auto member = PixelOffsetOf(area.view.kind, bar)) {
        ScrollOffset& offset = area.scroll.*member;
        const int64_t pixels = distance(area.options.scrollStepPixels, PixelPage(area.layout, bar));
        return ScrollOffsetTo(area, offset, offset.value + pixels);
    }
    if (bar == ScrollKind::Horizontal) return ScrollUsersBy(area, distance(1, area.view.usersPerPage));
    const int64_t seconds = distance(area.options.scrollStepSeconds, TimeGridSecondsInSight(area));
    return ScrollTimeTo(area, area.scroll.firstVisibleTime + seconds);
}

bool ScrollTo(CalendarArea& area, ScrollKind bar, int64_t position) {
    const auto offset = PixelOffsetOf(area.view.kind, bar);
    if (offset) return ScrollOffsetTo(area, area.scroll.*offset, position);
    if (bar == ScrollKind::Horizontal) return ScrollUsersTo(area, position);
    return ScrollTimeTo(area, area.view.dayStart + position * kSecondsPerMinute);
}

bool ScrollTimeTo(CalendarArea& area, int64_t seconds) {
    const int32_t before = std::exchange(area.scroll.firstVisibleTime, Saturate<int32_t>(seconds));
    LayoutClampTimeScroll(area);
    const bool changed = area.scroll.firstVisibleTime != before;
    area.marks.redraw |= changed;
    return changed;
}

void ScrollCellTo(DayCell& cell, double offset) {
    cell.scrollOffset = std::max(std::min(ToFloat(offset), cell.scrollMaximum), 0.0f);
}

}  // namespace velto
