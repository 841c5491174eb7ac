// Finding dates in a run of day cells.
#include "views/day_runs.h"

namespace velto {
namespace {

// Finds days in a run by subtracting dates instead of searching, which holds only while its cells
// are consecutive days. CellsBetween cuts the wanted days to the run: in one from the 1st to the
// 7th, a span from the 5th to the 10th gives positions 4 to 6.
DayRun CellsBetween(DayRun run, CalDate from, CalDate to) {
    if (run.empty() || !DateIsSet(from) || !DateIsSet(to)) return {};
    const int64_t first = std::max(DateDaysBetween(run.front().date, from), 0);
    const int64_t last = std::min<int64_t>(DateDaysBetween(run.front().date, to), std::ssize(run) - 1);
    return first <= last ? run.subspan(first, last - first + 1) : DayRun{};
}

}  // namespace

DayRun DayRunOfSpan(DayRun run, const DateTimeSpan& span) {
    return CellsBetween(run, span.startDate, span.endDate);
}

DayCell* DayRunFind(DayRun run, CalDate date) {
    const DayRun found = CellsBetween(run, date, date);
    return found.empty() ? nullptr : &found.front();
}

RectF DayRunBounds(DayRun run) {
    RectF bounds = run.front().rect;
    bounds.right = run.back().rect.right;
    return bounds;
}

DateTimeSpan SpanEndingBeforeMidnight(const DateTimeSpan& span) {
    // A span without length stays as it is, since moving its end back would put it before the
    // start.
    if (span.endSeconds != 0 || span.end <= span.start) return span;
    // One from the 3rd at 22:00 to the 5th at 0:00 ends on the 4th, so it takes no cell on the
    // 5th.
    return SpanMake({span.startDate, span.startSeconds}, {DateAddDays(span.endDate, -1), kLastSecondOfDay});
}

}  // namespace velto
