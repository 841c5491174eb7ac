// Turning recurrence rules into occurrences.
#pragma once

#include "model/appointment.h"

namespace velto {

// Generates the marked series again for the displayed range, and keeps their selection.
void ApptExpandAllRecurrences(CalendarArea& area);

// Makes the series leave the occurrence out from now on; false for what is no occurrence.
bool RecurAddException(CalendarArea& area, ApptId occurrence);

}  // namespace velto
