// Which style and font a text element has, and the pictures of an area.
#include "model/styles.h"

#include "model/items.h"

namespace velto {
namespace {

// Gives a text element its font by looking up a style id in the area's styles, with one of the
// area's default fonts where the lookup finds nothing. StyleAssign stores ids, in items or in the
// area's own fields, without looking them up. StyleResolve reads the area's fields itself, but its
// caller must hand it an item's id. Fonts come back as references into the area's styles, so none
// should be held across a change of them.
const FontSpec& StyleOr(const CalendarArea& area, int32_t id, const FontSpec& fallback) {
    const TextStyle* style = id != 0 ? StyleFind(area, id) : nullptr;
    return style ? style->font : fallback;
}

// An element that has no style of its own follows the labels.
const FontSpec& StyleOrLabels(const CalendarArea& area, int32_t id) {
    // The labels step in for an id of 0, not for a failed lookup: with labels at 3, an id of 0
    // gives the font of style 3, while an id of 7 that has been removed gives the plain font.
    return StyleOr(area, id != 0 ? id : area.styles.labels, area.styles.plainFont);
}

// Cells alone can use a style whose id is 0.
const FontSpec& CellFont(const CalendarArea& area, int32_t id) {
    const TextStyle* style = StyleFind(area, id);
    return style ? style->font : area.styles.plainFont;
}

ResultCode AssignToAppointments(CalendarArea& area, int32_t styleId, TextFormat Appointment::*text, int32_t key) {
    // A key of 0 takes every appointment, so NoSuchAppointment then means that the area has none.
    // The pointer to member lets titles and bodies share this loop, which leaves the rest of their
    // format alone.
    const DynArray<Appointment*> chosen = key == 0 ? area.appointments.all() : ApptListByKey(area, key);
    for (Appointment* appt : chosen) (appt->*text).styleId = styleId;
    return chosen.empty() ? ResultCode::NoSuchAppointment : ResultCode::Ok;
}

template <class Item>
ResultCode AssignToItems(CalendarArea& area, int32_t styleId, int32_t Item::*member, int32_t id) {
    return ForEachItem<Item>(area, id, [&](Item& item) { item.*member = styleId; });
}

ResultCode AssignToCell(CalendarArea& area, int32_t styleId, int32_t columnId, int32_t row) {
    return ForCell(area, columnId, row, [&](ColumnCell& cell) { cell.styleId = styleId; });
}

}  // namespace

const TextStyle* StyleFind(const CalendarArea& area, int32_t id) {
    return ArrayFindById(area.styles.all, id);
}

// FirstColumnCells and OneCell have no case here and get the plain font whatever id is passed.
// They tell StyleAssign where to write; a cell's font is asked for as ColumnCells.
const FontSpec& StyleResolve(const CalendarArea& area, TextElement element, int32_t itemStyleId) {
    const AreaStyles& styles = area.styles;
    // clang-format off
    switch (element) {
        case TextElement::AppointmentTitle:
        case TextElement::ColumnTitle:      return StyleOr(area, itemStyleId, styles.boldFont);
        case TextElement::AppointmentText:  return StyleOr(area, itemStyleId, styles.plainFont);
        case TextElement::Labels:           return StyleOr(area, styles.labels, styles.plainFont);
        case TextElement::MonthTitle:       return StyleOr(area, styles.monthTitle, styles.largeFont);
        case TextElement::RulerDigits:      return StyleOr(area, styles.rulerDigits, styles.plainFont);
        case TextElement::RulerLabels:      return StyleOr(area, styles.rulerLabels, styles.plainFont);
        case TextElement::CurrentTimeLabel: return StyleOr(area, styles.currentTimeLabel, styles.plainFont);
        case TextElement::ColumnCells:      return CellFont(area, itemStyleId);
        case TextElement::UserHeader:
        case TextElement::HighlightText:    return StyleOrLabels(area, itemStyleId);
        // Takes up to three steps: the day header's style, the labels' style if that id is 0, then
        // the plain font.
        case TextElement::DayHeader:        return StyleOrLabels(area, styles.dayHeader);
        default:                            return styles.plainFont;
    }
    // clang-format on
}

ResultCode StyleAssign(CalendarArea& area, int32_t styleId, TextElement element, int32_t item, int32_t row) {
    using E = TextElement;
    // clang-format off
    switch (element) {
        case E::AppointmentTitle: return AssignToAppointments(area, styleId, &Appointment::titleFormat, item);
        case E::AppointmentText:  return AssignToAppointments(area, styleId, &Appointment::bodyFormat, item);
        // Writes the same field as ColumnCells, with the column fixed and the item ignored.
        case E::FirstColumnCells: return AssignToItems(area, styleId, &AreaColumn::cellStyleId, kFirstColumnId);
        case E::ColumnTitle:      return AssignToItems(area, styleId, &AreaColumn::titleStyleId, item);
        case E::ColumnCells:      return AssignToItems(area, styleId, &AreaColumn::cellStyleId, item);
        case E::OneCell:          return AssignToCell(area, styleId, item, row);
        case E::UserHeader:       return AssignToItems(area, styleId, &AreaUser::styleId, item);
        case E::HighlightText:    return AssignToItems(area, styleId, &TimeHighlight::styleId, item);
        case E::Labels:           area.styles.labels = styleId; break;
        case E::MonthTitle:       area.styles.monthTitle = styleId; break;
        case E::RulerDigits:      area.styles.rulerDigits = styleId; break;
        case E::RulerLabels:      area.styles.rulerLabels = styleId; break;
        case E::DayHeader:        area.styles.dayHeader = styleId; break;
        case E::CurrentTimeLabel: area.styles.currentTimeLabel = styleId; break;
    }
    // clang-format on
    return ResultCode::Ok;
}

const AreaPicture* PictureFind(const CalendarArea& area, int32_t id) {
    return ArrayFindById(area.pictures, id);
}

// Adds bare image widths without gaps: two pictures 16 wide and an id that finds none give 32. A
// picture listed twice counts twice.
float PictureWidthSum(const CalendarArea& area, const Appointment& appt) {
    float sum = 0;
    for (const int32_t id : appt.pictureIds) {
        if (const AreaPicture* picture = PictureFind(area, id)) sum += ToFloat(picture->image.width);
    }
    return sum;
}

}  // namespace velto
