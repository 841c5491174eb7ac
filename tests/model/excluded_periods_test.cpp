// Excluded periods: the commands, and the runs against a mask of one flag a minute.
#include "model/excluded_periods.h"

#include <random>

#include "core/numbers.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using ExcludedPeriodCommands = CalendarTest;

TEST_F(ExcludedPeriodCommands, KeepForwardPeriodsAndRefuseUnevenArrays) {
    // The second period begins and ends at 9:00 on 12 March, so it covers no time, and the reading
    // below finds the first period alone.
    Call(Cmd::SetExcludedPeriods, Dates{March(10), March(12)}, Reals{Time(18), Time(9)}, Dates{March(11), March(12)},
         Longs{Time(8), Time(9)});
    // Here one end date stands beside no end time; in the next call both end arrays are empty.
    // Both calls are refused as a whole, so the period set before them is still the one read back.
    Call(Cmd::SetExcludedPeriods, Dates{March(1)}, Longs{0}, Dates{March(2)}, Longs{});
    Call(Cmd::SetExcludedPeriods, Dates{March(1)}, Longs{0}, Dates{}, Longs{});
    EXPECT_EQ(TakeFailures(), std::vector(2, ResultCode::ArraySizesDiffer));

    Dates starts, ends;
    Longs startTimes;
    Reals endTimes;
    Call(Cmd::GetExcludedPeriods, &starts, &startTimes, &ends, &endTimes);
    EXPECT_EQ(starts, Dates{March(10)});
    EXPECT_EQ(startTimes, Longs{Time(18)});
    EXPECT_EQ(ends, Dates{March(11)});
    EXPECT_EQ(endTimes, Reals{0});
}

TEST(ExcludedPeriodMask, IsExactToTheMinuteAfterDecades) {
    ExcludedPeriods excluded;
    // The end lies one second past 8:00 and its minute is hidden whole: 8 * 60 + 1 = 481 minutes
    // of 11 March are hidden and 1440 - 481 = 959 shown. On 10 March the 18 * 60 = 1080 minutes
    // before 18:00 stay.
    ExcludedPeriodsSet(excluded, {SpanMake({{10, 3, 2050}, Time(18)}, {{11, 3, 2050}, Time(8, 0, 1)})});
    ExcludedPeriodsBuildMask(excluded, SpanOfDays({1, 1, 2025}, {31, 12, 2051}));
    EXPECT_EQ(ExcludedPeriodsShownMinutes(excluded, {10, 3, 2050}), 1080);
    EXPECT_EQ(ExcludedPeriodsShownMinutes(excluded, {11, 3, 2050}), 959);
    EXPECT_EQ(ExcludedPeriodsHiddenBefore(excluded, {11, 3, 2050}), 481);
}

// Answers by counting flags, slowly but plainly. The size of hidden comes from Minute, which reads
// range.start, so range must stay declared before hidden.
struct PlainMask {
    DateTimeSpan range;
    std::vector<bool> hidden;

    PlainMask(const DynArray<DateTimeSpan>& periods, const DateTimeSpan& covered)
        : range(covered), hidden(Minute(covered.end + 1)) {
        for (const DateTimeSpan& period : periods) {
            // Both ends are cut to the range, so a period outside it sets no flag. Overlapping
            // periods set the same flag again and so count once.
            const int64_t end = std::min(Minute(period.end), std::ssize(hidden));
            for (int64_t minute = std::max<int64_t>(Minute(period.start), 0); minute < end; ++minute)
                hidden[minute] = true;
        }
    }

    // Rounds up for starts and ends alike: a period from 9:00:01 leaves the minute of 9:00 shown,
    // and one until 8:00:01 hides the minute of 8:00.
    int64_t Minute(int64_t moment) const { return CeilDivide(moment - range.start, 60); }

    // Less the hidden time before it.
    int64_t ClosedUp(Timestamp moment) const {
        const int64_t since = int64_t{moment} - range.start;
        if (since <= 0) return moment;
        const int64_t minute = since / 60;
        const auto before = hidden.begin() + std::min<int64_t>(minute, std::ssize(hidden));
        int64_t hiddenSeconds = 60 * std::count(hidden.begin(), before, true);
        // A moment inside a hidden minute loses the seconds passed in it too. With minutes 0 to 2
        // hidden, 150 seconds after the start lose 120 + 30 and close up to the start itself.
        if (minute < std::ssize(hidden) && hidden[minute]) hiddenSeconds += since - minute * 60;
        return moment - hiddenSeconds;
    }

    // The moment itself, or the end of the hidden stretch it lies in.
    int64_t Shown(Timestamp moment) const {
        const int64_t since = int64_t{moment} - range.start;
        int64_t minute = since / 60;
        // The sign is tested on the seconds, because -30 / 60 is 0 and would read the first flag
        // for a moment before the range.
        if (since < 0 || minute >= std::ssize(hidden) || !hidden[minute]) return moment;
        while (minute < std::ssize(hidden) && hidden[minute]) ++minute;
        return range.start + minute * 60;
    }

    // Shown minutes, and hidden minutes before the first of them.
    std::pair<int32_t, int32_t> OfDay(CalDate date) const {
        if (date < range.startDate || date > range.endDate) return {1440, 0};
        const auto day = hidden.begin() + Minute(DateToSeconds(date, 0));
        // On a day hidden throughout, the search ends at day + 1440, which gives 0 shown and 1440
        // hidden before.
        return {std::count(day, day + 1440, false), std::find(day, day + 1440, false) - day};
    }
};

TEST(ExcludedPeriodMask, AgreesWithAFlagForEachMinute) {
    std::mt19937 random(3);
    const CalDate first{17, 1, 2038};
    // Whole hours make periods touch; the odd second is rounded up.
    const auto moment = [&]() -> Timestamp { return DateToSeconds(first, random() % 120 * 3600 + random() % 4 / 3); };
    ExcludedPeriods excluded;
    for (int32_t round = 0; round < 60; ++round) {
        DynArray<DateTimeSpan> periods;
        for (int32_t left = round % 8; left > 0; --left) {
            const Timestamp start = moment();
            ArrayAppend(periods, SpanFromTimes(start, start + random() % 30 * 3600));
        }
        // In every third round the periods of the round before stay, so the mask is built anew
        // over another range without a new set.
        if (round % 3 != 0) ExcludedPeriodsSet(excluded, periods);
        // The plain mask takes the periods as they were stored. Its range runs from 18 January to
        // the 19th or 20th, while the days asked for run from the 17th to the 21st and so lie on
        // both sides of it.
        const PlainMask mask(excluded.periods, SpanOfDays(DateNextDay(first), DateAddDays(first, 2 + random() % 2)));
        ExcludedPeriodsBuildMask(excluded, mask.range);

        for (CalDate date = first; date.day < first.day + 5; ++date.day) {
            const std::pair day(ExcludedPeriodsShownMinutes(excluded, date),
                                ExcludedPeriodsHiddenBefore(excluded, date));
            EXPECT_EQ(day, mask.OfDay(date)) << "round " << round;
            const Timestamp probe = moment() + random() % 2 * (random() % 3600);
            const int64_t closedUp = ExcludedPeriodsCloseUp(excluded, probe);
            EXPECT_EQ(closedUp, mask.ClosedUp(probe)) << "round " << round;
            // All moments of a hidden stretch close up to the same one, so opening up can give
            // back no more than the end of that stretch.
            EXPECT_EQ(ExcludedPeriodsOpenUp(excluded, closedUp), mask.Shown(probe)) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace velto::test
