// The frame of the side table: where its columns lie, and their backgrounds, titles and separators.
#include "views/rows/side_table.h"

#include <cmath>

#include "render/shapes.h"

namespace velto {
namespace {

// Lays out the side table's columns from left to right and draws them with their titles and
// separators. The layout first limits the scroll offset, then gives each column a rectangle and
// notes whether it is on screen; drawing reads those results and skips the others. A changed
// column width marks the row heights as dirty, so the columns have to be laid out before the rows
// are stacked. Each drawing step sets the clip it needs and leaves it set, so none can count on
// the clip it finds.
constexpr float kTitleInset = 2;
constexpr float kTitleBaseline = 12;
constexpr float kSecondTitleBaseline = 29;

// Gives no value for an alignment outside the listed ones, and the title line is then not drawn.
std::optional<float> TitleLeft(HAlign align, const RectF& place, float textWidth) {
    switch (align) {
        case HAlign::Default:
        case HAlign::Left:
        case HAlign::Justified:
            return place.left + kTitleInset;
        case HAlign::Center:
            // A text 40 wide in a place 100 wide starts 30 from its left edge.
            return place.left + (place.width() - textWidth) / 2;
        case HAlign::Right:
            return place.right - kTitleInset - textWidth;
    }
    return std::nullopt;
}

void DrawTitleLine(const CalendarArea& area, DrawContext& context, const AreaColumn& column, const RectF& place,
                   TextView text, float baseline) {
    if (text.empty()) return;
    const FontSpec& font = StyleResolve(area, TextElement::ColumnTitle, column.titleStyleId);
    if (const auto left = TitleLeft(column.titleAlign, place, FontMeasureText(font, text))) {
        DrawText(context, text, {*left, place.top + baseline}, font, column.titleColor);
    }
}

void DrawColumn(const CalendarArea& area, DrawContext& context, const AreaColumn& column) {
    const RectF& table = area.layout.sideTable;
    const RectF& rect = column.rect;
    // Starts at the content's top, which keeps the background and the cells out of the title area.
    const RectF body = RectIntersect(rect, {area.layout.content.top, table.left, table.right, table.bottom});
    if (column.background) {
        DrawClipRect(context, body);
        DrawFillRect(context, body, *column.background);
    }
    SideTableDrawCells(area, context, column, rect, body);
    if (area.options.showHeader) SideTableDrawTitle(area, context, column, rect, table);
    // Cells and title leave narrower clips behind, while the separator runs the full height of the
    // column.
    DrawClipRect(context, table);
    DrawLine(context, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom}, {area.colors.separator});
}

void DrawSplitter(const CalendarArea& area, DrawContext& context) {
    const AreaLayout& layout = area.layout;
    // The clip is widened to the whole area because one of the two lines lies on the content's
    // side of the edge and both run down to the area's bottom.
    DrawClipRect(context, layout.area);
    for (const float x : {layout.content.left - 1, layout.content.left}) {
        DrawLine(context, {x, layout.inner.top}, {x, layout.area.bottom}, {area.colors.separator});
    }
}

float ScrolledLeft(const CalendarArea& area) {
    return std::trunc(area.layout.inner.left - ToFloat(area.scroll.sideTable.value));
}

// The table scrolls only as far as its columns reach past its right edge. A single column takes the table's
// width, so it always fits.
void LimitSideTableScroll(CalendarArea& area) {
    // Summed in 64 bits, so that many wide columns can't overflow. It stays 0 for a single column,
    // which makes the maximum 0.
    int64_t width = 0;
    if (area.columns.count != 1) {
        for (const AreaColumn& column : area.columns) width += column.visible ? std::max(column.width, 0) : 0;
    }
    const int64_t inSight = Truncate(area.layout.sideTable.right - area.layout.inner.left);
    ScrollOffset& offset = area.scroll.sideTable;
    // Columns of 200 and 150 with 250 in sight give a maximum of 100, and an offset of 130 is then
    // pulled back to 100.
    offset.maximum = Saturate<int32_t>(std::max<int64_t>(width - inSight, 0));
    offset.value = std::clamp(offset.value, 0, offset.maximum);
}

}  // namespace

void SideTableLayoutColumns(CalendarArea& area) {
    // Has to come first, since ScrolledLeft reads the offset that is limited here.
    LimitSideTableScroll(area);
    const RectF& table = area.layout.sideTable;
    float left = ScrolledLeft(area);
    for (AreaColumn& column : area.columns) {
        const float width = area.columns.count == 1 ? table.width() : ToFloat(column.width);
        // A hidden column gets an empty rectangle, so hiding or showing one also counts as a
        // change of width below.
        const RectF rect = column.visible ? RectF{table.top, left, left + width, table.bottom} : RectF{};
        // Texts wrap differently after a drag of a column's edge or the splitter, which is no command.
        if (rect.width() != column.rect.width()) area.marks.rowHeightsDirty = true;
        // Stored only after the comparison, which needs the width of the previous layout.
        column.rect = rect;
        column.onScreen = column.visible && rect.left <= table.right && rect.right >= table.left;
        // Hidden columns take up no room. Truncating keeps the next column's edge on a whole
        // pixel.
        if (column.visible) left = std::trunc(rect.right);
    }
}

float SideTableTreeLeft(const CalendarArea& area, const TaskRow& row) {
    // Depth counts from 1: a row at depth 1 starts at the scrolled left edge, one at depth 3
    // starts 30 further in.
    return ScrolledLeft(area) + ToFloat(row.depth - 1) * kTreeIndent;
}

void SideTableDraw(const CalendarArea& area, DrawContext& context) {
    for (const AreaColumn& column : area.columns) {
        if (column.onScreen) DrawColumn(area, context, column);
    }
    DrawSplitter(area, context);
}

void SideTableDrawTitle(const CalendarArea& area, DrawContext& context, const AreaColumn& column, const RectF& place,
                        const RectF& clip) {
    DrawClipRect(context, RectIntersect(place, clip));
    DrawTitleLine(area, context, column, place, column.title, kTitleBaseline);
    if (area.view.kind == ViewKind::Gantt || area.view.kind == ViewKind::DayRows) {
        DrawTitleLine(area, context, column, place, column.secondTitle, kSecondTitleBaseline);
    }
}

}  // namespace velto
