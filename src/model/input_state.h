// What an area remembers of the mouse, and what a drag under way wants drawn.
#pragma once

#include "core/cursor_set.h"
#include "core/host_records.h"
#include "model/links.h"

namespace velto {

// clang-format off
enum class HitZone : int32_t {
    RightOfContent = -4,    // In no part, and right of the content
    LeftOfContent = -3,     // In no part, and left of the content
    AboveContent = -2,      // In no part, and above the content
    BelowContent = -1,      // In no part, and below the content
    None = 0,               // Within the content's bounds, but in no user's column
    Header = 1,             // The headers or the scale
    AllDayBand = 2,         // The all-day band
    Content = 3,            // Where the appointments are
    VerticalBar = 4,        // The vertical scroll bar
    HorizontalBar = 5,      // The horizontal scroll bar
    SideTableSplitter = 6,  // The strip between side table and content
    SideTableBar = 7,       // The side table's scroll bar
    SideTable = 8,          // The side table
    AllDaySplitter = 9,     // The strip below the all-day band
    AllDayBar = 10,         // The all-day band's scroll bar
    OverflowIcon = 11,      // The arrow of a day of the month grid that has more than it shows
    TimeMarker = 12,        // The handle of the current-time line
};
// clang-format on

enum class ClickKind : int32_t { None = 0, Single = 4, Double = 13 };
enum class SelectionMode : int32_t { None = 0, Single = 1, Multiple = 2 };

struct AreaInput {
    SelectionMode selectionMode = SelectionMode::Multiple;
    int32_t timeStep = 15 * kSecondsPerMinute;  // 0 for no snapping
    bool tipsEnabled = true;
    DateTimeSpan editRange;  // where the current drag may go; a timestamp of 0 is no limit
    int32_t selectedLink = 0;

    PointF mouse;
    bool pressed = false;  // a press is being handled, with its drag
    CursorSet cursors;
    ApptId lastTip = ApptId::None;

    ClickKind clickKind = ClickKind::None;
    HitZone clickZone = HitZone::None;
    PointF clickPoint;
    uint32_t clickTick = 0;
    bool clickAwaitsDraw = false;  // the time for a double click starts when the first click is drawn
    int32_t doubleClickMilliseconds = 0;

    HostDropData lastDrop{};
};

enum class DragLabels { None, Both, Start, End };

// Control is held over a task: a press would draw a link from one of its ends.
struct LinkArm {
    bool armed = false;
    bool fromStart = false;
    ApptId task = ApptId::None;
};

struct LinkPreview {
    PointF from;
    PointF to;
    LinkType type = LinkType::FinishToStart;
};

// Where a dragged row would land.
struct DropMarker {
    RectF line;
    RectF dot;
};

struct AreaDrag {
    DragLabels labels = DragLabels::None;
    LinkArm linkArm;
    std::optional<LinkPreview> linkPreview;
    std::optional<RectF> marquee;
    std::optional<DropMarker> dropMarker;
};

}  // namespace velto
