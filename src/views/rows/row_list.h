// The list of rows that the four row views share: keeping it between passes, and placing the rows in sight.
#pragma once

#include <span>

#include "model/area.h"

namespace velto {

// Takes back the rectangles that the last pass gave to rows and their users. Every pass starts with it.
void RowsForgetPlaces(CalendarArea& area);

// Whether the list was made for another view or other days, or the appointments have changed since.
bool RowsAreStale(const CalendarArea& area);
// Empties the list, for the current view to fill.
void RowsRestart(CalendarArea& area);

// Gives every row its height, unless nothing has happened that could change one.
template <class HeightOf>
void RowsStack(CalendarArea& area, HeightOf heightOf) {
    if (!area.marks.rowHeightsDirty) return;
    int64_t end = 0;
    for (TaskRow& row : area.layout.rows) {
        end += std::max(Saturate<int32_t>(heightOf(row)), 0);
        row.end = end;
    }
    area.layout.totalRowHeight = Saturate<int32_t>(end);
    ArrayClear(area.layout.linkReaches);
    area.marks.rowHeightsDirty = false;
}

// Limits the scroll offset to the stacked rows, and places those within `margin` pixels of the content.
void RowsPlace(CalendarArea& area, ScrollOffset& scroll, int32_t margin);

std::span<TaskRow> RowsInSight(CalendarArea& area);
std::span<const TaskRow> RowsInSight(const CalendarArea& area);

// The content together with the side table beside it.
RectF RowsBodyRect(const CalendarArea& area);
// The top of a row's lane; lanes count from 1.
float RowLaneTop(const CalendarArea& area, const RectF& row, int32_t lane);

}  // namespace velto
