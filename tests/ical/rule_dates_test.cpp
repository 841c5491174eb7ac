// The days of a monthly rule, against a plain reading of it, day by day.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "ical/rule_dates.h"
#include "model/recurrence_rule.h"

namespace velto {
namespace {

// A numbered weekday counts among such weekdays of its month, from its start or from its end.
bool NamesWeekday(RuleWeekday item, int32_t day, int32_t weekday, int32_t length) {
    if (item.weekday != weekday) return false;
    if (item.ordinal == 0) return true;
    const int32_t fromStart = (day - 1) / kDaysPerWeek + 1;
    const int32_t fromEnd = (length - day) / kDaysPerWeek + 1;
    return item.ordinal > 0 ? item.ordinal == fromStart : -item.ordinal == fromEnd;
}

// The days that each list of the rule names in one month, or the start's day where it names none.
std::vector<int32_t> PlainDaysOfMonth(const RuleParts& parts, int32_t month, int32_t year, CalDate start) {
    std::vector<int32_t> days;
    if (!parts.months.empty() && !ArrayContains(parts.months, month)) return days;
    const int32_t length = DateDaysInMonth(month, year);
    for (int32_t day = 1; day <= length; ++day) {
        const CalDate date = DateMake(day, month, year);
        const bool namesMonthDay = std::ranges::any_of(
            parts.monthDays, [&](int32_t wanted) { return (wanted > 0 ? wanted : length + 1 + wanted) == day; });
        const bool namesWeekday = std::ranges::any_of(
            parts.weekdays, [&](RuleWeekday item) { return NamesWeekday(item, day, DateIsoWeekday(date), length); });
        if (parts.monthDays.empty() && parts.weekdays.empty() && day != start.day) continue;
        if (!parts.monthDays.empty() && !namesMonthDay) continue;
        if (!parts.weekdays.empty() && !namesWeekday) continue;
        days.push_back(DateToDayNumber(date));
    }
    if (parts.setPositions.empty()) return days;
    std::set<int32_t> picked;
    for (const int32_t position : parts.setPositions) {
        const int64_t index = position > 0 ? position - 1 : std::ssize(days) + position;
        if (index >= 0 && index < std::ssize(days)) picked.insert(days[index]);
    }
    return {picked.begin(), picked.end()};
}

std::vector<int32_t> PlainMonthlyDays(const RuleParts& parts, CalDate start, int32_t lastYear) {
    const int32_t startDay = DateToDayNumber(start);
    const int32_t lastDay = DateIsSet(parts.until) ? DateToDayNumber(parts.until) : INT32_MAX;
    std::vector<int32_t> days;
    for (int32_t months = start.month - 1; start.year + months / kMonthsPerYear <= lastYear; months += parts.interval) {
        const int32_t year = start.year + months / kMonthsPerYear;
        for (const int32_t day : PlainDaysOfMonth(parts, months % kMonthsPerYear + 1, year, start)) {
            if (day < startDay) continue;
            if (day > lastDay) return days;
            days.push_back(day);
            if (parts.count > 0 && std::ssize(days) == parts.count) return days;
        }
    }
    return days;
}

// Random monthly rules of every list that a month's days depend on: numbered weekdays from either end, days from
// either end, some months, and set positions, with starts late in a month, counts and ends.
TEST(RuleDates, MonthlyRulesChooseTheDaysOfAPlainReading) {
    std::mt19937 random(7);
    const auto between = [&](int32_t least, int32_t most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    const auto fromEitherEnd = [&](int32_t most) { return between(0, 1) ? between(1, most) : -between(1, most); };
    constexpr int32_t kIntervals[] = {1, 1, 1, 2, 3, 5, 12};
    constexpr int32_t kLastYear = 2060;
    for (int32_t round = 0; round < 2000; ++round) {
        RuleParts parts{Frequency::Monthly, kIntervals[between(0, std::ssize(kIntervals) - 1)]};
        for (int32_t items = between(0, 3); items > 0; --items) {
            ArrayAppend(parts.weekdays, {between(1, kDaysPerWeek), between(0, 2) ? 0 : fromEitherEnd(5)});
        }
        for (int32_t items = between(-2, 2); items > 0; --items) ArrayAppend(parts.monthDays, fromEitherEnd(31));
        for (int32_t items = between(-3, 2); items > 0; --items) ArrayAppend(parts.months, between(1, kMonthsPerYear));
        for (int32_t items = between(-1, 2); items > 0; --items) ArrayAppend(parts.setPositions, fromEitherEnd(6));
        if (between(0, 3) == 0) parts.count = between(1, 40);
        if (between(0, 3) == 0) parts.until = DateMake(between(1, 28), between(1, 12), between(2025, 2040));
        const CalDate start =
            DateMake(between(0, 1) ? between(1, 31) : between(28, 31), between(1, 12), between(2020, 2030));
        if (!DateExists(start)) continue;
        const DynArray<int32_t> days = RuleDays(parts, start, kLastYear, INT32_MAX);
        ASSERT_EQ(std::vector<int32_t>(days.begin(), days.end()), PlainMonthlyDays(parts, start, kLastYear))
            << "round " << round;
    }
}

// Friday or Saturday the 13th is every pair of the 13ths and the two weekdays, each 13th from the start of the year
// in January and February and from its end after February, where a leap year does not move it. The last working day
// shown a day later needs pairs that no entry can have, such as the 31st of March on a Thursday.
TEST(RuleDates, MonthlyRulesAreYearlyDatesOnlyWhereEveryPairOfDayAndWeekdayIsChosen) {
    constexpr int32_t kFriday = 5;
    constexpr int32_t kSaturday = 6;
    constexpr int32_t kDaysOf2025 = 365;
    RuleParts thirteenths{Frequency::Monthly, 1};
    ArrayAppend(thirteenths.monthDays, 13);
    ArrayAppend(thirteenths.weekdays, {kFriday, 0});
    ArrayAppend(thirteenths.weekdays, {kSaturday, 0});
    const std::optional<RuleDates> dates = RuleDatesOfMonths(thirteenths, DateMake(13, 6, 2025), 0);
    ASSERT_TRUE(dates);
    std::vector<int32_t> expected;
    for (int32_t month = 1; month <= kMonthsPerYear; ++month) {
        const int32_t dayOfYear = DateDayOfYear(DateMake(13, month, 2025));
        const bool fromEnd = month > 2;
        for (const int32_t weekday : {kFriday, kSaturday}) {
            expected.push_back(YearlyEntryPack({fromEnd, fromEnd ? kDaysOf2025 + 1 - dayOfYear : dayOfYear, weekday}));
        }
    }
    std::ranges::sort(expected);
    EXPECT_EQ(std::vector<int32_t>(dates->entries.begin(), dates->entries.end()), expected);
    EXPECT_FALSE(dates->leavesDaysOut);

    RuleParts lastWorkingDays{Frequency::Monthly, 1};
    for (int32_t weekday = 1; weekday <= kFriday; ++weekday) ArrayAppend(lastWorkingDays.weekdays, {weekday, 0});
    ArrayAppend(lastWorkingDays.setPositions, -1);
    EXPECT_FALSE(RuleDatesOfMonths(lastWorkingDays, DateMake(31, 1, 2025), 1));
}

}  // namespace
}  // namespace velto
