// Groups: appointments that share a lane and may follow each other in a drag.
#pragma once

#include <span>

#include "model/snapshots.h"

namespace velto {

struct AppointmentGroup {
    int32_t id = 0;
    DateTimeSpan span{};  // of all members, as of the last GroupComputeSpans
    bool follow = false;
};

enum class DragKind { Move = 0, StartEdge = 1, EndEdge = 2 };

constexpr int32_t kEveryGroup = 0;

AppointmentGroup* GroupFind(CalendarArea& area, int32_t id);
const AppointmentGroup* GroupFind(const CalendarArea& area, int32_t id);
// Returns the new id. The members leave the groups that they were in.
int32_t GroupAdd(CalendarArea& area, std::span<Appointment* const> members);
void GroupRemove(CalendarArea& area, int32_t id);

// For all groups, in one pass over the appointments.
void GroupComputeSpans(CalendarArea& area);
// Shifts the other members by as much as the dragged one has moved since its snapshot.
void GroupFollowMove(CalendarArea& area, SnapshotList& snapshots, const Appointment& dragged, DragKind kind);

}  // namespace velto
