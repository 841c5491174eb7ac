// How an area looks as a whole: colours, lines, corners, icons and the patterns of its labels.
#pragma once

#include <array>

#include "core/date_format.h"
#include "model/appointment.h"
#include "render/image.h"
#include "render/paint.h"

namespace velto {

// The initial values are the built-in colours.
struct AreaColors {
    Color16 background = kWhite;
    Color16 highlight = ColorFromRgb(0xF2F2F2);
    Color16 selection = ColorFromRgb(0xF7F700);
    Color16 alternateRow = ColorFromRgb(0xF3F3F3);
    Color16 link = kBlack;
    Color16 labels = kBlack;
    Color16 majorGrid = ColorFromRgb(0xC1C1C1);
    Color16 minorGrid = ColorFromRgb(0xCCCCCC);
    Color16 separator = ColorFromRgb(0xCCCCCC);
    Color16 userSeparator = ColorFromRgb(0xC1C1C1);
    Color16 daySeparator = PaletteGetColor(246);
    Color16 rulerDigits = kBlack;
    Color16 rulerLabels = kBlack;
    Color16 currentTime = kBlack;
    Color16 currentTimeLabelFill = ColorFromRgb(0xFFFF00);
    Color16 currentTimeLabelBorder = kBlack;
    Color16 currentTimeLabelText = ColorFromRgb(0xFF0000);

    // What appointments start with, and return to
    Color16 defaultMain = ColorFromRgb(0x00A500);
    Color16 defaultBody = ColorFromRgb(0x58C655);
    Color16 defaultTitle = ColorFromRgb(0xFFFFFF);
    Color16 defaultText = ColorFromRgb(0xFFFFFF);
    Color16 defaultSelectedTitle = ColorFromRgb(0xFFFFFF);
    Color16 defaultSelectedText = ColorFromRgb(0xFFFFFF);
    Color16 defaultOutline = kBlack;
};

enum class LineKind : int32_t { MajorGrid = 11, MinorGrid = 12, DaySeparator = 30 };

struct LineStyle {
    float width = 1;
    DashPattern dashes{};
};

inline Pen LinePen(const LineStyle& line, Color16 color) {
    return {color, line.width, &line.dashes};
}

struct AreaIcons {
    ImageRecord arrowLeft;
    ImageRecord arrowRight;
    ImageRecord arrowUp;
    ImageRecord arrowDown;
    ImageRecord currentTime;
    ImageRecord currentTimeVertical;
    ImageRecord user;
};

struct AreaLook {
    LineStyle majorGrid;
    LineStyle minorGrid{1, {0, {5, 2}}};
    LineStyle daySeparator;
    bool roundedCorners = true;
    int32_t cornerSize = 15;
    PointF shadow;
    bool dimmed = false;
    DynArray<int32_t> undimmedKeys;
    AreaIcons icons;
};

// Each: what it formats; the pattern that a new area has.
// clang-format off
enum class FormatSlot : int32_t {
    DayHeader = 1,           // Day headers and day rows; empty, for 4D's date format
    TimeOfDay = 2,           // Times before titles and beside a drag; empty, for 4D's time format
    ScaleHour = 3,           // Hours on a scale; %H
    WeekAndYear = 4,         // Nothing, it is only stored; KW %W (%Y)
    ScaleWeek = 5,           // Weeks on a timeline; KW %W
    ScaleMonth = 6,          // Months on a timeline; %B %Y
    ShortMonth = 7,          // Nothing, it is only stored; %m
    ScaleQuarter = 8,        // Quarters on a timeline; Q%q / %Y
    ScaleQuarterInYear = 9,  // Quarters inside a timeline's years; Q%q
    ScaleYear = 10,          // Years on a timeline; %Y
    MonthGridWeek = 11,      // The week column of the month grid; KW %W
    MonthRow = 12,           // Month rows; %B %Y
    Ruler = 13,              // The ruler; empty, for the format of times
    RulerMinutes = 14,       // The ruler between full hours, with RulerMinuteFormat; :%M
    Corner = 15,             // The corner above the ruler; %Y
};
// clang-format on

struct AreaTexts {
    DateNames names = DateEnglishNames();
    // By FormatSlot; an empty one leaves the formatting to the host.
    UStringList formats{u"",    u"",   u"%H",    u"KW %W (%Y)", u"KW %W", u"%B %Y", u"%m", u"Q%q / %Y",
                        u"Q%q", u"%Y", u"KW %W", u"%B %Y",      u"",      u":%M",   u"%Y"};
    UStringList dayHeaderFormats;  // candidates, of which the widest that fits is used
    int16_t hostDateFormat = 2;
    int16_t hostTimeFormat = 2;
    UString monthTitle;
    UString currentTimeLabel;
};

// Empty for an unknown slot.
TextView AreaGetFormat(const CalendarArea& area, FormatSlot slot);

}  // namespace velto
