// The commands for the columns of the side table and their cells.
#include "commands/columns.h"

#include "model/field.h"
#include "model/items.h"

namespace velto {
namespace {

// Manages the side table's columns, their properties and the cells they hold. A command looks the
// column up by id, works on it in place and finishes through Changed, which requests the redraw
// and answers Ok. The first column is built in: it can be neither added nor removed, and some cell
// commands refuse it. Property access goes through PropertyField, so that reading and writing
// share one mapping.
constexpr int32_t kNarrowestColumn = 5;
// The accepted range relies on Default and Right being the lowest and highest numbers of HAlign.
constexpr FieldRange kAlignments{ToNumber(HAlign::Default), ToNumber(HAlign::Right)};

// Ties a property number to the member that stores it and to the values it accepts. The Field
// points into the column, so it must be used before the list of columns changes.
Field PropertyField(AreaColumn& column, ColumnProperty property) {
    // clang-format off
    switch (property) {
        // Has a lower bound only; CmdAddColumn applies the same one.
        case ColumnProperty::Width:        return {.target = &column.width, .accepted = {.least = kNarrowestColumn}};
        case ColumnProperty::Visible:      return {&column.visible};
        case ColumnProperty::Title:        return {&column.title};
        case ColumnProperty::SecondTitle:  return {&column.secondTitle};
        case ColumnProperty::CellAlign:    return {.target = &column.cellAlign, .accepted = kAlignments};
        case ColumnProperty::Resizable:    return {&column.resizable};
        case ColumnProperty::MinimumWidth: return {&column.minimumWidth};
        case ColumnProperty::TitleAlign:   return {.target = &column.titleAlign, .accepted = kAlignments};
        case ColumnProperty::WordWrap:     return {&column.wordWrap};
        case ColumnProperty::UseRowText:   return {&column.useRowText};
        // A number that is no property yields a Field without a target. Both property commands
        // still answer Ok for it.
        default:                           return {};
    }
    // clang-format on
}

// Id 0 stands for all added columns in CmdRemoveColumn, so no column may bear it.
bool IsReservedId(int32_t id) {
    return id == 0 || id == kFirstColumnId;
}

// Some commands do not apply to the first column.
AreaColumn* FindAddedColumn(CalendarArea& area, int32_t id) {
    return IsReservedId(id) ? nullptr : AreaFindColumn(area, id);
}

// Lets a command end in one statement with the redraw requested. Failing paths return their code
// directly instead.
ResultCode Changed(CalendarArea& area) {
    area.marks.redraw = true;
    return ResultCode::Ok;
}

}  // namespace

ResultCode CmdAddColumn(CalendarArea& area, int32_t id, int32_t width, const UString& title, const UString& secondTitle,
                        HAlign alignment) {
    if (IsReservedId(id)) return ResultCode::BadId;
    if (AreaFindColumn(area, id)) return ResultCode::DuplicateColumn;
    if (width < kNarrowestColumn) return ResultCode::Ok;  // as SetColumnProperty ignores a narrower Width
    // An alignment out of range does not stop the column from being added: 9, for example, becomes
    // Default.
    if (!InRange(ToNumber(alignment), kAlignments.least, kAlignments.most)) alignment = HAlign::Default;
    ArrayAppend(area.columns,
                {.id = id, .title = title, .secondTitle = secondTitle, .width = width, .cellAlign = alignment});
    return Changed(area);
}

ResultCode CmdRemoveColumn(CalendarArea& area, int32_t id) {
    if (id == kFirstColumnId) return ResultCode::FirstColumnStays;
    if (id == 0) {
        // Keeps only the entry at the front. That is the first column, since new ones are appended
        // and its removal is refused above.
        ArraySetCount(area.columns, 1);
    } else if (!ArrayRemoveById(area.columns, id)) {
        return ResultCode::NoSuchColumn;
    }
    return Changed(area);
}

void CmdGetColumnIds(CalendarArea& area, HostVariable& ids) {
    HostArrayStoreNumbers(ids, ArrayListIds(area.columns));
}

ResultCode CmdSetColumnProperty(CalendarArea& area, int32_t id, ColumnProperty property, int32_t number,
                                const UString& text) {
    AreaColumn* column = AreaFindColumn(area, id);
    if (!column) return ResultCode::NoSuchColumn;
    // Number and text travel together, and the type of the field's target decides which is used.
    // The answer is Ok even when the range refuses the number: a Width of 3 is below 5.
    FieldWrite(area, PropertyField(*column, property), {static_cast<double>(number), text});
    return Changed(area);
}

ResultCode CmdGetColumnProperty(CalendarArea& area, int32_t id, ColumnProperty property, int32_t& number,
                                UString& text) {
    AreaColumn* column = AreaFindColumn(area, id);
    if (!column) return ResultCode::NoSuchColumn;
    // Starts at its defaults, so the outputs are defined even when the property has no target.
    FieldValue value;
    FieldRead(PropertyField(*column, property), value);
    // Fields are read as floating-point numbers, while the host's parameter here is a whole one.
    number = Truncate(value.number);
    text = value.text;
    return ResultCode::Ok;
}

ResultCode CmdSetColumnCell(CalendarArea& area, int32_t id, int32_t row, const UString& text) {
    AreaColumn* column = AreaFindColumn(area, id);
    if (!column) return ResultCode::NoSuchColumn;
    ColumnSetCell(*column, row, text);
    return Changed(area);
}

ResultCode CmdGetColumnCell(CalendarArea& area, int32_t id, int32_t row, UString& text) {
    const AreaColumn* column = AreaFindColumn(area, id);
    if (!column) return ResultCode::NoSuchColumn;
    text = ColumnGetCell(*column, row);
    return ResultCode::Ok;
}

ResultCode CmdSetColumnCells(CalendarArea& area, int32_t id, const HostVariable& rows, const HostVariable& texts) {
    // Unlike CmdSetColumnCell, this refuses the first column.
    AreaColumn* column = FindAddedColumn(area, id);
    if (!column) return ResultCode::NoSuchColumn;
    area.marks.redraw = true;
    const DynArray<int32_t> rowList = HostArrayLongs(rows);
    // Both arrays are measured before the first cell is written, so three rows with two texts
    // change no cell. Empty arrays get the same answer, even though their sizes agree.
    if (rowList.empty() || rowList.count != HostVarArraySize(texts)) return ResultCode::ArraySizesDiffer;
    const UStringList textList = UStringListFromArrayVar(texts);
    for (int32_t index = 0; index < rowList.count; ++index) {
        // The row list counts from 0 and the text list from 1, so index 0 takes text 1. If a row
        // is listed twice, it is written twice in array order.
        ColumnSetCell(*column, rowList[index], UStringListGet(textList, index + 1));
    }
    return Changed(area);
}

ResultCode CmdGetColumnCells(CalendarArea& area, int32_t id, HostVariable& rows, HostVariable& texts) {
    const AreaColumn* column = FindAddedColumn(area, id);
    if (!column) return ResultCode::NoSuchColumn;
    DynArray<int32_t> rowList;
    UStringList textList;
    // Rows and texts are gathered in one pass, so equal positions in the two arrays describe the
    // same cell.
    for (const ColumnCell& cell : column->cells) {
        ArrayAppend(rowList, cell.row);
        ArrayAppend(textList, cell.text);
    }
    HostArrayStoreLongs(rows, rowList);
    HostVarResizeArray(texts, textList.count);  // an array of another kind gets the size too
    UStringListToParam(textList, texts);
    return ResultCode::Ok;
}

ResultCode CmdClearColumnCells(CalendarArea& area, int32_t id) {
    AreaColumn* column = AreaFindColumn(area, id);
    if (!column) return ResultCode::NoSuchColumn;
    // Only the cells go; the column stays with its title, width and other properties.
    ColumnClearCells(*column);
    return Changed(area);
}

ResultCode CmdSetColumnCellPicture(CalendarArea& area, int32_t id, int32_t row, int32_t pictureId) {
    if (IsReservedId(id)) return ResultCode::NoSuchColumn;
    // The picture is looked up before the cell is touched, so an unknown id cannot be stored in
    // one.
    if (!PictureFind(area, pictureId)) return ResultCode::NoSuchPicture;
    const ResultCode code = ForCell(area, id, row, [pictureId](ColumnCell& cell) { cell.pictureId = pictureId; });
    // A failure from ForCell is passed on without requesting a redraw.
    return code == ResultCode::Ok ? Changed(area) : code;
}

}  // namespace velto
