// The hidden minutes of a timeline, as sorted runs with running totals.
#include "model/excluded_periods.h"

#include <limits>

#include "core/numbers.h"

namespace velto {
namespace {

// Counted from the start of the range, rounded up, and held within the range.
int32_t MinuteAt(const DateTimeSpan& range, int64_t moment) {
    // The range's end is its last second, so the limit lies one second later: a range of one whole
    // day reaches minute 1440. The sum is made in 64 bits so that it cannot overflow.
    const int64_t inRange = std::max<int64_t>(std::min(moment, int64_t{range.end} + 1), range.start);
    // A moment 61 seconds after the start gives minute 2, so a minute that a period enters part
    // way stays shown.
    return static_cast<int32_t>(CeilDivide(inRange - range.start, kSecondsPerMinute));
}

struct MinuteStretch {
    int32_t start;
    int32_t end;
};

MinuteStretch MinutesOfDay(const DateTimeSpan& range, CalDate date) {
    const int64_t midnight = DateToSeconds(date, 0);
    // The day's last second rounds up to the next midnight, which makes a full day 1440 minutes
    // long. A day that the range cuts off is shorter.
    return {MinuteAt(range, midnight), MinuteAt(range, midnight + kLastSecondOfDay)};
}

// The last run that starts at or before the minute, or null.
const HiddenRun* RunStartedBy(const ExcludedPeriods& excluded, int32_t minute) {
    // Finds the first run that starts after the minute; the one before it is the answer. This
    // needs the runs sorted by start.
    const HiddenRun* next = std::ranges::upper_bound(excluded.runs, minute, {}, &HiddenRun::start);
    return next == excluded.runs.begin() ? nullptr : next - 1;
}

int32_t HiddenBeforeMinute(const ExcludedPeriods& excluded, int32_t minute) {
    const HiddenRun* run = RunStartedBy(excluded, minute);
    // With a run from 60 to 120 and none before it, minute 90 has 30 hidden minutes before it and
    // minute 200 has 60.
    return run ? run->hiddenEarlier + std::min(minute, run->end) - run->start : 0;
}

int32_t ShownIn(const ExcludedPeriods& excluded, MinuteStretch minutes) {
    const int32_t hidden = HiddenBeforeMinute(excluded, minutes.end) - HiddenBeforeMinute(excluded, minutes.start);
    return minutes.end - minutes.start - hidden;
}

// Stretches must come in the order of their starts.
void Hide(ExcludedPeriods& excluded, MinuteStretch minutes) {
    HiddenRun* last = ArrayAt(excluded.runs, excluded.runs.count);
    // Stretches that merely touch are joined too, which keeps a shown minute between any two runs.
    // ExcludedPeriodsOpenUp depends on that.
    if (last && minutes.start <= last->end) {
        last->end = std::max(last->end, minutes.end);
    } else if (minutes.start < minutes.end) {
        // The total is worked out before the run is added. After a run from 60 to 120, one from
        // 200 to 230 gets 60. Periods wholly outside the range have shrunk to nothing and add no
        // run.
        ArrayAppend(excluded.runs, {minutes.start, minutes.end, HiddenBeforeMinute(excluded, minutes.start)});
    }
}

}  // namespace

void ExcludedPeriodsSet(ExcludedPeriods& excluded, DynArray<DateTimeSpan> periods) {
    ArrayRemoveIf(periods, [](const DateTimeSpan& period) { return period.end <= period.start; });
    excluded.periods = std::move(periods);
    // The range may stay the same, so the flag is what makes the next ExcludedPeriodsBuildMask do
    // its work.
    excluded.maskDirty = true;
}

void ExcludedPeriodsBuildMask(ExcludedPeriods& excluded, const DateTimeSpan& range) {
    if (!excluded.maskDirty && range == excluded.range) return;
    excluded.maskDirty = false;
    excluded.range = range;
    // Hide extends the last run it finds, so the old runs must be gone first.
    ArrayClear(excluded.runs);

    // Sorts a copy, as Hide needs the order of starts while `periods` keeps the host's order.
    DynArray<DateTimeSpan> sorted = excluded.periods;
    std::ranges::sort(sorted, {}, &DateTimeSpan::start);
    for (const DateTimeSpan& period : sorted) {
        Hide(excluded, {MinuteAt(range, period.start), MinuteAt(range, period.end)});
    }
}

int32_t ExcludedPeriodsShownMinutes(const ExcludedPeriods& excluded, CalDate date) {
    const DateTimeSpan& range = excluded.range;
    const DateTimeSpan day = SpanOfDays(date, date);
    // A start of 0, in the range or the day, counts as not covered, and the day is then shown
    // whole.
    const bool covered = range.start != 0 && day.start != 0 && day.start < range.end && range.start < day.end;
    return covered ? ShownIn(excluded, MinutesOfDay(range, date)) : kMinutesPerDay;
}

int32_t ExcludedPeriodsHiddenBefore(const ExcludedPeriods& excluded, CalDate date) {
    const MinuteStretch day = MinutesOfDay(excluded.range, date);
    const HiddenRun* run = RunStartedBy(excluded, day.start);
    // For a day that starts at minute 1440, a run from 1400 to 1500 hides its first 60 minutes. A
    // run that ended earlier gives 0, and one that outlasts the day gives the day's whole length.
    return run ? std::clamp(run->end, day.start, day.end) - day.start : 0;
}

// Periods that were just removed leave their runs until the next pass covers the range again.
int64_t ExcludedPeriodsCloseUp(const ExcludedPeriods& excluded, int64_t moment) {
    const int64_t sinceStart = moment - excluded.range.start;
    if (excluded.periods.empty() || sinceStart <= 0) return moment;
    // Held to what 32 bits can carry before the casts below.
    const int64_t minute = std::min<int64_t>(sinceStart / kSecondsPerMinute, std::numeric_limits<int32_t>::max());
    int64_t hidden = int64_t{HiddenBeforeMinute(excluded, static_cast<int32_t>(minute))} * kSecondsPerMinute;
    const HiddenRun* run = RunStartedBy(excluded, static_cast<int32_t>(minute));
    // Drops the seconds within a hidden minute as well. With a run from minute 60 to 120, a moment
    // 90 minutes and 30 seconds after the start loses 30 minutes and 30 seconds, and lands on
    // minute 60.
    if (run && minute < run->end) hidden += sinceStart - minute * kSecondsPerMinute;
    return moment - hidden;
}

int64_t ExcludedPeriodsOpenUp(const ExcludedPeriods& excluded, int64_t closedUp) {
    const int64_t sinceStart = closedUp - excluded.range.start;
    // The start itself goes on, unlike in ExcludedPeriodsCloseUp, because a run that begins there
    // closes up at 0 and must be opened.
    if (excluded.periods.empty() || sinceStart < 0) return closedUp;
    // Where each run closes up, in shown seconds since the start: it grows from run to run, as runs never touch.
    const auto closesAt = [](const HiddenRun& run) {
        return int64_t{run.start - run.hiddenEarlier} * kSecondsPerMinute;
    };
    // A run that closes up exactly at the given moment counts as passed, which leads to the time
    // after the stretch.
    const HiddenRun* next = std::ranges::upper_bound(excluded.runs, sinceStart, {}, closesAt);
    if (next == excluded.runs.begin()) return closedUp;
    const HiddenRun& run = next[-1];
    // Adds all that is hidden up to the end of this run. With runs from 60 to 120 and 200 to 230,
    // the second closes up at 140, so minute 150 opens to 150 + 60 + 30 = 240.
    return closedUp + int64_t{run.hiddenEarlier + run.end - run.start} * kSecondsPerMinute;
}

}  // namespace velto
