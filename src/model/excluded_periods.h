// Stretches of time that take no room on a timeline, counted in whole minutes of the displayed range.
#pragma once

#include "core/array.h"
#include "core/date.h"

namespace velto {

// Minutes from the start of the range; the end is not part of the run.
struct HiddenRun {
    int32_t start = 0;
    int32_t end = 0;
    int32_t hiddenEarlier = 0;  // in all the runs before it
};

struct ExcludedPeriods {
    DynArray<DateTimeSpan> periods;  // as the host set them

    // The mask: which minutes of a range are hidden
    DynArray<HiddenRun> runs;  // in order; no two touch
    DateTimeSpan range;
    bool maskDirty = false;
};

// Drops the periods that do not end after they start.
void ExcludedPeriodsSet(ExcludedPeriods& excluded, DynArray<DateTimeSpan> periods);

// Works the hidden minutes out again when the periods or the range have changed.
void ExcludedPeriodsBuildMask(ExcludedPeriods& excluded, const DateTimeSpan& range);

// All in minutes. A day outside the range is shown whole.
int32_t ExcludedPeriodsShownMinutes(const ExcludedPeriods& excluded, CalDate date);
// At the start of the day.
int32_t ExcludedPeriodsHiddenBefore(const ExcludedPeriods& excluded, CalDate date);

// A moment less the hidden time between the start of the range and it, so that the hidden stretches close up.
// One inside a hidden minute lies where that stretch closed up.
int64_t ExcludedPeriodsCloseUp(const ExcludedPeriods& excluded, int64_t moment);
// The moment that closes up to the given one. Where a hidden stretch closed up, the moment after it, so that a
// point there reads the time that follows the stretch.
int64_t ExcludedPeriodsOpenUp(const ExcludedPeriods& excluded, int64_t closedUp);

}  // namespace velto
