// Which drag a press among the appointments starts, and the events around it.
#include "interaction/content_press.h"

#include "interaction/appointment_drag.h"
#include "interaction/create_drag.h"
#include "interaction/dragged.h"
#include "interaction/hit_test.h"
#include "interaction/layout_drags.h"
#include "interaction/link_drag.h"
#include "interaction/selection.h"
#include "interaction/selection_drags.h"

namespace velto {
namespace {

// Routes a press to a link, to a Gantt bar or row, or to the grid of the other views, runs the
// drag that it starts, and closes with a click event. Handlers run at several points and may
// remove appointments, so the functions carry an ApptId across events and look the appointment up
// again. The grid reports the click on an appointment after its drag, the Gantt chart before it.
void ReportApptClick(CalendarArea& area, const Appointment& appt) {
    const AreaEvent event = ClickEvent(area, AreaEvent::AppointmentClick, AreaEvent::AppointmentDoubleClick);
    AreaFireEvent(area, event, EventAbout(appt));
}

// Answers the appointment, found again, when it may be dragged.
Appointment* AskToDrag(CalendarArea& area, const Press& press, ApptId id, DragKind kind) {
    const Appointment* appt = ApptFindById(area, id);
    if (!appt) return nullptr;
    const AreaEvent event = kind == DragKind::Move ? AreaEvent::BeforeMove : AreaEvent::BeforeResize;
    // An answer of 0 allows the drag. The press is checked after the event, since the button may
    // have been released while the handler ran.
    const bool allowed = AreaFireEvent(area, event, EventAbout(*appt)) == 0 && PressStillHolds(area, press);
    return allowed ? ApptFindById(area, id) : nullptr;
}

// The Gantt chart keeps its tasks selected beside a link.
void PressLink(CalendarArea& area, const Press& press, int32_t linkId) {
    AreaChange(area, area.input.selectedLink, linkId);
    if (press.view != ViewKind::Gantt) SelectNothing(area);
    const AreaEvent event = ClickEvent(area, AreaEvent::LinkClick, AreaEvent::LinkDoubleClick);
    AreaFireEvent(area, event, {.value = linkId, .second = UserIdAtPoint(area, press.point)});
}

// ---- Every view but the Gantt chart ----

ApptId PressAppointment(CalendarArea& area, const Press& press, Appointment& pressed) {
    const ApptId id = pressed.id;
    // The kind is taken from where the press lies on the appointment, before the selection changes
    // and before any handler runs.
    const DragKind kind = ApptDragKindAt(pressed, press.point);
    SelectByClick(area, &pressed);
    Appointment* appt = ApptIsEditable(area, pressed) ? AskToDrag(area, press, id, kind) : nullptr;
    // An armed link takes the place of moving or resizing.
    if (appt && LinkIsArmed(area)) {
        DragCreateLink(area, press);
    } else if (appt) {
        DragMoveResizeAppt(area, press, *appt, kind);
    }
    // The id is returned even if the appointment has been removed meanwhile, so the caller has to
    // look it up.
    return id;
}

// Answers the appointment that was pressed or drawn. Shift draws a new one even over others.
ApptId PressGrid(CalendarArea& area, const Press& press, bool inBand) {
    if (!KeyShiftIsDown()) {
        // The scroller of a month cell is tried before the appointments, so it wins where both lie
        // under the point.
        if (DayCell* cell = MonthScrollerAtPoint(area, press.point)) {
            DragCellScroller(area, press, *cell);
            return ApptId::None;
        }
        if (Appointment* appt = ApptAtPoint(area, press.point)) return PressAppointment(area, press, *appt);
    }
    const ApptId created = DragCreateAppt(area, press, inBand);
    // A press that created nothing, such as a plain click on empty space, clears the selection.
    if (created == ApptId::None) SelectNothing(area);
    return created;
}

// Answers the key of the appointment that was clicked, or 0.
int32_t InputMouseDownGrid(CalendarArea& area, const Press& press, bool inBand) {
    const Appointment* appt = ApptFindById(area, PressGrid(area, press, inBand));
    // The key is read before the click is reported, because that handler may remove the
    // appointment while the closing click event still needs the key.
    const int32_t key = ApptKeyOrZero(appt);
    if (appt) ReportApptClick(area, *appt);
    return key;
}

// ---- The Gantt chart ----

// A press on a selected bar keeps the selection, so that all of it can be dragged.
void SelectTaskRow(CalendarArea& area, Appointment* task, bool onBar) {
    const bool multiple = area.input.selectionMode == SelectionMode::Multiple;
    // With three bars selected in multiple mode, pressing one of them keeps all three. With
    // Control held, or beside the bar in its row, the press goes through the ordinary click
    // selection.
    const bool keeps = multiple && onBar && task && task->selected && !KeyControlIsDown();
    if (!keeps) SelectByClick(area, task);
}

void DragBar(CalendarArea& area, const Press& press, ApptId id, DragKind kind) {
    const bool drawsLink = LinkIsArmed(area);
    if (drawsLink) DragCreateLink(area, press);
    Appointment* task = AskToDrag(area, press, id, kind);
    if (drawsLink || !task || ApptIsSummary(*task)) return;
    // A move takes the whole selection along, while a resize changes only the pressed bar.
    if (kind == DragKind::Move) return DragMoveSelection(area, press);
    DragMoveResizeAppt(area, press, *task, kind);
}

void InputMouseDownGantt(CalendarArea& area, const Press& press) {
    const Appointment* bar = ApptAtPoint(area, press.point);
    SelectTaskRow(area, TaskRowApptAtPoint(area, press.point), bar != nullptr);
    if (!bar) return DragMarquee(area, press);

    const ApptId id = bar->id;
    const DragKind kind = ApptDragKindAt(*bar, press.point);
    ReportApptClick(area, *bar);
    // The click handler may have removed the task, so the old pointer must not be used past this
    // point.
    bar = ApptFindById(area, id);
    if (bar && ApptIsEditable(area, *bar) && PressStillHolds(area, press)) DragBar(area, press, id, kind);
}

}  // namespace

void InputMouseDownContent(CalendarArea& area, const Press& press, bool inBand) {
    // A range left from an earlier press would limit this one. Handlers can set a new range during
    // the press, which the creating and dragging code then reads.
    area.input.editRange = {};
    AreaChange(area, area.input.selectedLink, 0);
    int32_t key = 0;
    // Links are looked for first, so a link wins over a bar under the same point.
    if (const TaskLink* link = AreaIsGanttLike(area) ? LinkAtPoint(area, press.point) : nullptr) {
        PressLink(area, press, link->id);
    } else if (press.view == ViewKind::Gantt) {
        InputMouseDownGantt(area, press);
    } else {
        key = InputMouseDownGrid(area, press, inBand);
    }
    const AreaEvent event = ClickEvent(area, AreaEvent::Click, AreaEvent::DoubleClick);
    // The point is read anew because a drag may have moved the pointer far from the press.
    area.input.clickPoint = InputUpdateMousePoint(area);  // where it was released
    AreaFireEvent(area, event, EventAtPoint(area, area.input.clickPoint, key));
    area.marks.redraw |= press.view == ViewKind::Gantt;
}

}  // namespace velto
