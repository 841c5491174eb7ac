// What a series leaves out, as its first instance moves.
#include "model/series_exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace velto {
namespace {

constexpr int32_t kNine = 9 * kSecondsPerHour;

DateTimeSpan HourAt(CalDate date, int32_t seconds = kNine) {
    return SpanMake({date, seconds}, {date, seconds + kSecondsPerHour});
}

Timestamp At(CalDate date, int32_t seconds = kNine) {
    return DateToSeconds(date, seconds);
}

// The first instance moves from Tuesday 9 January 2024 at 9:00.
TEST(SeriesExceptions, FollowTheInstancesThatTheyNamed) {
    using enum Frequency;
    constexpr CalDate kTuesday{9, 1, 2024}, kWednesday{10, 1, 2024};
    // An exception is a start time, so it must follow when the instance it names gets another
    // start. Each row gives the rule, the new first instance and the exceptions before and after.
    // Days that the entries choose stay: the move from Tuesday to Wednesday leaves Thursday 11
    // January alone. Without entries the exceptions shift along, as 9 March goes to 10 March. A
    // start between the instances, such as 9:01 in a daily series, stays untouched.
    const struct {
        const char* name;
        RecurrenceRule rule;
        DateTimeSpan to;
        std::vector<Timestamp> before, after;
    } cases[] = {
        {"a day of the rule that the move keeps",
         {.frequency = Weekly, .entries = {2, 4}},
         HourAt(kWednesday),
         {At({11, 1, 2024}), At({16, 1, 2024})},
         {At({11, 1, 2024}), At({16, 1, 2024})}},
        {"the first instance itself",
         {.frequency = Weekly, .entries = {2, 4}},
         HourAt(kWednesday),
         {At(kTuesday)},
         {At(kWednesday)}},
        {"the second Tuesday of each month, from a week later",
         {.frequency = Monthly, .entries = {0x2200}},
         HourAt({16, 1, 2024}),
         {At({13, 2, 2024}), At({12, 3, 2024})},
         {At({13, 2, 2024}), At({12, 3, 2024})}},
        {"the same day of each month, a day later",
         {.frequency = Monthly},
         HourAt(kWednesday),
         {At({9, 3, 2024})},
         {At({10, 3, 2024})}},
        {"every day, later in the day",
         {.frequency = Daily},
         HourAt(kTuesday, 14 * kSecondsPerHour),
         {At({12, 1, 2024})},
         {At({12, 1, 2024}, 14 * kSecondsPerHour)}},
        {"a start that named no instance",
         {.frequency = Daily},
         HourAt(kWednesday),
         {At({12, 1, 2024}, kNine + 60)},
         {At({12, 1, 2024}, kNine + 60)}},
        {"an instance that the end date now cuts off",
         {.frequency = Daily, .until = {12, 1, 2024}},
         HourAt({11, 1, 2024}),
         {At({12, 1, 2024})},
         {At({14, 1, 2024})}},
        {"one past the count",
         {.frequency = Daily, .count = 3},
         HourAt(kWednesday),
         {At({13, 1, 2024})},
         {At({14, 1, 2024})}},
        {"every other minute, with the rest",
         {.frequency = Minutely, .interval = 2},
         HourAt(kTuesday, kNine + 60),
         {At(kTuesday, kNine + 240), 0},
         {At(kTuesday, kNine + 300), 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        DynArray<Timestamp> before;
        for (const Timestamp start : test.before) ArrayAppend(before, start);
        // The count and the end date do not hold an exception back: with a count of 3 the series
        // ends on 11 January, yet the exception of the 13th goes on to the 14th.
        const DynArray<Timestamp> moved = SeriesExceptionsMoved(test.rule, before, HourAt(kTuesday), test.to);
        // Compares the order as well, so each exception has to keep its place in the list.
        EXPECT_EQ(std::vector<Timestamp>(moved.begin(), moved.end()), test.after);
    }
}

}  // namespace
}  // namespace velto
