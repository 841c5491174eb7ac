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

// The selection moves as one: as far as the task that first meets the end of the days on display lets it.
int64_t HeldShift(const CalendarArea& area, const SelectionDrag& drag, int64_t seconds) {
    int64_t least = std::numeric_limits<int64_t>::min();
    int64_t most = std::numeric_limits<int64_t>::max();
    for (const AppointmentSnapshot& before : drag.tasks()) {
        const DragHold hold = DragHoldInDays(area, before.span, before.allDay);
        least = std::max(least, int64_t{hold.earliestStart} - before.span.start);
        if (hold.latestEnd != 0) most = std::min(most, int64_t{hold.latestEnd} - before.span.end);
    }
    return std::clamp(seconds, std::min(least, int64_t{0}), std::max(most, int64_t{0}));
}

// An all-day task moves by whole days: to the last whole one that the hold lets it go.
int64_t WholeDays(int64_t seconds, int64_t held) {
    return held == seconds ? seconds : held / kSecondsPerDay * kSecondsPerDay;
}

void ShiftTasks(CalendarArea& area, SelectionDrag& drag, PointF pointer) {
    pointer = DragPointInContent(area, pointer);
    const int64_t days = DragDaysTo(area, drag.pressed.date, pointer);
    const int64_t seconds = HeldShift(area, drag, SecondsMoved(area, drag, pointer));
    const int64_t wholeDays = WholeDays(days, HeldShift(area, drag, days));
    for (const AppointmentSnapshot& before : drag.tasks()) {
        Appointment* task = ApptFindById(area, before.id);
        if (!task) continue;
        const int64_t start =
            task->allDay ? before.span.start + wholeDays : DragSnap(area, before.span.start + seconds);
        const DragHold hold = DragHoldInDays(area, before.span, task->allDay);
        task->span = DragSpanHeld(DragSpanMovedTo(before.span, start), hold, DragKind::Move);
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
    const auto notify = [&] { return IsAccepted(area, drag); };
    if (drag.moved) DragSettle(area, drag.changes, released && DragReport(area, drag.changes, notify));
}

}  // namespace velto
