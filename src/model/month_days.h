// Which days of a month the entries of a monthly or a yearly rule choose.
#pragma once

#include <array>
#include <span>

#include "model/recurrence_rule.h"

namespace velto {

// Bit n stands for day n of the month.
using MonthDays = uint32_t;

// A month is given by its first day. Fields outside their ranges choose nothing.
MonthDays MonthlyEntryDays(const MonthlyEntry& entry, CalDate month);
// The same, in a month of `length` days whose first day is on `firstWeekday`, 1 Monday to 7 Sunday: for testing many
// entries on a month.
MonthDays MonthlyEntryDaysIn(const MonthlyEntry& entry, int32_t length, int32_t firstWeekday);
// The days that any of the entries chooses in such a month.
MonthDays MonthlyEntriesDaysIn(std::span<const MonthlyEntry> entries, int32_t length, int32_t firstWeekday);
// The days that any of the packed yearly entries chooses. What an entry leaves open, the day of a month or the
// weekday of a week, is that of the series' start.
MonthDays YearlyEntriesDays(const DynArray<int32_t>& entries, CalDate month, CalDate seriesStart);

// What entries choose in a month depends only on its kind: its length and the weekday of its first day, from 0 to
// kMonthKinds - 1, for a month of 28 to 31 days whose first day is on `firstWeekday`, 1 Monday to 7 Sunday.
constexpr int32_t kMonthKinds = 4 * kDaysPerWeek;
constexpr int32_t kShortestMonthOfKinds = 28;
constexpr int32_t MonthKindOf(int32_t length, int32_t firstWeekday) {
    return (length - kShortestMonthOfKinds) * kDaysPerWeek + firstWeekday - 1;
}
// The length and the weekday of the first day of the months of a kind.
constexpr int32_t LengthOfMonthKind(int32_t kind) {
    return kShortestMonthOfKinds + kind / kDaysPerWeek;
}
constexpr int32_t FirstWeekdayOfMonthKind(int32_t kind) {
    return kind % kDaysPerWeek + 1;
}
// For a yearly rule, on the kind of its year too: whether it and the years beside it are leap years, which place the
// weeks at its ends, and the weekday of its first day, from 0 to kYearKinds - 1.
constexpr int32_t kYearKinds = 8 * kDaysPerWeek;
int32_t YearKind(int32_t year);

// How many months of each kind a series shows, by MonthKindOf.
using MonthsOfKinds = std::array<int64_t, kMonthKinds>;

// Months counted by kind, with the sums that count what an entry of a day of the month, or of a weekday at an
// ordinal, names in all of them at once.
struct MonthsCounted {
    explicit MonthsCounted(const MonthsOfKinds& months);

    // The months of `length` days, up to the longest.
    int64_t OfLength(int32_t length) const {
        const auto at = static_cast<size_t>(length);
        return ofLengthAtLeast[at] - (length < kLongestMonth ? ofLengthAtLeast[at + 1] : 0);
    }

    static constexpr int32_t kLongestMonth = 31;
    static constexpr int32_t kMostWeekdays = 5;  // of one weekday in a month
    MonthsOfKinds ofKind;
    std::array<int64_t, kLongestMonth + 1> ofLengthAtLeast{};  // the months of at least each length, from 0
    // The months with at least each count, from 0, of each weekday, from 1 Monday to 7 Sunday.
    std::array<std::array<int64_t, kMostWeekdays + 1>, kDaysPerWeek + 1> withWeekdaysAtLeast{};
};

// The days that the entry names in all those months together: what MonthlyEntryDaysIn names in each kind, summed.
int64_t MonthlyEntryDaysInMonths(const MonthlyEntry& entry, const MonthsCounted& months);

// Empty when the month has no such day.
MonthDays MonthDayIfExists(CalDate month, int32_t day);

}  // namespace velto
