// Where the instances of a series fall on the area's clock: the starts found from the days of a rule against those of
// listing its repetitions.
#include "ical/series_clock.h"

#include <gtest/gtest.h>

#include "model/series.h"
#include "tests/support/random_draws.h"

namespace velto {
namespace {

using RandomRules = test::RandomDraws<11>;

// The starts as listing the repetitions gives them: of an instance of no length, so that only those that start in
// the range are found.
std::vector<Timestamp> ListedStarts(const RecurrenceRule& rule, const DateTimeSpan& first, Timestamp from, Timestamp to,
                                    int32_t most) {
    const DateTimeSpan atStart = SpanMake({first.startDate, first.startSeconds}, {first.startDate, first.startSeconds});
    std::vector<Timestamp> starts;
    for (const Repetition& repetition : SeriesListRepetitions(rule, atStart, SpanFromTimes(from, to), most)) {
        starts.push_back(repetition.span.start);
    }
    return starts;
}

// Rules that step by days and longer, with and without an end, leaving some of their repetitions out in and out of
// order, from any time of day; some end in the last second of their last day, or where timestamps end.
TEST_F(RandomRules, StartTheirRepetitionsWhereTheListingDoes) {
    // Three years, far enough for yearly rules to repeat.
    constexpr int64_t kReach = int64_t{3} * 366 * kSecondsPerDay;
    int32_t compared = 0;
    for (int32_t round = 0; round < 600; ++round) {
        const int32_t year = round % 5 == 0 ? 2103 : Between(2030, 2040);
        const int32_t seconds = Between(0, 2) == 0 ? kLastSecondOfDay : Between(0, kLastSecondOfDay);
        const Timestamp start = DateToSeconds(DateMake(Between(1, 28), Between(1, 12), year), seconds);
        const DateTimeSpan first = SpanFromTimes(start, start);
        const auto from =
            static_cast<Timestamp>(std::clamp<int64_t>(start + Between(-1, 100) * kReach / 100, 1, kLastTimestamp));
        const auto to =
            static_cast<Timestamp>(std::clamp<int64_t>(from + Between(0, 100) * kReach / 100, 1, kLastTimestamp));

        const auto frequency = Between(static_cast<int32_t>(Frequency::Daily), static_cast<int32_t>(Frequency::Yearly));
        RecurrenceRule rule{.frequency = static_cast<Frequency>(frequency), .interval = 1 + Sometimes(3)};
        for (int32_t left = Sometimes(4); left > 0; --left) ArrayAppend(rule.entries, Entry(rule.frequency));
        if (Between(0, 4) == 0) rule.count = Between(1, 300);
        if (Between(0, 3) == 0) rule.until = DateFromSeconds(from + Between(0, 100) * int64_t{to - from} / 100).date;
        for (const Timestamp listed : ListedStarts(rule, first, from, to, INT32_MAX)) {
            if (Between(0, 4) == 0) ArrayAppend(rule.exceptions, listed);
        }
        if (Between(0, 3) == 0) std::ranges::reverse(rule.exceptions);

        const int32_t most = Between(0, 2) == 0 ? Between(1, 10) : INT32_MAX;
        const std::vector<Timestamp> expected = ListedStarts(rule, first, from, to, most);
        const DynArray<Timestamp> found = SeriesStartsBetween(rule, first, from, to, most);
        ASSERT_TRUE(std::ranges::equal(found, expected)) << "round " << round;
        compared += !expected.empty();
    }
    EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace velto
