// What appointments were before a drag or a rescheduling, so that the change can be reported and undone.
#pragma once

#include <functional>
#include <unordered_map>

#include "model/appointment.h"
#include "model/area_events.h"

namespace velto {

struct AppointmentSnapshot {
    ApptId id = ApptId::None;
    DateTimeSpan span;
    int32_t progress = 0;
    bool allDay = false;
    DynArray<AppointmentUserEntry> users;
    DynArray<Timestamp> exceptions;  // of a series; empty for what is none
};

struct SnapshotList {
    DynArray<AppointmentSnapshot> items;
    std::unordered_map<ApptId, int32_t> positions;
};

// Call before changing an appointment. Keeps the snapshot that it already has; the result is valid until
// the next call.
const AppointmentSnapshot& SnapshotAdd(SnapshotList& list, const Appointment& appt);
// Sorts the snapshots from the index on by the rank of their appointments, keeping the order of equal ones.
void SnapshotReorder(SnapshotList& list, int32_t first, const std::function<int32_t(ApptId)>& rankOf);
// Also the exceptions of a series that SnapshotMoveSeriesExceptions has moved, unless a method has set them since.
void SnapshotRestore(CalendarArea& area, const SnapshotList& list);
// Re-entrant: sends the event for each appointment that changed, and stops with false at the first refusal.
bool SnapshotNotify(CalendarArea& area, const SnapshotList& list, AreaEvent event);
enum class SnapshotFilter { Changed, All };
bool SnapshotNotifyEach(CalendarArea& area, std::span<const AppointmentSnapshot> snapshots, AreaEvent event,
                        SnapshotFilter filter);
void SnapshotMarkForExpansion(CalendarArea& area, const SnapshotList& list);
// A series whose start has moved takes the occurrences it leaves out along: each stays on the instance of the same
// number, so that those that were cancelled, and those that a method has moved by leaving them out, stay so. Exceptions
// that a method has set since the snapshot stay as it set them; restoring the snapshot puts back those that were moved
// along.
void SnapshotMoveSeriesExceptions(CalendarArea& area, const SnapshotList& list);

}  // namespace velto
