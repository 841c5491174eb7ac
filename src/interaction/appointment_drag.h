// Moving, resizing and drawing one appointment. Both are re-entrant, and may end with the appointment gone.
#pragma once

#include "interaction/tracking.h"

namespace velto {

// A refusal, or a drag that the host cuts short, puts back everything that the drag has touched.
void DragMoveResizeAppt(CalendarArea& area, const Press& press, Appointment& appt, DragKind kind);

// Drags the end of an appointment that this press has added. It stays only if the method gives it a key.
void DragSizeNewAppt(CalendarArea& area, const Press& press, Appointment& appt);

}  // namespace velto
