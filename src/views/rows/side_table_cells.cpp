// The cells of the side table: drawing them for tasks, users, days and months, and measuring those of a task.
#include <bit>

#include "render/shapes.h"
#include "views/labels.h"
#include "views/rows/row_list.h"
#include "views/rows/side_table.h"

namespace velto {
namespace {

// Draws the cells of one column for the rows in sight, and finds the height that a task's texts
// need. Drawing turns each row into a RowSubject first, so the cell code doesn't care whether the
// row stands for a task, a user, a day or a month. Measuring and drawing share the same indents
// and column font, which keeps the measured wrapping in line with the drawn text. The measured
// height is kept in the task with a fingerprint of what went into it.
constexpr float kTextInset = 2;

// What a row of any kind brings to its cells.
struct RowSubject {
    // What the column's cells are looked up by: the task's key, the user's id, or the row's
    // position in the list, depending on the view.
    int32_t cellKey = 0;
    UString text;
    bool expanded = false;
    float top = 0;
    float bottom = 0;
};

// Gives nothing when the row's task or user can't be found, and the row's cells are then skipped.
std::optional<RowSubject> SubjectOf(const CalendarArea& area, const TaskRow& row) {
    const RectF& rect = row.rect;
    if (area.view.kind == ViewKind::Gantt) {
        const Appointment* task = ApptFindById(area, row.task);
        if (!task) return std::nullopt;
        return RowSubject{task->key, task->title.text, task->expanded, rect.top, rect.bottom};
    }
    if (area.view.kind == ViewKind::UserRows) {
        const AreaUser* user = UserFind(area, row.userId);
        if (!user) return std::nullopt;
        return RowSubject{user->id, user->name, user->expanded, rect.top, rect.bottom - 1};
    }
    const FormatSlot format = area.view.kind == ViewKind::DayRows ? FormatSlot::DayHeader : FormatSlot::MonthRow;
    // The position comes from the row's address, so the row must be an element of the area's own
    // list and not a copy.
    return RowSubject{ArrayPositionOf(area.layout.rows, &row), ViewFormatDay(area, row.date, format), false,
                      rect.top + 1, rect.bottom};
}

bool ShowsTree(const CalendarArea& area) {
    return area.view.kind == ViewKind::Gantt || (area.view.kind == ViewKind::UserRows && area.options.userTree);
}

const ImageRecord& ExpandIcon(const CalendarArea& area, bool expanded) {
    return expanded ? area.look.icons.arrowDown : area.look.icons.arrowRight;
}

const AreaPicture* CellPicture(const CalendarArea& area, const AreaColumn& column, const ColumnCell* cell) {
    return cell && cell->pictureId != 0 && column.kind == ColumnKind::Cells ? PictureFind(area, cell->pictureId)
                                                                            : nullptr;
}

// From the column's left edge to the text.
float TextIndent(const CalendarArea& area, const AreaColumn& column, const TaskRow& row, const AreaPicture* picture) {
    if (!ShowsTree(area)) return kTextInset;
    // At depth 2 the text starts at 2 + 2 * 15 = 32. SideTableTreeLeft gives 15 for the same row,
    // which leaves one step of the tree for the expand icon.
    if (column.kind == ColumnKind::RowText) return kTextInset + ToFloat(row.depth) * kTreeIndent;
    return kTextInset + (picture ? ToFloat(picture->image.width) : 0);
}

const FontSpec& ColumnFont(const CalendarArea& area, const AreaColumn& column) {
    return StyleResolve(area, TextElement::ColumnCells, column.cellStyleId);
}

void DrawCellText(const CalendarArea& area, DrawContext& context, const AreaColumn& column, const ColumnCell* cell,
                  TextView text, RectF box) {
    // A style id of 0, or one that isn't found, falls back to the column's font.
    const TextStyle* ownStyle = cell && cell->styleId != 0 ? StyleFind(area, cell->styleId) : nullptr;
    box.top += area.options.cellTopInset;
    DrawTextBox(context, text, box, ownStyle ? ownStyle->font : ColumnFont(area, column),
                cell && cell->hasTextColor ? cell->textColor : column.textColor,
                {.horizontal = column.cellAlign, .wrap = column.wordWrap});
}

void DrawCell(const CalendarArea& area, DrawContext& context, const AreaColumn& column, const TaskRow& row,
              const RowSubject& subject, const RectF& rect) {
    const ColumnCell* cell = ColumnFindCell(column, subject.cellKey);
    const AreaPicture* picture = CellPicture(area, column, cell);
    const bool isRowText = column.kind == ColumnKind::RowText;
    // Drawn first, so that it lies beneath the icon, the text and the picture.
    if (cell && cell->hasBackground) DrawFillRect(context, rect, cell->background);
    // RowsForgetPlaces empties the box, so a row has an icon only if its box was set again in this
    // pass.
    if (isRowText && !row.expandBox.empty()) {
        DrawImage(context, ExpandIcon(area, subject.expanded),
                  SideTableExpandIconRect(area, row, row.expandBox.left, subject.expanded));
    }

    const TextView text = isRowText && column.useRowText ? subject.text.view() : ColumnGetCell(column, subject.cellKey);
    const float right = ViewIsTimeline(area.view.kind) ? rect.right - kTextInset : rect.right;
    DrawCellText(area, context, column, cell, text,
                 {rect.top, rect.left + TextIndent(area, column, row, picture), right, rect.bottom});
    if (picture) DrawImage(context, picture->image, ImageRectAt(picture->image, {rect.left, rect.top}));
}

// Calls visit(text, font, width) for each text that decides the height of a task's row.
template <class Visit>
void ForEachMeasuredText(const CalendarArea& area, const TaskRow& row, const Appointment& task, Visit visit) {
    for (const AreaColumn& column : area.columns) {
        const ColumnCell* cell = ColumnFindCell(column, task.key);
        const float indent = TextIndent(area, column, row, CellPicture(area, column, cell));
        // A column 100 wide with an indent of 32 leaves 66 for the text. Hidden columns have an
        // empty rectangle, so they fall below 1 and are not visited.
        const float width = column.rect.width() - indent - kTextInset;
        const TextView cellText = cell ? cell->text.view() : TextView{};
        const TextView text = column.kind == ColumnKind::RowText ? task.title.text.view() : cellText;
        if (width >= 1 && !text.empty()) visit(text, ColumnFont(area, column), width);
    }
}

// The rotation and multiplication make the order of the parts count, so the same texts in swapped
// columns give another value. std::hash promises equal results only within one run of the program,
// so the value is not fit for storing.
uint64_t Fingerprint(uint64_t soFar, TextView text, const FontSpec& font, float width) {
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15;
    const std::hash<TextView> hash;
    const uint64_t parts[] = {hash(text), hash(font.family), std::bit_cast<uint32_t>(font.size),
                              static_cast<uint16_t>(font.flags), std::bit_cast<uint32_t>(width)};
    for (const uint64_t part : parts) soFar = (std::rotl(soFar, 1) ^ part) * kMultiplier;
    return soFar;
}

}  // namespace

RectF SideTableExpandIconRect(const CalendarArea& area, const TaskRow& row, float left, bool expanded) {
    const ImageRecord& icon = ExpandIcon(area, expanded);
    // A line height of 20 and an icon 9 high give 5 pixels above it. An icon higher than the line
    // gives a negative value and starts above the row's top.
    const int64_t above = (int64_t{area.options.lineHeight} - icon.height) / 2;
    return ImageRectAt(icon, {left, ToFloat(double{row.rect.top} + above)});
}

void SideTableDrawCells(const CalendarArea& area, DrawContext& context, const AreaColumn& column, const RectF& place,
                        const RectF& clip) {
    for (const TaskRow& row : RowsInSight(area)) {
        const std::optional<RowSubject> subject = SubjectOf(area, row);
        if (!subject) continue;
        // Only the left and right edges come from `place`; the vertical position stays that of the
        // row.
        const RectF rect{subject->top, place.left, place.right, subject->bottom};
        const RectF shown = RectIntersect(rect, clip);
        if (shown.empty()) continue;
        // Only the clip is cut down to what shows. DrawCell still gets the whole rectangle, so a
        // partly scrolled cell keeps its alignment and wrapping.
        DrawClipRect(context, shown);
        DrawCell(area, context, column, row, *subject, rect);
    }
}

int32_t SideTableMeasureRowHeight(const CalendarArea& area, const TaskRow& row, Appointment& task) {
    MeasuredRow measured;
    ForEachMeasuredText(area, row, task, [&](TextView text, const FontSpec& font, float width) {
        measured.fingerprint = Fingerprint(measured.fingerprint, text, font, width);
    });
    // Texts, fonts and widths are as they were when the height was stored, so the costly text
    // measuring can be skipped.
    if (measured.fingerprint == task.measuredRow.fingerprint) return task.measuredRow.height;

    // Goes through the same visitor as the fingerprint, so what is measured is exactly what was
    // fingerprinted.
    ForEachMeasuredText(area, row, task, [&](TextView text, const FontSpec& font, float width) {
        measured.height = std::max(measured.height, Truncate(TextMeasure(text, font, width).height));
    });
    // Height and fingerprint are replaced together; a new fingerprint beside an old height would
    // make later calls return the wrong one.
    task.measuredRow = measured;
    return measured.height;
}

}  // namespace velto
