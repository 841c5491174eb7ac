// Which days of a month the entries of a rule choose.
#include "model/month_days.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velto
