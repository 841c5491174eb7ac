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
// clang-format off
enum BuiltInPicture : int32_t {
    kPictureReminderWhite = -1,    // A white bell, which turns black in the lists of the month grid
    kPictureRepeatWhite = -2,      // White arrows in a circle, which turn black likewise
    kPictureCheck = -3,            // A tick
    kPictureNoAccess = -4,         // A no-entry sign
    kPictureReminderBlack = -101,  // A black bell
    kPictureRepeatBlack = -102,    // Black arrows in a circle
};
// clang-format on

// Each: the text; the item that keeps its style.
// clang-format off
enum class TextElement : int32_t {
    AppointmentTitle = 1,   // The title of an appointment; an appointment
    AppointmentText = 2,    // The text of an appointment, and the users under its bar; an appointment
    Labels = 3,             // Scales, the month grid, and the headers that have no style of their own; the area
    MonthTitle = 4,         // The title of the month grid; the area
    FirstColumnCells = 5,   // The cells of the first column; the area
    ColumnTitle = 6,        // The title of a column; a column
    ColumnCells = 7,        // The cells of a column; a column
    RulerDigits = 8,        // The leading digits of the ruler's labels; the area
    OneCell = 9,            // One cell; a column and a row
    UserHeader = 10,        // A user's name in a header; a user
    DayHeader = 11,         // Day headers; the area
    HighlightText = 12,     // The text of a time highlight; a highlight
    CurrentTimeLabel = 13,  // The label beside the current-time line; the area
    RulerLabels = 14,       // The ruler's labels; the area
};
// clang-format on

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
