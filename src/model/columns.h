// The columns of the side table and their cells.
#pragma once

#include <optional>
#include <unordered_map>

#include "render/text.h"

namespace velto {

struct CalendarArea;

constexpr int32_t kFirstColumnId = -1;

struct ColumnCell {
    int32_t row = 0;  // a task's key, a user's id, or the position of a day or month row
    UString text;
    int32_t pictureId = 0;
    int32_t styleId = 0;
    Color16 textColor = kBlack;
    Color16 background = kWhite;
    bool hasTextColor = false;
    bool hasBackground = false;
};

enum class ColumnKind { RowText = 0, Cells = 1 };

struct AreaColumn {
    int32_t id = 0;
    ColumnKind kind = ColumnKind::Cells;
    UString title;
    UString secondTitle;
    int32_t titleStyleId = 0;
    int32_t cellStyleId = 0;
    std::optional<Color16> background;
    Color16 textColor;
    Color16 titleColor;
    int32_t width = 0;
    int32_t minimumWidth = 10;
    HAlign cellAlign = HAlign::Default;
    HAlign titleAlign = HAlign::Default;
    bool visible = true;
    bool resizable = true;
    bool wordWrap = true;
    bool useRowText = true;  // the first column shows the row's title, name or date in place of its cell

    DynArray<ColumnCell> cells;
    std::unordered_map<int32_t, int32_t> cellPositions;  // by row

    // From the last pass
    RectF rect;
    bool onScreen = false;
};

AreaColumn* AreaFindColumn(CalendarArea& area, int32_t id);
const ColumnCell* ColumnFindCell(const AreaColumn& column, int32_t row);
// Null when the list cannot grow.
ColumnCell* ColumnFindOrAddCell(AreaColumn& column, int32_t row);
// Does nothing while the column shows the rows' own texts.
void ColumnSetCell(AreaColumn& column, int32_t row, TextView text);
// Empty when the column has no such cell or shows the rows' own texts.
TextView ColumnGetCell(const AreaColumn& column, int32_t row);
void ColumnClearCells(AreaColumn& column);

}  // namespace velto
