// What a press does in each hit zone.
#include "interaction/mouse_down.h"

#include "interaction/content_press.h"
#include "interaction/hit_test.h"
#include "interaction/layout_drags.h"
#include "interaction/mouse_point.h"
#include "interaction/row_drags.h"
#include "interaction/selection.h"
#include "platform/clock.h"
#include "views/day_cells.h"

namespace velto {
namespace {

// The difference of two tick counts is right even when the count has wrapped between them.
void CountClick(AreaInput& input, PointF point) {
    const uint32_t now = ClockTicks();
    // The exchange also starts the next measurement. With 16 ticks left before the wrap and 16
    // after it, the unsigned difference is 32.
    const uint32_t elapsed = now - std::exchange(input.clickTick, now);
    // The point must be exactly the same. The 64-bit comparison keeps a signed limit from being
    // converted to unsigned. A third quick press at the same place counts as Double again.
    const bool again = point == input.clickPoint && int64_t{elapsed} <= input.doubleClickMilliseconds;
    input.clickKind = again ? ClickKind::Double : ClickKind::Single;
}

void PressHeader(CalendarArea& area, const Press& press) {
    // The click is reported before any drag begins. DragColumnWidth then searches anew, so nothing
    // here relies on `column` after the method has run.
    if (const AreaColumn* column = ColumnHeaderAtPoint(area, press.point)) {
        AreaFireEvent(area, ClickEvent(area, AreaEvent::ColumnClick, AreaEvent::ColumnDoubleClick), {column->id});
    }
    // A column's edge goes first; only a press that missed it can zoom, and only in a timeline.
    if (!DragColumnWidth(area, press) && ViewIsTimeline(press.view)) DragHeaderZoom(area, press);
}

void InputMouseDownTaskList(CalendarArea& area, const Press& press) {
    Appointment* task = TaskRowApptAtPoint(area, press.point);
    if (task && TaskRowToggleAtPoint(area, press.point)) {
        task->expanded = !task->expanded;
        AreaRequestRelayout(area);
    }
    // A press on an empty row passes null on to the selection.
    SelectByClick(area, task);
    area.marks.redraw = true;
    DragTaskRow(area, press);
}

void PressUserList(CalendarArea& area, const Press& press) {
    // Expand boxes are looked for only when the users form a tree.
    if (AreaUser* user = area.options.userTree ? UserExpandBoxAt(area, press.point) : nullptr) {
        AreaChange(area, user->expanded, !user->expanded);
        AreaRequestRelayout(area);
    }
    if (area.options.reorderUsers) DragUserRow(area, press);
}

void PressSideTable(CalendarArea& area, const Press& press) {
    // Outside the timelines the side table takes no press. In them a column's edge uses the press
    // up before the rows see it.
    if (!ViewIsTimeline(press.view) || DragColumnWidth(area, press)) return;
    if (press.view == ViewKind::Gantt) return InputMouseDownTaskList(area, press);
    PressUserList(area, press);
}

void PressOverflowIcon(CalendarArea& area, const Press& press) {
    // The cell is certain to be found, since AreaHitZone answered OverflowIcon by the same search
    // at the same point. Its date is copied before the method can change the cells.
    const CalDate date = DayCellsOverflowAtPoint(area.layout.dayCells, press.point)->date;
    const AreaEvent event = ClickEvent(area, AreaEvent::OverflowClick, AreaEvent::OverflowDoubleClick);
    AreaFireEvent(area, event, {.span = {.startDate = date}});
}

bool ContentCreatesAllDay(const CalendarArea& area) {
    const ViewKind view = area.view.kind;
    return area.options.contentCreatesAllDay && (view == ViewKind::UserRows || view == ViewKind::MonthRows);
}

void PressZone(CalendarArea& area, const Press& press, HitZone zone) {
    switch (zone) {
        case HitZone::Header:
            return PressHeader(area, press);
        case HitZone::AllDayBand:
            return InputMouseDownContent(area, press, true);
        case HitZone::Content:
            return InputMouseDownContent(area, press, ContentCreatesAllDay(area));
        case HitZone::SideTable:
            return PressSideTable(area, press);
        case HitZone::OverflowIcon:
            return PressOverflowIcon(area, press);
        case HitZone::SideTableSplitter:
            // A locked splitter still uses up the press, so nothing beneath it reacts.
            if (!area.options.sideTableLocked) DragSideTableSplitter(area, press);
            return;
        case HitZone::AllDaySplitter:
            if (area.options.allDaySplitterDraggable) DragAllDaySplitter(area, press);
            return;
        case HitZone::TimeMarker:
            if (area.options.timeMarkerDraggable) DragTimeMarker(area, press);
            return;
        default:  // the scroll-bar windows take their own clicks
            return;
    }
}

}  // namespace

void InputHandlePress(CalendarArea& area) {
    AreaInput& input = area.input;
    // The view is noted with the point, so a handler can go by the view that was pressed even if
    // the method switches it.
    const Press press{InputUpdateMousePoint(area), area.view.kind};
    const HitZone zone = AreaHitZone(area, press.point);
    // Must run before clickPoint is overwritten below, because it compares the press with the
    // previous click's place.
    CountClick(input, press.point);
    // The method may ask about this click while it hears of it.
    input.clickZone = zone;
    input.clickPoint = press.point;

    // While this is set, InputMouseDown handles no further press and InputSetCursor does not
    // hover.
    input.pressed = true;
    PressZone(area, press, zone);
    input.pressed = false;

    // The list lasts for one press and is emptied once the handlers are done.
    ArrayClear(area.callback.suppressed);
    input.clickAwaitsDraw = true;
    // A drag may have ended far from the press, so the next click is compared with the place where
    // the mouse is now.
    input.clickPoint = InputGetMousePoint(area.form.window);
}

}  // namespace velto
