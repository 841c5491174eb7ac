// Stretches of time that take no room on a timeline, counted in whole minutes of the displayed range.
#pragma once

#include "core/array.h"
#include "core/date.h"

namespace velto {

struct ExcludedPeriods {
    DynArray<DateTimeSpan> periods;  // as the host set them
};

// Works the hidden minutes out again when the periods or the range have changed.
void ExcludedPeriodsBuildMask(ExcludedPeriods& excluded, const DateTimeSpan& range);

// All in minutes.
int32_t ExcludedPeriodsShownMinutes(const ExcludedPeriods& excluded, CalDate date);
int32_t ExcludedPeriodsShownInRange(const ExcludedPeriods& excluded);
// At the start of the day.
int32_t ExcludedPeriodsHiddenBefore(const ExcludedPeriods& excluded, CalDate date);
// From the start of the range.
int32_t ExcludedPeriodsHiddenUntil(const ExcludedPeriods& excluded, Timestamp moment);

}  // namespace velto
