// Keeping what a series leaves out on the instances that it named.
#include "model/series_exceptions.h"

#include <optional>

#include "core/numbers.h"
#include "model/series.h"

namespace velto {
namespace {

// 0 for the first instance; none where the series has no instance that starts then.
std::optional<int32_t> NumberStartingAt(const RecurrenceRule& stepping, const DateTimeSpan& first, Timestamp start) {
    if (start == first.start) return 0;
    if (start == 0) return std::nullopt;
    // Without length, the only repetition that reaches into the second from the start is the one that starts there.
    const DateTimeSpan point = SpanMake({first.startDate, first.startSeconds}, {first.startDate, first.startSeconds});
    const DateTimeSpan second = SpanFromTimes(start, Saturate<Timestamp>(int64_t{start} + 1));
    const DynArray<Repetition> found = SeriesListRepetitions(stepping, point, second, 1);
    if (found.empty() || found[0].span.start != start) return std::nullopt;
    return found[0].number;
}

std::optional<Timestamp> StartOfNumber(const RecurrenceRule& stepping, const DateTimeSpan& first, int32_t number) {
    if (number == 0) return first.start;
    const std::optional<DateTimeSpan> repetition = SeriesFindRepetition(stepping, first, number);
    if (!repetition || repetition->start == 0) return std::nullopt;
    return repetition->start;
}

}  // namespace

DynArray<Timestamp> SeriesExceptionsMoved(const RecurrenceRule& rule, DynArray<Timestamp> exceptions,
                                          const DateTimeSpan& from, const DateTimeSpan& to) {
    if (from.start == to.start || exceptions.empty()) return exceptions;
    // An instance left out is found like any other. Those past the series' end keep their numbers too, so that they
    // leave out no other instance, and moving the series back finds them again.
    RecurrenceRule stepping = rule;
    stepping.exceptions = {};
    stepping.until = {};
    stepping.count = 0;
    for (Timestamp& start : exceptions) {
        const std::optional<int32_t> number = NumberStartingAt(stepping, from, start);
        if (!number) continue;
        start = StartOfNumber(stepping, to, *number).value_or(start);
    }
    return exceptions;
}

}  // namespace velto
