// The appointments that a pass may draw, so that its cost follows what is shown and not what is stored.
//
// The lists hold the visible ones that meet the displayed range; in the Gantt chart, every visible one. They are
// made again only after a change, and are valid during a pass. `area.layout.drawIndex` has them in drawing order.
#pragma once

#include <span>

#include "model/area.h"

namespace velto {

// Sets every appointment's visible flag and makes the list in list order.
void ViewCollectShown(CalendarArea& area);
// Makes the users' lists, once the draw index stands.
void ViewCollectShownByUser(CalendarArea& area);
// Whether the lists hold it.
bool ViewListsAppointment(const CalendarArea& area, const Appointment& appt);

std::span<Appointment* const> ViewAppointmentsInListOrder(const CalendarArea& area);
// In the views that have users; in list order on rows, in drawing order in columns.
std::span<Appointment* const> ViewAppointmentsOfUser(const CalendarArea& area, int32_t userId);

// Whether it meets the visible range, and is not wholly on weekdays that the month grid hides.
bool ViewShowsAppointment(const CalendarArea& area, const Appointment& appt);

// The shape to fill while drawing an appointment for a user, or for none (0). The next pass clears
// the shapes and bounds of exactly the appointments that were asked for here.
AppointmentShape& ViewShapeToDraw(CalendarArea& area, Appointment& appt, int32_t userId);
void ViewClearDrawnShapes(CalendarArea& area);

}  // namespace velto
