// Keeping a plan consistent: parents span their children, and successors move until their links hold.
// Whatever changes is recorded in the caller's snapshots first.
#pragma once

#include "model/snapshots.h"

namespace velto {

// How early its links let a task be dragged; 0 for no limit.
struct LinkBounds {
    Timestamp earliestStart = 0;  // when it is moved whole
    Timestamp startLimit = 0;
    Timestamp endLimit = 0;
};

// Tasks only ever move later. A link that would close a cycle is left out.
void LinkReschedule(CalendarArea& area, SnapshotList& changes);

// From the links into the task and into its ancestors.
LinkBounds LinkComputeBounds(const CalendarArea& area, const Appointment& appt);

}  // namespace velto
