// What an area remembers of the mouse, and what a drag under way wants drawn.
#pragma once

#include "core/cursor_set.h"
#include "core/host_records.h"
#include "model/links.h"

namespace velto {

enum class HitZone : int32_t {
    RightOfContent = -4,
    LeftOfContent = -3,
    AboveContent = -2,
    BelowContent = -1,
    None = 0,
    Header = 1,
    AllDayBand = 2,
    Content = 3,
    VerticalBar = 4,
    HorizontalBar = 5,
    SideTableSplitter = 6,
    SideTableBar = 7,
    SideTable = 8,
    AllDaySplitter = 9,
    AllDayBar = 10,
    OverflowIcon = 11,
    TimeMarker = 12,
};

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
