// Groups of appointments. Ids only grow, so the area's list is sorted by id.
#include "model/groups.h"

#include "model/area.h"

namespace velto {
namespace {

template <class Groups>
auto* FindSorted(Groups& groups, int32_t id) {
    // The binary search needs ascending ids; a miss lands on the next greater id or the end, hence
    // the second test.
    auto* found = std::ranges::lower_bound(groups, id, {}, &AppointmentGroup::id);
    return found != groups.end() && found->id == id ? found : nullptr;
}

// An edge takes along only the members that lie beyond it.
bool Follows(const DateTimeSpan& member, const DateTimeSpan& dragged, DragKind kind) {
    // Strict, so with a start edge pressed at 10:00 a member starting at 9:00 follows and one
    // starting at 10:00 stays.
    if (kind == DragKind::StartEdge) return member.start < dragged.start;
    return kind == DragKind::Move || member.end > dragged.end;
}

}  // namespace

AppointmentGroup* GroupFind(CalendarArea& area, int32_t id) {
    return FindSorted(area.groups, id);
}

const AppointmentGroup* GroupFind(const CalendarArea& area, int32_t id) {
    return FindSorted(area.groups, id);
}

int32_t GroupAdd(CalendarArea& area, std::span<Appointment* const> members) {
    const int32_t id = ++area.lastGroupId;
    ArrayAppend(area.groups, {id});
    // A group that loses its last member this way keeps its entry in the list.
    for (Appointment* member : members) member->groupId = id;
    AreaRequestRelayout(area);
    return id;
}

void GroupRemove(CalendarArea& area, int32_t id) {
    // With kEveryGroup this also matches ungrouped appointments, whose id of 0 is merely written
    // again.
    const auto goes = [id](int32_t groupId) { return id == kEveryGroup || groupId == id; };
    ArrayRemoveIf(area.groups, [&](const AppointmentGroup& group) { return goes(group.id); });
    for (Appointment* appt : area.appointments.all()) {
        if (goes(appt->groupId)) appt->groupId = 0;
    }
    AreaRequestRelayout(area);
}

void GroupComputeSpans(CalendarArea& area) {
    if (area.groups.empty()) return;
    // Spans are rebuilt from empty, as widening alone could never shrink them; a group without
    // members stays empty.
    for (AppointmentGroup& group : area.groups) group.span = {};
    for (const Appointment* appt : area.appointments.all()) {
        if (AppointmentGroup* group = GroupFind(area, appt->groupId)) SpanWiden(group->span, appt->span);
    }
}

void GroupFollowMove(CalendarArea& area, SnapshotList& snapshots, const Appointment& dragged, DragKind kind) {
    const AppointmentGroup* group = GroupFind(area, dragged.groupId);
    if (!group || !group->follow) return;
    // Copied, because the loop below adds to the same list.
    const DateTimeSpan pressed = SnapshotAdd(snapshots, dragged).span;
    const int64_t shift = kind == DragKind::EndEdge ? int64_t{dragged.span.end} - pressed.end
                                                    : int64_t{dragged.span.start} - pressed.start;
    for (Appointment* member : area.appointments.all()) {
        if (member->groupId != group->id || member == &dragged) continue;
        const DateTimeSpan& recorded = SnapshotAdd(snapshots, *member).span;
        // Both the test and the shift start from recorded spans, so repeated calls don't add up:
        // at 30 and then 60 minutes of drag, a member ends 60 minutes away, not 90. Even an edge
        // drag moves the whole member, keeping its length.
        if (Follows(recorded, pressed, kind)) member->span = SpanShifted(recorded, shift);
    }
    AreaRequestRelayout(area);
}

}  // namespace velto
