// Which days of a month the entries of a rule choose.
#include "model/month_days.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace velto {
namespace {

constexpr int32_t kShortestMonth = 28;
constexpr int32_t kLongestMonth = 31;

// A search counts the days that such an entry names in the months of each length together, whatever their first
// weekday.
TEST(MonthDays, AnEntryWithoutWeekdayNamesByTheLengthAlone) {
    for (const bool fromEnd : {false, true}) {
        for (int32_t day = 1; day <= kLongestMonth; ++day) {
            const MonthlyEntry entry{fromEnd, day};
            constexpr int32_t kMonday = 1;
            for (int32_t length = kShortestMonth; length <= kLongestMonth; ++length) {
                const MonthDays onMonday = MonthlyEntryDaysIn(entry, length, kMonday);
                EXPECT_EQ(onMonday == 0, day > length) << day << " of " << length;
                for (int32_t firstWeekday = kMonday + 1; firstWeekday <= kDaysPerWeek; ++firstWeekday) {
                    EXPECT_EQ(MonthlyEntryDaysIn(entry, length, firstWeekday), onMonday) << day << " of " << length;
                }
            }
        }
    }
}

// The count over all months at once must be the sum of what the entry names in the months of each kind, for entries of
// every shape, those with fields out of range among them.
TEST(MonthDays, TheDaysNamedInManyMonthsAreThoseOfEachKindSummed) {
    std::mt19937 random(7);
    const auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution(low, high)(random); };
    constexpr int32_t kTrials = 5000;
    constexpr int32_t kMostMonthsOfKind = 40;
    constexpr int32_t kLargestOrdinal = 15;
    for (int32_t trial = 0; trial < kTrials; ++trial) {
        MonthsOfKinds months{};
        for (int64_t& count : months) count = pick(0, 3) == 0 ? 0 : pick(0, kMostMonthsOfKind);
        const MonthlyEntry entry{pick(0, 1) == 1, pick(0, 3) == 0 ? 0 : pick(0, kLongestMonth + 2),
                                 pick(0, kDaysPerWeek + 1), pick(0, 2) == 0 ? 0 : pick(0, kLargestOrdinal)};
        int64_t expected = 0;
        for (int32_t length = kShortestMonth; length <= kLongestMonth; ++length) {
            for (int32_t firstWeekday = 1; firstWeekday <= kDaysPerWeek; ++firstWeekday) {
                expected += months[static_cast<size_t>(MonthKindOf(length, firstWeekday))] *
                            std::popcount(MonthlyEntryDaysIn(entry, length, firstWeekday));
            }
        }
        ASSERT_EQ(MonthlyEntryDaysInMonths(entry, MonthsCounted(months)), expected)
            << entry.fromEnd << " " << entry.day << " " << entry.weekday << " " << entry.ordinal;
    }
}

}  // namespace
}  // namespace velto
