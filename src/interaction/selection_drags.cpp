// The rubber band, and moving the selection.
#include "interaction/selection_drags.h"

#include "interaction/dragged.h"
#include "model/scheduling.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

struct SelectionDrag {
    DateTime pressed;        // the time under the press
    SnapshotList changes{};  // the dragged tasks, then those that have followed them
    size_t taskCount = 0;
    bool moved = false;

    std::span<const AppointmentSnapshot> tasks() const { return std::span(changes.items).first(taskCount); }
    std::span<const AppointmentSnapshot> followers() const { return std::span(changes.items).subspan(taskCount); }
};

RectF RectBetween(PointF a, PointF b) {
    return {std::min(a.y, b.y), std::min(a.x, b.x), std::max(a.x, b.x), std::max(a.y, b.y)};
}

SelectionDrag LiftSelection(CalendarArea& area, const Press& press) {
    SelectionDrag drag{LayoutPointToDateTime(area, press.point)};
    for (Appointment* task : area.appointments.all()) {
        if (!task->selected || !ApptIsEditable(area, *task)) continue;
        SnapshotAdd(drag.changes, *task);
        DragLift(*task);
        ++drag.taskCount;
    }
    return drag;
}

// From the time under the press to the time under the pointer, as one task's move goes: so the tasks land where
// the pointer shows, also past the stretches of time that the timeline leaves out.
int64_t SecondsMoved(const CalendarArea& area, const SelectionDrag& drag, PointF pointer) {
    const DateTime moment = LayoutPointToDateTime(area, pointer);
    if (!DateIsSet(moment.date) || !DateIsSet(drag.pressed.date)) return 0;
    return int64_t{DateToSeconds(moment.date, moment.seconds)} - DateToSeconds(drag.pressed.date, drag.pressed.seconds);
}

void ShiftTasks(CalendarArea& area, SelectionDrag& drag, PointF pointer) {
    pointer = DragPointInContent(area, pointer);
    const int64_t days = DragDaysTo(area, drag.pressed.date, pointer);
    const int64_t seconds = SecondsMoved(area, drag, pointer);
    for (const AppointmentSnapshot& before : drag.tasks()) {
        Appointment* task = ApptFindById(area, before.id);
        if (!task) continue;
        const int64_t start = task->allDay ? before.span.start + days : DragSnap(area, before.span.start + seconds);
        task->span = DragSpanMovedTo(before.span, start);
    }
    LinkReschedule(area, drag.changes);
    AreaRequestRelayout(area);
    drag.moved = true;
}

// First the tasks that have followed, where they changed; then the dragged ones, changed or not.
bool IsAccepted(CalendarArea& area, const SelectionDrag& drag) {
    return SnapshotNotifyEach(area, drag.followers(), AreaEvent::Moved, SnapshotFilter::Changed) &&
           SnapshotNotifyEach(area, drag.tasks(), AreaEvent::Moved, SnapshotFilter::All);
}

}  // namespace

void DragMarquee(CalendarArea& area, const Press& press) {
    TrackAndRedraw(area, press, Follow::Movement, [&](PointF pointer) {
        area.drag.marquee = RectBetween(press.point, pointer);
        ApptSelectInRect(area, *area.drag.marquee);
        return true;
    });
    area.drag.marquee.reset();
}

void DragMoveSelection(CalendarArea& area, const Press& press) {
    SelectionDrag drag = LiftSelection(area, press);
    CursorSelect(area.input.cursors, CursorId::Hand);
    area.drag.labels = DragLabels::Both;
    const bool released = TrackAndRedraw(area, press, Follow::Movement, [&](PointF pointer) {
        ShiftTasks(area, drag, pointer);
        return true;
    });
    area.drag.labels = DragLabels::None;
    for (const AppointmentSnapshot& task : drag.tasks()) DragPutDown(area, task.id);
    if (drag.moved) DragSettle(area, drag.changes, released && IsAccepted(area, drag));
}

}  // namespace velto
