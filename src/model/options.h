// The numbered options of a calendar area. Sizes are pixels.
#pragma once

#include <cstdint>

#include "core/date.h"

namespace velto {

struct CalendarArea;

// Each: meaning; what it accepts; what a new area has. A flag is on for 1 and off for any other number.
// clang-format off
enum class AreaOption : int32_t {
    SideTableWidth = 1,           // The width of the side table, 0 to hide it; 0, or 10 or more; 100
    ShowAllDayBand = 2,           // The time grids have an all-day band; flag; 1
    MoveBetweenUsers = 3,         // Dragging an appointment to another user gives it to that user; flag; 0
    RowFreeSpace = 4,             // The room below user and month rows for creating by dragging; 0 to 20; 20
    DefaultBoxStyle = 5,          // New appointments are filled (0), translucent (1), gradient (2) or framed (3); 0 to 3; 0
    WrapText = 6,                 // Titles wrap and all-day bars grow, when TextLines is above 1; flag, not negative; 0
    OverlapMode = 7,              // Overlapping boxes stand side by side (0), cascade (1) or are indented (2); 0 to 2; 1
    ScrollBarsOnDemand = 8,       // Scroll bars appear only when they are needed; flag; 1
    DayWidth = 9,                 // The width of a day column; any number, while FixedScale is on; from the last draw
    TimePrefix = 10,              // The start time stands before titles; flag; 1
    CreateByDragging = 11,        // Dragging over empty space creates an appointment; flag; 1
    DeleteKeys = 12,              // The delete keys remove what is selected; flag; 1
    NoVerticalScroll = 13,        // The area does not scroll vertically; flag; 0
    ShowMonthTitle = 14,          // The month grid has a title; flag; 1
    FrameBarWidth = 15,           // The width of the left side of a frame; 1 to 20; 10
    NoHorizontalScroll = 16,      // The area does not scroll horizontally; flag; 0
    MoreIndicators = 17,          // Arrows point to appointments above and below the visible hours; flag; 0
    RulerMinutes = 18,            // The minutes between the labels of the time ruler; 1 to 1440; 60
    MajorGridMinutes = 19,        // The minutes between major grid lines; 1 to 1440; 60
    MinorGridMinutes = 20,        // The minutes between minor grid lines; 1 to 1440; 30
    ShowTitlesReadOnly = 21,      // The same as ShowTitles; read only; 1
    ShowTitles = 22,              // Bars and month entries show the title, else the description; flag; 1
    RulerPerUser = 23,            // Each user's column or block has room for a ruler; flag; 0
    ShowRuler = 24,               // The time ruler is shown; flag; 1
    ShowHeader = 25,              // Day headers, user names and the timeline's scale are shown; flag; 1
    ShowCurrentTime = 26,         // A line marks the current time; flag; 0
    ExportUtc = 27,               // iCalendar files give single appointments in UTC; a series keeps its zone and local times, since in UTC its hour would move by the daylight-saving hour for half the year; flag; 0
    AllDayBandHeight = 28,        // The height of the all-day band, 0 to fit its bars; any number; 0
    MonthStartsAtFirst = 29,      // The month grid starts at the first of the month, else at the displayed date. A change that moves the displayed days reloads the area as SetDisplayedDate does, even without a callback method; flag; 1
    AllDaySplitterDraggable = 30, // The user can resize the all-day band; flag; 0
    RowHeightMode = 31,           // Gantt rows have the line height (1), else that of their tallest cell; any number; 1
    DragTimeLabels = 32,          // Start and end times are shown during a drag; flag; 1
    WeeksThreshold = 33,          // The seconds per pixel from which the scale shows weeks; any number; 1500
    MonthsThreshold = 34,         // The seconds per pixel from which the scale shows months; any number; 5000
    QuartersThreshold = 35,       // The seconds per pixel from which the scale shows quarters; any number; 15000
    YearsThreshold = 36,          // The seconds per pixel from which the scale shows years; any number; 20000
    ExportWidth = 37,             // The width of exported pictures, when both sizes are above 0; 0 to 32,767; 0
    ExportHeight = 38,            // The height of exported pictures, when both sizes are above 0; 0 to 32,767; 0
    TotalRowHeight = 39,          // The height of all rows; read only; from the last draw
    DefaultDailyWindow = 40,      // New appointments take the same hours on each of their days; flag; 0
    UsersUnderBars = 41,          // The Gantt view lists a task's users under its bar; flag; 0
    LinkedArea = 42,              // The area that follows this one's dates and scrolling; an area id, or 0 for none; 0
    SideTableLocked = 43,         // The user cannot resize the side table; flag; 0
    ReloadOnRangeChange = 44,     // A change of the displayed range reloads the area; flag; 1
    TicksPerHour = 45,            // The ticks of an hour on the scale of the day rows; 1 or more; 1
    TextLines = 46,               // Above 1, lets WrapText take effect; 1 or more; 1
    RulerTimeOffset = 47,         // Seconds added to the labels of the time ruler; any number; 0
    LineHeight = 48,              // The height of a row or a lane; 10 or more; 20
    MinuteGrid = 49,              // The finest timeline scale has grid lines; flag; 0
    ShowWeekColumn = 50,          // The month grid has a column of week numbers; flag; 0
    WeekColumnWidth = 51,         // The width of that column; any number; 40
    MonthListMode = 52,           // The month grid lists timed appointments, else it shows tiles; flag; 1
    MonthEntryMaxHeight = 53,     // The greatest height of a listed entry, 0 for no limit; 0 or more; 0
    MonthCellScrollBars = 54,     // Days whose lists overflow get a scroll bar; flag; 1
    BarTexts = 55,                // Timeline bars show their texts, kept in sight while they scroll; flag; 1
    CurrentTimeOffset = 56,       // Seconds added to the current time; any number; 0
    AppointmentGrowthStep = 57,   // The least that the list of appointments grows by, which nothing shows; 1 or more; 100
    AllDayBandUsedHeight = 58,    // The height that the all-day bars take; read only; from the last draw
    CellTopInset = 59,            // The room above the text of a side-table cell; any number; 0
    MonthEntryHeight = 61,        // The least height of a listed entry, and that of a bar; 10 or more; 16
    DragGhost = 62,               // A dragged box is also drawn at its old place; flag; 0
    MoveAcrossAllDayBand = 63,    // Dragging into or out of the all-day band changes the all-day flag; flag; 0
    UserRowLinks = 64,            // The user rows have task links; flag; 0
    FixedScale = 65,              // DayWidth and SecondsPerPixel stay as they are set; flag; 0
    SecondsPerPixel = 66,         // The scale of the time axis; any number, while FixedScale is on; from the last draw
    SideTableOffset = 67,         // How far the side table is scrolled, up to its end; 0 or more; 0
    RulerSide = 68,               // The time ruler stands left (1) or right (2); 1 or 2; 1
    FirstUser = 69,               // The first user column in sight; a user id, in the user columns view; the first user
    UserTree = 70,                // The user rows form a tree; flag; 0
    RulerMinuteFormat = 71,       // Ruler labels between full hours have a pattern of their own; flag; 0
    SelectionWidth = 72,          // The width of the frame around what is selected; 1 to 10; 2
    UserTextHeaders = 73,         // User columns show the user's second text in place of day headers; flag; 0
    ContentCreatesAllDay = 74,    // Dragging in user or month rows creates all-day appointments; flag; 0
    DraggedKey = 75,              // The key of an appointment while it is being created; any number; -1
    TimeMarkerDraggable = 76,     // The user can drag the current-time line; flag; 0
    TimeMarker = 77,              // Where that line stands, 0 for the current time; a timestamp; 0
    FrameWidth = 78,              // The width of the other sides of a frame; any number; 2
    ReorderUsers = 79,            // The user can drag user rows into another order; flag; 0
    FillSelectedFrames = 80,      // Selected frames are filled; flag; 1
    ExtraScaleRow = 81,           // The timeline's scale has a third row; flag; 0
    BarHeight = 82,               // The height of Gantt bars, 0 for the line height; any number; 0
    RulerLabelOffset = 83,        // Moves the labels of the time ruler down; any number; 0
    FirstHeaderHeight = 84,       // The height of the first header row; any number; 16
    SecondHeaderHeight = 85,      // The height of the second header row; any number; 16
    ThirdHeaderHeight = 86,       // The height of the third header row; any number; 16
    SeparatorsInHeader = 87,      // The lines between days run through the header; flag; 1
    ScrollStepSeconds = 88,       // How far a wheel step scrolls a time grid; any number; 1800
    TextBesideBars = 89,          // The description stands right of a timeline bar; on for any number but 0; 0
    ScrollStepPixels = 90,        // How far a wheel step scrolls anything else; any number; 5
};
// clang-format on

enum class BoxStyle : int32_t { Filled = 0, Translucent = 1, Gradient = 2, Frame = 3 };
enum class OverlapMode : int32_t { SideBySide = 0, Cascade = 1, Indent = 2 };
enum class RulerSide : int32_t { Left = 1, Right = 2 };
enum class RowHeightMode : int32_t { Fixed = 1 };  // any other value fits the tallest cell

// The options that are plain fields. Many accept any value, so take sums and products in float or int64_t.
struct AreaOptions {
    // What is shown
    bool showHeader = true;
    bool showRuler = true;
    bool showAllDayBand = true;
    bool showCurrentTime = false;
    int32_t currentTimeOffset = 0;  // seconds
    Timestamp timeMarker = 0;       // 0 for the current time
    int32_t firstHeaderHeight = 16;
    int32_t secondHeaderHeight = 16;
    int32_t thirdHeaderHeight = 16;
    int32_t allDayBandHeight = 0;  // 0 to fit its bars

    // The scale; each pass works the two out again unless it is fixed
    bool fixedScale = false;
    float dayWidth = 0;
    float secondsPerPixel = 0;

    // Boxes and bars
    BoxStyle defaultBoxStyle = BoxStyle::Filled;
    bool defaultDailyWindow = false;
    OverlapMode overlapMode = OverlapMode::Cascade;
    bool showTitles = true;  // else the description
    bool timePrefix = true;
    bool wrapText = false;
    int32_t textLines = 1;
    int32_t frameBarWidth = 10;
    float frameWidth = 2;
    bool fillSelectedFrames = true;
    int32_t selectionWidth = 2;

    // Time grids
    int32_t rulerMinutes = 60;
    int32_t rulerTimeOffset = 0;  // seconds
    int32_t rulerLabelOffset = 0;
    bool rulerMinuteFormat = false;
    RulerSide rulerSide = RulerSide::Left;
    bool rulerPerUser = false;
    int32_t majorGridMinutes = 60;
    int32_t minorGridMinutes = 30;
    bool separatorsInHeader = true;
    bool moreIndicators = false;
    bool userTextHeaders = false;

    // The month grid
    bool showMonthTitle = true;
    bool monthStartsAtFirst = true;
    bool showWeekColumn = false;
    float weekColumnWidth = 40;
    bool monthListMode = true;  // else tiles
    bool monthCellScrollBars = true;
    float monthEntryHeight = 16;
    float monthEntryMaxHeight = 0;  // 0 for no limit

    // Rows and timelines
    int32_t sideTableWidth = 100;
    float cellTopInset = 0;
    int32_t lineHeight = 20;
    int32_t rowFreeSpace = 20;
    RowHeightMode rowHeightMode = RowHeightMode::Fixed;
    int32_t barHeight = 0;  // 0 for the line height
    bool barTexts = true;
    bool textBesideBars = false;
    bool usersUnderBars = false;
    bool userRowLinks = false;
    bool userTree = false;
    bool extraScaleRow = false;
    bool minuteGrid = false;
    int32_t ticksPerHour = 1;
    // The seconds per pixel from which each unit heads the scale
    int32_t weeksThreshold = 1500;
    int32_t monthsThreshold = 5000;
    int32_t quartersThreshold = 15000;
    int32_t yearsThreshold = 20000;

    // Scrolling
    bool scrollBarsOnDemand = true;
    bool noVerticalScroll = false;
    bool noHorizontalScroll = false;
    int32_t scrollStepSeconds = 1800;
    int32_t scrollStepPixels = 5;
    int32_t linkedArea = 0;  // an area id

    // Editing
    bool createByDragging = true;
    bool contentCreatesAllDay = false;
    int32_t draggedKey = -1;
    bool moveBetweenUsers = false;
    bool moveAcrossAllDayBand = false;
    bool dragGhost = false;
    bool dragTimeLabels = true;
    bool deleteKeys = true;
    bool reorderUsers = false;
    bool sideTableLocked = false;
    bool allDaySplitterDraggable = false;
    bool timeMarkerDraggable = false;

    // Loading and export
    bool reloadOnRangeChange = true;
    int32_t appointmentGrowthStep = 100;
    bool exportUtc = false;
    int16_t exportWidth = 0;  // used when both are above 0
    int16_t exportHeight = 0;
};

}  // namespace velto
