// The record of a date picker, the second kind of area. The registry owns it.
#pragma once

#include "core/area_registry.h"
#include "core/cursor_set.h"
#include "core/date_format.h"
#include "model/day_marks.h"
#include "model/styles.h"

namespace velto {

enum class MonthCalStyle : uint16_t { Flat = 1, Gradient = 2 };

enum class HoverKind : int32_t { None = 0, Day = 1, WeekNumber = 2, Header = 3 };

// Something that the pointer can be over.
struct MonthCalSpot {
    HoverKind kind = HoverKind::None;
    CalDate date{};      // the day, or the week's Monday; none for a header
    int32_t number = 0;  // of the ISO week, or of the month
    int32_t year = 0;    // to which that week or month belongs
};

struct MonthCalHit {
    RectF rect;
    MonthCalSpot spot;
};

// Where the last draw put things.
struct MonthCalHits {
    DynArray<MonthCalHit> days;
    DynArray<MonthCalHit> headers;
    DynArray<MonthCalHit> weeks;
};

struct MonthCalFonts {
    FontSpec header = FontInitArial(13, kFontBold);
    FontSpec weekday = FontInitArial(11);
    FontSpec flatDay = FontInitArial(11);
    FontSpec gradientDay = FontInitArial(13, kFontBold);
};

struct MonthCalendarArea {
    static constexpr AreaKind kKind = AreaKind::MonthCalendar;

    RectF rect;
    WindowHandle window = nullptr;
    CursorSet cursors;
    int16_t page = 0;     // of the form, on which it lies
    bool changed = true;  // since the last draw

    // These three are stored as the host gives them, and need not make sense.
    CalDate shownDate = DateToday();  // in the first month
    CalDate selectedDate = shownDate;
    int32_t monthCount = 3;

    MonthCalStyle style = MonthCalStyle::Gradient;
    bool mondayFirst = true;
    bool weekNumbers = true;
    bool stacked = true;  // else side by side; only the flat style can be
    DateNames names = DateEnglishNames();
    MonthCalFonts fonts;

    DynArray<MarkedDay> dayMarks;  // sorted by date; a mark's text is the day's tip
    DynArray<TextStyle> fontStyles;
    int32_t defaultStyleId = 0;  // for days without a style of their own; 0 for none

    MonthCalHits hits;
    MonthCalSpot hover;  // a field that its kind does not use keeps its earlier value
};

const MarkedDay* MonthCalFindDayMark(const MonthCalendarArea& picker, CalDate date);
// Null when the list cannot grow.
MarkedDay* MonthCalFindOrAddDayMark(MonthCalendarArea& picker, CalDate date);

// The font of the mark's style, else of the default style; null when neither exists.
const FontSpec* MonthCalStyledFont(const MonthCalendarArea& picker, const MarkedDay* mark);

}  // namespace velto
