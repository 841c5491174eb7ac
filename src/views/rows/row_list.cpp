// The shared list of rows.
#include "views/rows/row_list.h"

namespace velto {
namespace {

// Keeps one list of rows and works out which of them lie in or near the content. A stacked row
// holds its end as a running total of heights, so RowsPlace can search for the first row in sight,
// give rectangles from there on and record the first and last positions. Reading the rows in
// sight, and taking their rectangles back, goes through those two positions, where 0 stands for no
// row.
template <class Layout>
auto VisibleRows(Layout& layout) {
    auto* first = ArrayAt(layout.rows, layout.firstVisibleRow);
    return std::span(first, first ? layout.lastVisibleRow - layout.firstVisibleRow + 1 : 0);
}

}  // namespace

void RowsForgetPlaces(CalendarArea& area) {
    for (TaskRow& row : RowsInSight(area)) {
        row.rect = row.expandBox = {};
        if (AreaUser* user = UserFind(area, row.userId)) user->rect = user->expandBox = {};
    }
    // Comes last, because the loop finds its rows through these positions. RowsPlace needs the 0
    // to recognise its first row.
    area.layout.firstVisibleRow = area.layout.lastVisibleRow = 0;
}

bool RowsAreStale(const CalendarArea& area) {
    return area.marks.rowsDirty || area.layout.rowsKind != area.view.kind ||
           area.layout.rowsRange != area.layout.displayed;
}

void RowsRestart(CalendarArea& area) {
    // Must precede the clearing: the users' rectangles are reached through the old rows.
    RowsForgetPlaces(area);
    ArrayClear(area.layout.rows);
    area.layout.rowsKind = area.view.kind;
    area.layout.rowsRange = area.layout.displayed;
    area.marks.rowsDirty = false;
    // RowsStack returns early without this mark, and the new rows would have no ends.
    area.marks.rowHeightsDirty = true;
}

void RowsPlace(CalendarArea& area, ScrollOffset& scroll, int32_t margin) {
    AreaLayout& layout = area.layout;
    const RectF& content = layout.content;
    scroll.maximum = std::max(Truncate(layout.totalRowHeight - double{content.height()}), 0);
    scroll.value = std::clamp(scroll.value, 0, scroll.maximum);

    // With the content's top at 50 and a scroll of 120 the origin is -70, so a row ending at 100
    // has its bottom at 30 and counts as above when the margin is 0.
    const double origin = Truncate<int64_t>(double{content.top} - scroll.value);
    const auto isAbove = [&](const TaskRow& row) { return origin + row.end < double{content.top} - margin; };
    // A binary search, which needs ends that never decrease; RowsStack ensures that by taking
    // negative heights as 0.
    TaskRow* row = std::partition_point(layout.rows.begin(), layout.rows.end(), isAbove);
    double top = origin + (row == layout.rows.begin() ? 0 : row[-1].end);
    for (; row != layout.rows.end() && top <= double{content.bottom} + margin; ++row) {
        const double bottom = origin + row->end;
        row->rect = {ToFloat(top), content.left, content.right, ToFloat(bottom)};
        layout.lastVisibleRow = ArrayPositionOf(layout.rows, row);
        if (layout.firstVisibleRow == 0) layout.firstVisibleRow = layout.lastVisibleRow;
        top = bottom;
    }
}

std::span<TaskRow> RowsInSight(CalendarArea& area) {
    return VisibleRows(area.layout);
}

std::span<const TaskRow> RowsInSight(const CalendarArea& area) {
    return VisibleRows(area.layout);
}

RectF RowsBodyRect(const CalendarArea& area) {
    const RectF& content = area.layout.content;
    return {content.top, area.layout.inner.left, content.right, content.bottom};
}

float RowLaneTop(const CalendarArea& area, const RectF& row, int32_t lane) {
    // Lane 1 starts at the row's own top; with a line height of 20, lane 3 starts 40 below it.
    return ToFloat(row.top + (lane - 1.0) * area.options.lineHeight);
}

}  // namespace velto
