// The columns of the side table and their cells.
#include "model/columns.h"

#include "model/area.h"

namespace velto {
namespace {

// A column of kind Cells keeps texts whatever `useRowText` says; the flag matters for RowText
// alone, which keeps them once it is off.
bool KeepsCellTexts(const AreaColumn& column) {
    return column.kind == ColumnKind::Cells || !column.useRowText;
}

// 0 when the column has no such cell.
int32_t CellPosition(const AreaColumn& column, int32_t row) {
    // Positions count from 1, which leaves 0 free to mean missing: the first cell added is stored
    // as 1.
    const auto found = column.cellPositions.find(row);
    return found == column.cellPositions.end() ? 0 : found->second;
}

}  // namespace

AreaColumn* AreaFindColumn(CalendarArea& area, int32_t id) {
    return ArrayFindById(area.columns, id);
}

const ColumnCell* ColumnFindCell(const AreaColumn& column, int32_t row) {
    return ArrayAt(column.cells, CellPosition(column, row));
}

ColumnCell* ColumnFindOrAddCell(AreaColumn& column, int32_t row) {
    if (ColumnCell* cell = ArrayAt(column.cells, CellPosition(column, row))) return cell;
    ColumnCell* added = ArrayAppend(column.cells, {.row = row});
    // After the append the count is the new cell's position. A failed append records nothing, so
    // the map does not point past the list.
    if (added) column.cellPositions.emplace(row, column.cells.count);
    return added;
}

void ColumnSetCell(AreaColumn& column, int32_t row, TextView text) {
    if (!KeepsCellTexts(column)) return;
    if (ColumnCell* cell = ColumnFindOrAddCell(column, row)) cell->text = text;
}

TextView ColumnGetCell(const AreaColumn& column, int32_t row) {
    const ColumnCell* cell = ColumnFindCell(column, row);
    return cell && KeepsCellTexts(column) ? cell->text.view() : TextView();
}

void ColumnClearCells(AreaColumn& column) {
    ArrayFree(column.cells);
    // The positions must go with the cells, or old rows would lead to cells added later.
    column.cellPositions.clear();
}

}  // namespace velto
