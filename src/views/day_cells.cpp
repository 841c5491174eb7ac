// The list of day cells, and searches among cells and rows.
#include "views/day_cells.h"

#include "views/rows/row_list.h"

namespace velto {
namespace {

// Rebuilds the list of day cells and finds cells and rows by point, date or task. Searches by a
// point in a cell's part share CellWithPartAt, which is told the part by a pointer to member and
// serves const and mutable lists alike; those for rows share FindRowInSight, which sees just the
// rows in sight. The pointers returned lead into the lists themselves, so one to a cell must not
// be kept across DayCellsRebuild.
template <class Cells>
auto* CellWithPartAt(Cells& cells, RectF DayCell::*part, PointF point) {
    return ArrayFindIf(cells, [&](const DayCell& cell) { return RectIsHit(cell.*part, point); });
}

template <class Predicate>
const TaskRow* FindRowInSight(const CalendarArea& area, Predicate matches) {
    const std::span<const TaskRow> rows = RowsInSight(area);
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? nullptr : &*found;
}

int32_t HighestUsedHeight(const DynArray<DayCell>& cells) {
    int32_t highest = 0;
    for (const DayCell& cell : cells) highest = std::max(highest, cell.usedHeight);
    return highest;
}

}  // namespace

void DayCellsRebuild(CalendarArea& area) {
    DynArray<DayCell>& cells = area.layout.dayCells;
    // These two views leave this list empty, so searches in it find nothing.
    if (area.view.kind == ViewKind::DayRows || area.view.kind == ViewKind::MonthRows) return ArrayFree(cells);

    // Both ends count: the 3rd to the 9th makes 7 days.
    const int32_t days = DateDaysBetween(area.layout.displayed.startDate, area.layout.displayed.endDate) + 1;
    // Must be worked out before the count changes. Offsets survive only if each new cell had a
    // predecessor, and not when a reload is pending.
    const bool staysScrolled = area.view.kind == ViewKind::Month && days <= cells.count && !area.marks.reloadPending;
    // Keeps at least one cell, even for a range that ends before it starts.
    ArraySetCount(cells, std::max(days, 1));
    // The old offset is read before the assignment clears the cell; the date is reset too.
    for (DayCell& cell : cells) cell = {.scrollOffset = staysScrolled ? cell.scrollOffset : 0};
}

DayCell* DayCellsFindDate(DynArray<DayCell>& cells, CalDate date) {
    if (cells.empty() || !DateIsSet(date)) return nullptr;
    // ArrayAt counts from 1, hence the added 1: with a first cell on the 3rd, the 5th is expected
    // at position 3.
    DayCell* expected = ArrayAt(cells, DateDaysBetween(cells[0].date, date) + 1);
    if (expected && expected->date == date) return expected;
    // Reached when the cells are not consecutive days, so that the arithmetic missed.
    return ArrayFindIf(cells, [date](const DayCell& cell) { return cell.date == date; });
}

DayCell* DayCellsAtPoint(DynArray<DayCell>& cells, PointF point) {
    return CellWithPartAt(cells, &DayCell::rect, point);
}

const DayCell* DayCellsAtPoint(const DynArray<DayCell>& cells, PointF point) {
    return CellWithPartAt(cells, &DayCell::rect, point);
}

const DayCell* DayCellsAtX(const DynArray<DayCell>& cells, float x) {
    // Tests each cell at its own top edge, so that only x decides.
    return ArrayFindIf(cells, [x](const DayCell& cell) { return RectIsHit(cell.rect, {x, cell.rect.top}); });
}

DayCell* DayCellsScrollerAtPoint(DynArray<DayCell>& cells, PointF point) {
    return CellWithPartAt(cells, &DayCell::scrollTrack, point);
}

const DayCell* DayCellsOverflowAtPoint(const DynArray<DayCell>& cells, PointF point) {
    return CellWithPartAt(cells, &DayCell::overflowIcon, point);
}

int32_t AllDayBandUsedHeight(const CalendarArea& area) {
    const ViewKind kind = area.view.kind;
    if (kind == ViewKind::Day || kind == ViewKind::Days) return HighestUsedHeight(area.layout.dayCells);
    if (kind != ViewKind::UserColumns) return 0;
    int32_t highest = 0;
    // Each user has cells of their own here, and the deepest of them all counts.
    for (const AreaUser& user : area.users.all) highest = std::max(highest, HighestUsedHeight(user.dayCells));
    return highest;
}

const TaskRow* TaskRowAtPoint(const CalendarArea& area, PointF point) {
    return FindRowInSight(area, [&](const TaskRow& row) {
        return RectContainsPoint({row.rect.top, area.layout.area.left, row.rect.right, row.rect.bottom}, point);
    });
}

const TaskRow* TaskRowToggleAtPoint(const CalendarArea& area, PointF point) {
    return FindRowInSight(area, [point](const TaskRow& row) { return RectIsHit(row.expandBox, point); });
}

const TaskRow* TaskRowInSight(const CalendarArea& area, ApptId task) {
    return FindRowInSight(area, [task](const TaskRow& row) { return row.task == task; });
}

}  // namespace velto
