// Selecting by clicks, and what the edit menu and the keys do to the selection.
#pragma once

#include "model/area.h"

namespace velto {

// These mark the area for redrawing when they change something.
void SelectNothing(CalendarArea& area);
// As far as the selection mode allows.
void SelectOnly(CalendarArea& area, Appointment& appt);
// With Control it joins or leaves a multiple selection. Null clears the selection.
void SelectByClick(CalendarArea& area, Appointment* appt);

void SelectAll(CalendarArea& area);
// Re-entrant: the selected link where links are shown, else the selected appointments. The method may keep each.
void AreaDeleteSelection(CalendarArea& area);

}  // namespace velto
