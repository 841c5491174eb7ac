// Turning recurrence rules into occurrences.
#pragma once

#include "model/appointment.h"

namespace velto {

constexpr int32_t kMostOccurrencesPerSeries = 100000;
// What the occurrences of one area may take together. Beyond it, the longest series are cut short.
constexpr int64_t kMostOccurrenceBytes = 400 << 20;

// Generates the marked series again for the displayed range, or all series when that range has changed, and
// keeps their selection. A series waits while one of its occurrences is being dragged.
void ApptExpandAllRecurrences(CalendarArea& area);

// Makes the series leave the occurrence out from now on; false for what is no occurrence.
bool RecurAddException(CalendarArea& area, ApptId occurrence);

}  // namespace velto
