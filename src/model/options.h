// The numbered options of a calendar area. Sizes are pixels.
#pragma once

#include <cstdint>

#include "core/date.h"

namespace velto {

struct CalendarArea;

enum class AreaOption : int32_t {
    SideTableWidth = 1,
    ShowAllDayBand = 2,
    MoveBetweenUsers = 3,
    RowFreeSpace = 4,
    DefaultBoxStyle = 5,
    WrapText = 6,
    OverlapMode = 7,
    ScrollBarsOnDemand = 8,
    DayWidth = 9,
    TimePrefix = 10,
    CreateByDragging = 11,
    DeleteKeys = 12,
    NoVerticalScroll = 13,
    ShowMonthTitle = 14,
    FrameBarWidth = 15,
    NoHorizontalScroll = 16,
    MoreIndicators = 17,
    RulerMinutes = 18,
    MajorGridMinutes = 19,
    MinorGridMinutes = 20,
    ShowTitlesReadOnly = 21,
    ShowTitles = 22,
    RulerPerUser = 23,
    ShowRuler = 24,
    ShowHeader = 25,
    ShowCurrentTime = 26,
    ExportUtc = 27,
    AllDayBandHeight = 28,
    MonthStartsAtFirst = 29,
    AllDaySplitterDraggable = 30,
    RowHeightMode = 31,
    DragTimeLabels = 32,
    WeeksThreshold = 33,
    MonthsThreshold = 34,
    QuartersThreshold = 35,
    YearsThreshold = 36,
    ExportWidth = 37,
    ExportHeight = 38,
    TotalRowHeight = 39,
    DefaultDailyWindow = 40,
    UsersUnderBars = 41,
    LinkedArea = 42,
    SideTableLocked = 43,
    ReloadOnRangeChange = 44,
    TicksPerHour = 45,
    TextLines = 46,
    RulerTimeOffset = 47,
    LineHeight = 48,
    MinuteGrid = 49,
    ShowWeekColumn = 50,
    WeekColumnWidth = 51,
    MonthListMode = 52,
    MonthEntryMaxHeight = 53,
    MonthCellScrollBars = 54,
    BarTexts = 55,
    CurrentTimeOffset = 56,
    AppointmentGrowthStep = 57,
    AllDayBandUsedHeight = 58,
    CellTopInset = 59,
    MonthEntryHeight = 61,
    DragGhost = 62,
    MoveAcrossAllDayBand = 63,
    UserRowLinks = 64,
    FixedScale = 65,
    SecondsPerPixel = 66,
    SideTableOffset = 67,
    RulerSide = 68,
    FirstUser = 69,
    UserTree = 70,
    RulerMinuteFormat = 71,
    SelectionWidth = 72,
    UserTextHeaders = 73,
    ContentCreatesAllDay = 74,
    DraggedKey = 75,
    TimeMarkerDraggable = 76,
    TimeMarker = 77,
    FrameWidth = 78,
    ReorderUsers = 79,
    FillSelectedFrames = 80,
    ExtraScaleRow = 81,
    BarHeight = 82,
    RulerLabelOffset = 83,
    FirstHeaderHeight = 84,
    SecondHeaderHeight = 85,
    ThirdHeaderHeight = 86,
    SeparatorsInHeader = 87,
    ScrollStepSeconds = 88,
    TextBesideBars = 89,
    ScrollStepPixels = 90,
};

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
    int32_t appointmentGrowthStep = 100;  // only read back: the list grows in proportion to its size
    bool exportUtc = false;
    int16_t exportWidth = 0;  // used when both are above 0
    int16_t exportHeight = 0;
};

}  // namespace velto
