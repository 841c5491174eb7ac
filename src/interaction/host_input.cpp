// Reading the host's input events and answering them.
#include "interaction/host_input.h"

#include "core/host_bridge.h"
#include "core/host_event.h"
#include "interaction/hit_test.h"
#include "interaction/hover.h"
#include "interaction/mouse_down.h"
#include "interaction/mouse_point.h"
#include "interaction/scroll_bars.h"
#include "interaction/selection.h"
#include "interaction/wheel.h"
#include "platform/clock.h"
#include "views/layout.h"

namespace velto {
namespace {

// The host's codes for its two delete keys.
constexpr int32_t kDeleteKeys[] = {149, 150};

// An empty optional equals no number, so an event without a key answers false.
bool IsDeleteKey(std::optional<int32_t> key) {
    return std::ranges::count(kDeleteKeys, key) > 0;
}

}  // namespace

// The turns that a drag gives the host can bring further mouse events, which must not disturb it.
void InputMouseDown(CalendarArea& area, const HostParams& call) {
    // The flag stays set for the whole of InputHandlePress, drags included. A press that arrives
    // meanwhile is not handled, but the host still gets its acknowledgement.
    if (!area.input.pressed) InputHandlePress(area);
    HostAckAreaEvent(call);
    if (area.marks.redraw) AreaRequestRedraw(area, RedrawReason::AfterEvent);
}

void InputMouseUp(CalendarArea& area, const HostParams&) {
    area.input.clickPoint = InputGetMousePoint(area.form.window);
    // CountClick measures from here, so the double-click time runs from the release to the next
    // press.
    area.input.clickTick = ClockTicks();
    AreaRequestRedraw(area, RedrawReason::AfterEvent);
}

void InputSetCursor(CalendarArea& area, const HostParams&) {
    // Hovering would disarm the link and choose another cursor in the middle of a drag.
    if (!area.input.pressed) InputHover(area);
}

void InputWheel(CalendarArea& area, const HostParams& call) {
    ScrollByWheel(area, HostEventWheelSteps(call), HostEventWheelIsHorizontal(call));
}

void InputDrop(CalendarArea& area, const HostParams& call) {
    const void* data = HostEventPointer(call);
    if (!data) return;
    // Stored before the event is fired, so the drop's data is in place while the method runs.
    const HostDropData& drop = area.input.lastDrop = WireRead<HostDropData>(data);
    const PointF point = area.input.mouse = InputPointFromScreen(area.form.window, {drop.screenX, drop.screenY});
    const bool byRow = area.view.kind == ViewKind::Gantt;
    // A Gantt row counts over its whole width, so a drop beside the bar still finds its task.
    // Without a target the event carries key 0.
    const Appointment* target = byRow ? TaskRowApptAtPoint(area, point) : ApptAtPoint(area, point);
    AreaFireEvent(area, AreaEvent::Drop, EventAtPoint(area, point, ApptKeyOrZero(target)));
    area.marks.redraw = true;
}

void InputKey(CalendarArea& area, const HostParams& call) {
    // With the option off, the delete keys too are answered as not handled.
    if (area.options.deleteKeys && IsDeleteKey(HostGetKey(HostEventOf(call)))) {
        AreaDeleteSelection(area);
    } else {
        HostAnswerEvent(call, HostAnswer::NotHandled);
    }
}

// The method hears the menu's commands by their place in it, from 1.
void InputEditMenu(CalendarArea& area, const HostParams& call) {
    const HostEvent command = HostEventOf(call).code;
    // EditUndo gives 1, and the command numbered right after it gives 2. Any answer but 0 from the
    // method keeps the built-in action below from running.
    if (AreaFireEvent(area, AreaEvent::EditMenu, {ToNumber(command) - ToNumber(HostEvent::EditUndo) + 1}) != 0) return;
    if (command == HostEvent::EditClear) AreaDeleteSelection(area);
    if (command == HostEvent::EditSelectAll) SelectAll(area);
}

void InputPageChange(CalendarArea& area, const HostParams& call) {
    AreaForm& form = area.form;
    HostFollowPage(area.id);
    form.currentPage = HostEventPage(call);
    // An area with page 0 keeps its bars and is laid out at each change. An area on page 2 loses
    // them on the way to page 3 and returns below without a layout; back on page 2 it takes the
    // new rectangle and is laid out again.
    if (form.page != 0) ScrollBarsDestroyAll(area);
    if (form.page != 0 && form.page != form.currentPage) return;
    area.layout.area = RectFromHost(HostEventRect(call));
    LayoutArea(area);
}

void InputSetScrollBarsAllowed(CalendarArea& area, const HostParams& call) {
    area.scroll.barsAllowed = HostEventIsVisible(call);
    // Allowing the bars again only sets the flag; none is created here.
    if (!area.scroll.barsAllowed) ScrollBarsDestroyAll(area);
}

}  // namespace velto
