// When the repetitions of a series take place. These depend on nothing but the rule and the first instance.
// A series ends where timestamps do, and has no repetitions when its first instance has no date.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "model/month_days.h"
#include "model/recurrence_rule.h"

namespace velto {

struct Repetition {
    int32_t number = 0;  // 1 follows the first instance
    DateTimeSpan span{};

    bool operator==(const Repetition&) const = default;
};

// The earliest `most` repetitions that reach into the range, without the rule's exceptions.
DynArray<Repetition> SeriesListRepetitions(const RecurrenceRule& rule, const DateTimeSpan& first,
                                           const DateTimeSpan& range, int32_t most);

// Visits the day on which each repetition after the first instance starts, up to `lastDay`, for a rule that steps by
// days or longer: a day number each, ascending, while `visit` asks for more. Cheaper than listing their spans, for
// comparing series.
void SeriesVisitRepetitionDays(const RecurrenceRule& rule, CalDate start, int32_t lastDay,
                               const std::function<bool(int32_t)>& visit);

// A month of a series, and the days of it on which repetitions start: bit d for its day d.
struct MonthOfRepetitions {
    int32_t firstDay = 0;  // the day number of its first day
    int32_t length = 0;
    MonthDays days = 0;
};

// As SeriesVisitRepetitionDays, a month at a time, for a series that chooses days of its months or years: the months
// that hold repetitions, in order, while `visit` asks for more. They come a few at a time, so that a long walk does
// not pay for a call in each month; the visitor may stop at any of them. False, having visited nothing, for another
// series.
using MonthsVisitor = std::function<bool(std::span<const MonthOfRepetitions>)>;
bool SeriesVisitRepetitionMonths(const RecurrenceRule& rule, CalDate start, int32_t lastDay,
                                 const MonthsVisitor& visit);

// Nothing when the series ends earlier. An exception is found like any other repetition.
std::optional<DateTimeSpan> SeriesFindRepetition(const RecurrenceRule& rule, const DateTimeSpan& first, int32_t number);

}  // namespace velto
