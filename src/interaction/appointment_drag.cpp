// The drag of one appointment: its passes, and the method's verdict at the release.
#include "interaction/appointment_drag.h"

#include "interaction/auto_scroll.h"
#include "interaction/drag_span.h"
#include "interaction/dragged.h"
#include "interaction/hit_test.h"
#include "model/scheduling.h"

namespace velto {
namespace {

// Runs one appointment's drag from the press to the verdict. Begin records how things stood, takes
// the snapshot and lifts the appointment; Track then passes each pointer position to
// FollowPointer, which writes the candidate span straight into the appointment and fires the
// Dragging event. Since the appointment changes while it is dragged, DragSettle needs the
// snapshots to undo a refused drag. Handlers may remove the appointment during an event, so
// ApptDrag holds its id, and it is looked up again after each wait.
struct ApptDrag {
    ApptId id = ApptId::None;
    DragOrigin origin;
    int32_t pressUser = 0;
    CursorId cursor = CursorId::Hand;
    PointF pointer;                       // of the last pass
    std::optional<DateTimeSpan> shown{};  // the last candidate; a new appointment has none at first
    bool changed = false;
    SnapshotList snapshots{};
};

ApptDrag Begin(CalendarArea& area, const Press& press, Appointment& appt, DragKind kind) {
    ApptDrag drag{appt.id, DragOriginOf(area, appt, kind, press.point), UserIdAtPoint(area, press.point),
                  DragCursor(area, appt, kind), press.point};
    // With this left empty, the comparison in FollowPointer cannot match, so a new appointment's
    // first moved pass applies its span even if it equals the present one.
    if (!appt.justCreated) drag.shown = appt.span;
    // The snapshot comes before DragLift, which sets the dragging flag and the ghost.
    SnapshotAdd(drag.snapshots, appt);
    DragLift(appt);
    CursorSelect(area.input.cursors, drag.cursor);
    return drag;
}

// These two tell whether they changed the appointment.
bool FollowAllDayBand(const CalendarArea& area, Appointment& appt, HitZone zone) {
    const bool crosses = ViewIsTimeGrid(area.view.kind) && area.view.kind != ViewKind::SplitDays;
    if (!crosses || !area.options.moveAcrossAllDayBand) return false;
    const bool inBand = zone == HitZone::AllDayBand;
    // The exchange stores the new state and compares it with the old one: a timed appointment over
    // the band becomes all-day and answers true, and on the next pass there it answers false.
    return std::exchange(appt.allDay, inBand) != inBand;
}

bool FollowUser(const CalendarArea& area, Appointment& appt, const ApptDrag& drag) {
    if (drag.origin.kind != DragKind::Move || !area.options.moveBetweenUsers) return false;
    const int32_t userId = UserIdAtPoint(area, drag.pointer);
    if (userId == 0 || ApptFindUser(appt, userId)) return false;
    // Each change starts again from the users kept at the lift, so that users passed on the way do
    // not pile up. Pressed at user 1 with users 1 and 2, a drag over user 3 gives 2 and 3, and
    // going on to user 4 gives 2 and 4.
    ApptSetUsers(appt, ApptUserIds(appt.ghost.users));  // without the shapes of back then
    ApptRemoveUser(appt, drag.pressUser);
    ApptAddUser(appt, userId);
    return true;
}

DragLabels LabelsFor(const CalendarArea& area, const Appointment& appt, DragKind kind) {
    const bool hasLabels = ViewIsTimeGrid(area.view.kind) || ViewIsTimeline(area.view.kind);
    if (appt.allDay || !hasLabels || !area.options.dragTimeLabels) return DragLabels::None;
    if (kind == DragKind::Move) return DragLabels::Both;
    return kind == DragKind::StartEdge ? DragLabels::Start : DragLabels::End;
}

// The changed flag is not cleared when the span returns to its old value, so such a drag is still
// reported when it is dropped. Whatever moves along, in a group or through links, is handled with
// the same snapshot list that DragSettle works from.
void ApplySpan(CalendarArea& area, Appointment& appt, ApptDrag& drag, const DateTimeSpan& span) {
    drag.shown = appt.span = span;
    drag.changed = true;
    GroupFollowMove(area, drag.snapshots, appt, drag.origin.kind);
    if (AreaIsGanttLike(area)) LinkReschedule(area, drag.snapshots);
    area.drag.labels = LabelsFor(area, appt, drag.origin.kind);
    AreaRequestRelayout(area);
}

// A refusal only shows in the cursor; the span is judged again at the release.
void Announce(CalendarArea& area, const ApptDrag& drag, const EventValues& values) {
    const CursorId cursor = AreaFireEvent(area, AreaEvent::Dragging, values) != 0 ? CursorId::Forbidden : drag.cursor;
    // The cursor is selected only when it differs from the current one, not on every pass.
    if (cursor != area.input.cursors.current) CursorSelect(area.input.cursors, cursor);
    AreaRequestRedraw(area, RedrawReason::WhileTracking);
}

void FollowPointer(CalendarArea& area, Appointment& appt, ApptDrag& drag, PointF pointer) {
    const HitZone zone = AreaHitZone(area, pointer);
    const bool scrolled = !appt.allDay && DragAutoScroll(area, zone);
    // The new pointer is stored here, before FollowUser reads it. A resting pointer ends the pass
    // unless the view scrolled, because scrolling changes the time beneath it.
    if (std::exchange(drag.pointer, pointer) == pointer && !scrolled) return;

    // This must come before the candidate span is computed, which depends on whether the
    // appointment is all-day by now.
    const bool crossedBand = FollowAllDayBand(area, appt, zone);
    const bool changedUser = FollowUser(area, appt, drag);
    const auto span = DragCandidateSpan(area, appt, drag.origin, pointer).value_or(appt.span);
    if (span == drag.shown && !scrolled && !crossedBand && !changedUser && area.view.kind != ViewKind::Month) return;
    ApplySpan(area, appt, drag, span);
    // The event goes last, as its handler may remove the appointment and leave the reference
    // dangling.
    Announce(area, drag, EventAbout(appt));
}

// Tells whether the appointment was dropped, and is still there.
bool Track(CalendarArea& area, const Press& press, ApptDrag& drag) {
    const bool released = TrackPointer(area, press, Follow::EveryPass, [&](PointF pointer) {
        Appointment* appt = ApptFindById(area, drag.id);
        if (appt) FollowPointer(area, *appt, drag, pointer);
        return appt != nullptr;
    });
    area.drag.labels = DragLabels::None;
    area.marks.redraw = true;
    // The ghost and the flags are cleared however the tracking ended, and before the method is
    // asked for its verdict.
    DragPutDown(area, drag.id);
    return released && ApptFindById(area, drag.id);
}

// 0 or less refuses it.
int32_t AskForKey(CalendarArea& area, const ApptDrag& drag) {
    // The appointment must still exist, as the lookup is dereferenced unchecked. The caller
    // ensures this by asking only after Track has answered true.
    EventValues values = EventAbout(*ApptFindById(area, drag.id));
    values.second = drag.pressUser;
    return AreaFireEvent(area, AreaEvent::Created, values);
}

}  // namespace

void DragMoveResizeAppt(CalendarArea& area, const Press& press, Appointment& appt, DragKind kind) {
    ApptDrag drag = Begin(area, press, appt, kind);
    const bool dropped = Track(area, press, drag);
    // Announce may have left the forbidden cursor showing.
    if (kind == DragKind::Move) CursorSelect(area.input.cursors, drag.cursor);
    // Without an applied pass there is nothing to report or restore, so a plain click fires
    // neither Moved nor Resized.
    if (!drag.changed) return;
    const AreaEvent event = kind == DragKind::Move ? AreaEvent::Moved : AreaEvent::Resized;
    const auto notify = [&] { return SnapshotNotify(area, drag.snapshots, event); };
    // When the drag was cut short or the appointment is gone, the method is not asked, and the
    // snapshots are restored.
    DragSettle(area, drag.snapshots, dropped && DragReport(area, drag.snapshots, notify));
}

void DragSizeNewAppt(CalendarArea& area, const Press& press, Appointment& appt) {
    // Begin reads this flag, so it has to be set first; DragPutDown clears it at the end of Track.
    appt.justCreated = true;
    ApptDrag drag = Begin(area, press, appt, DragKind::EndEdge);
    const int32_t key = Track(area, press, drag) ? AskForKey(area, drag) : 0;
    // Settling comes before the removal, while the refused appointment can still be in the area.
    DragSettle(area, drag.snapshots, key > 0);
    if (key <= 0) {
        ApptRemove(area, drag.id);
    } else if (Appointment* created = ApptFindById(area, drag.id)) {
        ApptSetKey(area, *created, key);
        // The last candidate is written once more after the Created handler has run. If no pass
        // applied one, the span from the press stands.
        created->span = drag.shown.value_or(drag.origin.span);
        AreaRequestRelayout(area);
    }
}

}  // namespace velto
