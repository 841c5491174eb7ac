// The series that shows a rule's days: whatever days it is given, it shows exactly those, and no other.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "ical/rule_cover.h"
#include "model/series.h"

namespace velto {
namespace {

// The days that the series shows from its start on, without those that it leaves out.
std::vector<int32_t> ShownDays(const RecurrenceRule& rule, int32_t start) {
    std::set<int32_t> leftOut;
    for (const Timestamp exception : rule.exceptions) leftOut.insert(static_cast<int32_t>(exception / kSecondsPerDay));
    std::vector<int32_t> shown{start};
    SeriesVisitRepetitionDays(rule, DateFromDayNumber(start), LastDayOfSeries(), [&](int32_t day) {
        if (!leftOut.contains(day)) shown.push_back(day);
        return true;
    });
    return shown;
}

// Days of no rule at all, drawn as runs of days a few apart, of weeks, of months and of years, and days alone; the
// nearest series that it is given names some of them, or none.
TEST(RuleCover, ShowsExactlyTheDaysThatItIsGiven) {
    std::mt19937 random(29);
    const auto between = [&](int32_t least, int32_t most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    constexpr int32_t kSteps[] = {1, 2, 3, 7, 14, 30, 31, 91, 365, 366};
    const RecurrenceRule kNearest[] = {{Frequency::Daily, 1},
                                       {Frequency::Weekly, 1, {}, 0, {1, 5}},
                                       {Frequency::Monthly, 1, {}, 0, {MonthlyEntryPack({true, 1})}},
                                       {Frequency::Yearly, 2}};
    for (int32_t round = 0; round < 300; ++round) {
        const int32_t start = DateToDayNumber(DateMake(between(1, 28), between(1, 12), between(2024, 2030)));
        std::set<int32_t> days{start};
        for (int32_t runs = between(1, 3); runs > 0; --runs) {
            const int32_t step = kSteps[between(0, std::size(kSteps) - 1)];
            int32_t day = start + between(0, 400);
            for (int32_t left = between(1, 12); left > 0; --left, day += step) days.insert(day);
        }
        for (int32_t alone = between(0, 2); alone > 0; --alone) days.insert(start + between(1, 3000));
        const DaysToShow wanted{{days.begin(), days.end()}};
        const RecurrenceRule& nearest = kNearest[round % std::size(kNearest)];
        const RecurrenceRule rule = RuleShowingDays(nearest, wanted, between(0, 1) * kSecondsPerDay / 2);
        ASSERT_EQ(ShownDays(rule, start), wanted.days) << "round " << round;
    }
}

// Without end: a step of days to where dates end, with some left out and others added, as a rule that no series holds
// gives them.
TEST(RuleCover, ShowsDaysToTheEndWithoutAnEndOfItsOwn) {
    std::mt19937 random(2106);
    const auto between = [&](int32_t least, int32_t most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    constexpr int32_t kSteps[] = {7, 14, 30, 31, 91, 365};
    for (int32_t round = 0; round < 24; ++round) {
        const int32_t start = DateToDayNumber(DateMake(between(1, 28), between(1, 12), between(2024, 2030)));
        const int32_t step = kSteps[round % std::size(kSteps)];
        std::set<int32_t> days;
        for (int32_t day = start; day <= LastDayOfSeries(); day += step) days.insert(day);
        for (int32_t changes = between(1, 20); changes > 0; --changes) {
            const int32_t day = start + between(1, LastDayOfSeries() - start);
            if (!days.erase(day)) days.insert(day);
        }
        const DaysToShow wanted{{days.begin(), days.end()}, true};
        const RecurrenceRule rule = RuleShowingDays({Frequency::Weekly, 1}, wanted, 0);
        ASSERT_EQ(ShownDays(rule, start), wanted.days) << "round " << round;
        EXPECT_FALSE(DateIsSet(rule.until));
        EXPECT_LT(rule.count, 1);
    }
}

}  // namespace
}  // namespace velto
