// The columns at the left of the row views.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// How far each level of a tree moves in.
constexpr float kTreeIndent = 15;

void SideTableLayoutColumns(CalendarArea& area);
// The left edge of the expand icon of a row in a tree, before its own small inset.
float SideTableTreeLeft(const CalendarArea& area, const TaskRow& row);
// Where a row shows its expand icon, given the icon's left edge.
RectF SideTableExpandIconRect(const CalendarArea& area, const TaskRow& row, float left, bool expanded);

// After the rows have been placed. Changes the clip, as do the next two.
void SideTableDraw(const CalendarArea& area, DrawContext& context);
// A column's cells and its titles can also be drawn somewhere else, in `place`.
void SideTableDrawCells(const CalendarArea& area, DrawContext& context, const AreaColumn& column, const RectF& place,
                        const RectF& clip);
void SideTableDrawTitle(const CalendarArea& area, DrawContext& context, const AreaColumn& column, const RectF& place,
                        const RectF& clip);

// The height of the tallest text in a task's row. The task remembers it, so only new texts are measured.
int32_t SideTableMeasureRowHeight(const CalendarArea& area, const TaskRow& row, Appointment& task);

}  // namespace velto
