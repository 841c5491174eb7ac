// Finding the font of a text element, and the pictures of an area.
#include "model/styles.h"

#include "model/area.h"

namespace velto {
namespace {

const FontSpec& StyleOr(const CalendarArea& area, int32_t id, const FontSpec& fallback) {
    const TextStyle* style = id != 0 ? StyleFind(area, id) : nullptr;
    return style ? style->font : fallback;
}

// An element that has no style of its own follows the labels.
const FontSpec& StyleOrLabels(const CalendarArea& area, int32_t id) {
    return StyleOr(area, id != 0 ? id : area.styles.labels, area.styles.plainFont);
}

// Cells alone can use a style whose id is 0.
const FontSpec& CellFont(const CalendarArea& area, int32_t id) {
    const TextStyle* style = StyleFind(area, id);
    return style ? style->font : area.styles.plainFont;
}

}  // namespace

const TextStyle* StyleFind(const CalendarArea& area, int32_t id) {
    return ArrayFindById(area.styles.all, id);
}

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
        case TextElement::DayHeader:        return StyleOrLabels(area, styles.dayHeader);
        default:                            return styles.plainFont;
    }
    // clang-format on
}

const AreaPicture* PictureFind(const CalendarArea& area, int32_t id) {
    return ArrayFindById(area.pictures, id);
}

float PictureWidthSum(const CalendarArea& area, const Appointment& appt) {
    float sum = 0;
    for (const int32_t id : appt.pictureIds) {
        if (const AreaPicture* picture = PictureFind(area, id)) sum += ToFloat(picture->image.width);
    }
    return sum;
}

}  // namespace velto
