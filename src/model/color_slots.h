// The numbered slots through which the host reaches every colour.
#pragma once

#include <optional>

#include "core/result_code.h"
#include "render/color.h"

namespace velto {

struct CalendarArea;

// Each: what it colours; the item that has it; what it becomes when it is reset.
// clang-format off
enum class ColorSlot : int32_t {
    Background = 1,              // The day columns and the month grid; the area; white
    Highlight = 2,               // Time highlights without a colour of their own; the area; #F2F2F2
    Selection = 3,               // The frame around what is selected; the area; #F7F700
    DefaultMain = 4,             // The main colour of new appointments; the area; #00A500
    DefaultBody = 5,             // The body of new appointments; the area; #58C655
    DefaultTitle = 6,            // The title of new appointments; the area; white
    DefaultText = 7,             // The description of new appointments; the area; white
    AlternateRow = 8,            // Every other row of the Gantt view; the area; #F3F3F3
    Link = 9,                    // Task links; the area; black
    Labels = 10,                 // The texts of headers, scales and the month grid; the area; black
    MajorGrid = 11,              // Major grid lines, and the month grid's lines and days of other months; the area; #C1C1C1
    MinorGrid = 12,              // Minor grid lines; the area; #CCCCCC
    Main = 13,                   // The edge and the title band; an appointment; DefaultMain
    Body = 14,                   // The body; an appointment; DefaultBody
    Title = 15,                  // The title; an appointment; DefaultTitle
    Text = 16,                   // The description; an appointment; DefaultText
    UserBackground = 17,         // The row or column; a user; none
    ColumnBackground = 18,       // The background; a column; none
    ColumnText = 19,             // The texts of the cells; a column; black
    ColumnTitle = 20,            // The titles; a column; black
    CurrentTime = 21,            // The current-time line; the area; black
    SecondMain = 22,             // The edge of the second span; an appointment; DefaultMain
    SecondBody = 23,             // The body of the second span; an appointment; DefaultBody
    SecondTitle = 24,            // The title on the second span; an appointment; DefaultTitle
    SecondText = 25,             // The description on the second span; an appointment; DefaultText
    CellText = 26,               // The text; a cell; none
    CellBackground = 27,         // The background; a cell; none
    Separator = 28,              // The lines between columns, rows and scales; the area; #CCCCCC
    UserSeparator = 29,          // The lines between users; the area; #C1C1C1
    DaySeparator = 30,           // The lines between days; the area; palette colour 246
    RulerDigits = 31,            // The hours of the time ruler, when they have a style of their own; the area; black
    Outline = 32,                // The outline, black to begin with; an appointment; DefaultOutline
    DefaultOutline = 33,         // An outline that is reset; the area; black
    UserHeader = 34,             // The header band; a user; none
    Dot = 35,                    // The dot before its entry in the month grid; an appointment; none
    UserName = 36,               // The name, black to begin with; a user; white
    DayFill = 37,                // The day; a marked day; none
    DayHeaderText = 38,          // The text of the day's header; a marked day; none
    DayHeaderFill = 39,          // The background of the day's header; a marked day; none
    HighlightText = 40,          // The text; one of the area's time highlights; black
    CurrentTimeLabelFill = 41,   // The current-time label of a timeline; the area; #FFFF00
    CurrentTimeLabelBorder = 42, // The border of the current-time label; the area; black
    CurrentTimeLabelText = 43,   // The text of the current-time label; the area; #FF0000
    SelectedTitle = 44,          // The title on a selected frame that is filled; an appointment; DefaultSelectedTitle
    SelectedText = 45,           // The description on such a frame; an appointment; DefaultSelectedText
    DefaultSelectedTitle = 46,   // The selected title of new appointments; the area; white
    DefaultSelectedText = 47,    // The selected description of new appointments; the area; white
    RulerLabels = 48,            // The labels of the time ruler; the area; black
};
// clang-format on

struct ColorAddress {
    ColorSlot slot;
    int32_t item = 0;  // a key or an id; for a cell, its column
    int32_t row = 0;   // of a cell
};

// Leaves `color` alone when it fails, and for an unknown slot.
ResultCode AreaGetColor(CalendarArea& area, const ColorAddress& address, Color16& color);
// No colour resets the slot. Item 0 stands for every item, except for cells, which are made if need be.
ResultCode AreaSetColor(CalendarArea& area, const ColorAddress& address, std::optional<Color16> color);

}  // namespace velto
