// An area's text styles and pictures, which its items name by id. An id of 0, or of one removed since, is none.
#pragma once

#include "core/result_code.h"
#include "model/appointment.h"
#include "render/font.h"
#include "render/image.h"

namespace velto {

struct TextStyle {
    int32_t id = 0;
    FontSpec font;
};

struct AreaPicture {
    int32_t id = 0;
    ImageRecord image;
};

// The pictures that every area has.
enum BuiltInPicture : int32_t {
    kPictureReminderWhite = -1,
    kPictureRepeatWhite = -2,
    kPictureCheck = -3,
    kPictureNoAccess = -4,
    kPictureReminderBlack = -101,
    kPictureRepeatBlack = -102,
};

enum class TextElement : int32_t {
    AppointmentTitle = 1,
    AppointmentText = 2,
    Labels = 3,
    MonthTitle = 4,
    FirstColumnCells = 5,
    ColumnTitle = 6,
    ColumnCells = 7,
    RulerDigits = 8,
    OneCell = 9,
    UserHeader = 10,
    DayHeader = 11,
    HighlightText = 12,
    CurrentTimeLabel = 13,
    RulerLabels = 14,
};

struct AreaStyles {
    DynArray<TextStyle> all;

    // The style ids of the elements that belong to no item
    int32_t labels = 0;
    int32_t monthTitle = 0;
    int32_t rulerDigits = 0;
    int32_t rulerLabels = 0;
    int32_t dayHeader = 0;
    int32_t currentTimeLabel = 0;

    FontSpec plainFont = FontInitArial(10);
    FontSpec boldFont = FontInitArial(10, kFontBold);
    FontSpec largeFont = FontInitArial(12);
};

const TextStyle* StyleFind(const CalendarArea& area, int32_t id);
// The font of an element. For one that belongs to an item, pass the style id that the item keeps for it.
const FontSpec& StyleResolve(const CalendarArea& area, TextElement element, int32_t itemStyleId = 0);
// Item 0 stands for every item of the element's kind. The row chooses a column's cell, which is made if need be.
ResultCode StyleAssign(CalendarArea& area, int32_t styleId, TextElement element, int32_t item, int32_t row);

const AreaPicture* PictureFind(const CalendarArea& area, int32_t id);
// The room that an appointment's icons take.
float PictureWidthSum(const CalendarArea& area, const Appointment& appt);

}  // namespace velto
