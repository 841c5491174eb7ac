// Choosing the cursor for the place under the mouse.
#include "interaction/hover.h"

#include "interaction/dragged.h"
#include "interaction/hit_test.h"
#include "interaction/tips.h"
#include "interaction/tracking.h"

namespace velto {
namespace {

// A narrower bar has no room to tell its two ends apart.
constexpr float kNarrowestTwoEndedBar = 15;

void ArmForLink(CalendarArea& area, const Appointment& task) {
    const bool twoEnded = !task.milestone && task.bounds.width() >= kNarrowestTwoEndedBar;
    // A milestone or a bar 14 wide links from its start wherever the mouse is. From a width of 15
    // on, the nearer end decides.
    const bool fromStart = !twoEnded || ApptStartIsNearer(task, area.input.mouse);
    area.drag.linkArm = {.armed = true, .fromStart = fromStart, .task = task.id};
}

CursorId CursorOverAppt(CalendarArea& area, const Appointment& appt) {
    // The order matters: an armed link shows the hand even on a summary task, and the scroller of
    // a month cell keeps the arrow even over an appointment that cannot be edited.
    if (area.drag.linkArm.armed) return CursorId::Hand;
    if (AreaIsGanttLike(area) && ApptIsSummary(appt)) return CursorId::Arrow;
    if (MonthScrollerAtPoint(area, area.input.mouse)) return CursorId::Arrow;
    if (!ApptIsEditable(area, appt)) return CursorId::Forbidden;
    return DragCursor(area, appt, ApptDragKindAt(appt, area.input.mouse));
}

// Once, until the mouse has been somewhere else.
void InputShowApptTip(CalendarArea& area, const Appointment& hovered) {
    const ApptId id = hovered.id;
    // The id is stored before the text is looked at, so an appointment without a tip also replaces
    // the last one.
    if (std::exchange(area.input.lastTip, id) == id || hovered.tip.text.empty()) return;
    const PointF mouse = area.input.mouse;
    const int32_t userId = UserIdAtPoint(area, mouse);
    EventValues values = EventAbout(hovered);
    values.second = userId;
    // The method can refuse the tip with an answer other than 0, and it can free the area, which
    // must be known before anything is looked up in it.
    if (AreaFireEvent(area, AreaEvent::BeforeTip, values) != 0 || area.freed) return;
    // Found again by id, because the method may have removed the appointment and `hovered` would
    // then refer to nothing.
    Appointment* appt = ApptFindById(area, id);
    if (!appt) return;
    // An appointment can have several boxes for one user. The tip goes to the one under the mouse,
    // and to the overall bounds if none is hit.
    const RectF* box = RegionHitTest(ApptUserShape(*appt, userId).box, mouse);
    InputShowTip(appt->tip, box ? *box : appt->bounds);
}

CursorId InputHoverAppt(CalendarArea& area) {
    const Appointment* appt = ApptAtPoint(area, area.input.mouse);
    if (!appt) {
        // Forgetting the last tip lets the same appointment show it again when the mouse comes
        // back.
        area.input.lastTip = ApptId::None;
        return CursorId::Arrow;
    }
    if (AreaIsGanttLike(area) && KeyControlIsDown()) ArmForLink(area, *appt);
    // Chosen before the tip, whose event can remove the appointment that `appt` points to.
    const CursorId cursor = CursorOverAppt(area, *appt);
    if (area.input.tipsEnabled) InputShowApptTip(area, *appt);
    return cursor;
}

// Nothing over a scroll bar, which sets its own.
std::optional<CursorId> HoverZone(CalendarArea& area, HitZone zone) {
    // Null outside the side table, so the header above the content keeps the arrow.
    const bool onColumnEdge = ColumnEdgeAtPoint(area, area.input.mouse);
    switch (zone) {
        case HitZone::AllDayBand:
        case HitZone::Content:
            return InputHoverAppt(area);
        case HitZone::Header:
            return onColumnEdge ? CursorId::SizeHorizontal : CursorId::Arrow;
        case HitZone::SideTable:
            return onColumnEdge && ViewIsTimeline(area.view.kind) ? CursorId::SizeHorizontal : CursorId::Arrow;
        case HitZone::SideTableSplitter:
            // A locked splitter gets the plain arrow, matching PressZone, which starts no drag on
            // it.
            return area.options.sideTableLocked ? CursorId::Arrow : CursorId::SizeHorizontal;
        case HitZone::AllDaySplitter:
            return area.options.allDaySplitterDraggable ? CursorId::SizeVertical : CursorId::Arrow;
        case HitZone::VerticalBar:
        case HitZone::HorizontalBar:
        case HitZone::SideTableBar:
        case HitZone::AllDayBar:
            return std::nullopt;
        default:
            return CursorId::Arrow;
    }
}

}  // namespace

void InputHover(CalendarArea& area) {
    // Each hover disarms first, and only InputHoverAppt arms again while Control is down.
    // Comparing both states redraws when the arming appears, changes or goes away.
    const bool wasArmed = std::exchange(area.drag.linkArm.armed, false);
    const std::optional<CursorId> cursor = HoverZone(area, AreaHitZone(area, InputUpdateMousePoint(area)));
    if (!cursor) return;
    CursorSelect(area.input.cursors, *cursor);
    if (wasArmed || area.drag.linkArm.armed) AreaRequestRedraw(area, RedrawReason::WhileTracking);
}

}  // namespace velto
