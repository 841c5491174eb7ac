// Runs of day cells: the cells of consecutive days, in which a date is found by arithmetic.
#pragma once

#include <span>

#include "model/layout_state.h"

namespace velto {

using DayRun = std::span<DayCell>;

// The cells of the span's days; empty when it has none there, or ends before it starts.
DayRun DayRunOfSpan(DayRun run, const DateTimeSpan& span);
// Null for a date outside the run.
DayCell* DayRunFind(DayRun run, CalDate date);
// Around all its cells; the run must not be empty.
RectF DayRunBounds(DayRun run);

// An end at midnight counts as the last second of the day before.
DateTimeSpan SpanEndingBeforeMidnight(const DateTimeSpan& span);

}  // namespace velto
