// Stepping recurrence rules: known series, and random ones against a walk from day to day.
#include "model/series.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "core/numbers.h"
#include "tests/support/random_draws.h"

namespace velto {
namespace {

constexpr int32_t kTen = 10 * kSecondsPerHour;

DateTimeSpan HourFromTen(CalDate date) {
    return SpanMake({date, kTen}, {date, kTen + kSecondsPerHour});
}

// Count, end date and exceptions keep their defaults, so such a series goes on until the
// timestamps end.
RecurrenceRule Rule(Frequency frequency, int32_t interval, DynArray<int32_t> entries = {}) {
    return {.frequency = frequency, .interval = interval, .entries = std::move(entries)};
}

TEST(Series, KnownRulesGiveKnownDates) {
    using enum Frequency;
    // Stands in the table for the point where the series has no further repetition.
    constexpr CalDate kEnded{};
    // Each row lists the repetitions after the first. Without entries a step starts from the date
    // before it and not from the first: 31 January gives 28 February and then 28 March. A weekly
    // rule with no valid weekday falls back on the weekday of the start, while a monthly one whose
    // day no month has ends at once.
    const struct {
        const char* name;
        RecurrenceRule rule;
        CalDate start;
        std::vector<CalDate> next;
    } cases[] = {
        // clang-format off
        {"the count includes the first", {.frequency = Daily, .count = 3},
         {2, 1, 2025}, {{3, 1, 2025}, {4, 1, 2025}, kEnded}},
        {"the last day is included", {.frequency = Daily, .interval = 2, .until = {6, 1, 2025}},
         {2, 1, 2025}, {{4, 1, 2025}, {6, 1, 2025}, kEnded}},
        {"Monday and Wednesday of every other week", Rule(Weekly, 2, {3, 1}),
         {12, 3, 2025}, {{24, 3, 2025}, {26, 3, 2025}, {7, 4, 2025}}},
        {"no valid weekday", Rule(Weekly, 1, {0, 8}),
         {12, 3, 2025}, {{19, 3, 2025}, {26, 3, 2025}}},
        {"a clamped day stays", Rule(Monthly, 1),
         {31, 1, 2025}, {{28, 2, 2025}, {28, 3, 2025}}},
        {"the last of the month", Rule(Monthly, 1, {-1}),
         {31, 1, 2024}, {{29, 2, 2024}, {31, 3, 2024}}},
        {"the 5th and the first Sunday", Rule(Monthly, 1, {0x1705}),
         {1, 3, 2025}, {{2, 3, 2025}, {5, 3, 2025}, {5, 4, 2025}, {6, 4, 2025}}},
        {"a day that no month has", Rule(Monthly, 1, {32}),
         {1, 3, 2025}, {kEnded}},
        {"a leap day", Rule(Yearly, 2),
         {29, 2, 2024}, {{28, 2, 2026}, {28, 2, 2028}}},
        {"the last Sunday of March", Rule(Yearly, 1, {-0x317000}),
         {1, 1, 2025}, {{30, 3, 2025}, {29, 3, 2026}}},
        {"Monday of the first week", Rule(Yearly, 1, {0x01000000}),
         {10, 3, 2025}, {{29, 12, 2025}, {4, 1, 2027}}},
        {"timestamps end in 2106", Rule(Yearly, 1),
         {1, 6, 2104}, {{1, 6, 2105}, kEnded}},
        {"an interval beyond all years", Rule(Yearly, INT32_MAX, {1}),
         {1, 6, 2025}, {kEnded}},
        {"no start", Rule(Daily, 1), {1, 13, 2025}, {kEnded}},
        // clang-format on
    };
    for (const auto& [name, rule, start, next] : cases) {
        int32_t number = 0;
        for (const CalDate date : next) {
            // The first instance has the number 0, so the first date in the list is asked for as
            // number 1.
            const auto found = SeriesFindRepetition(rule, HourFromTen(start), ++number);
            EXPECT_EQ(found, date == kEnded ? std::nullopt : std::optional(HourFromTen(date))) << name << ' ' << number;
        }
    }
}

TEST(Series, FarRepetitionsKeepTheirNumbers) {
    // One repetition a second from timestamp 100 gives each the number of its start less 100. For
    // a day in 2025 that is far too many to step through one by one.
    const DateTimeSpan first = SpanFromTimes(100, 100);
    const DateTimeSpan day = SpanOfDays({10, 3, 2025}, {10, 3, 2025});
    const auto seconds = SeriesListRepetitions(Rule(Frequency::Secondly, 1), first, day, 5);
    ASSERT_EQ(seconds.count, 5);
    EXPECT_EQ(seconds[0].span.start, day.start);
    EXPECT_EQ(seconds[0].number, static_cast<int32_t>(day.start) - 100);
    // The sum goes past what a signed 32-bit number holds but still fits a timestamp.
    EXPECT_EQ(SeriesFindRepetition(Rule(Frequency::Secondly, 1), first, INT32_MAX)->start, 100u + INT32_MAX);
    // Number and interval are both the largest there are. The start asked for lies beyond all
    // timestamps, and the answer must be none and not a date from a product that wrapped round.
    EXPECT_FALSE(SeriesFindRepetition(Rule(Frequency::Weekly, INT32_MAX, {1, 2}), first, INT32_MAX));

    const auto birthdays = SeriesListRepetitions(Rule(Frequency::Yearly, 1), HourFromTen({10, 3, 1950}), day, 5);
    ASSERT_EQ(birthdays.count, 1);
    // 2025 - 1950 = 75: the years before the range are counted although they are not listed.
    EXPECT_EQ(birthdays[0], (Repetition{75, HourFromTen({10, 3, 2025})}));
}

// ---- The plain method ----

bool IsWeekdayOfMonth(CalDate date, int32_t weekday, int32_t ordinal, bool fromEnd) {
    // The 9th has 8 days before it, and 8 / 7 + 1 makes it the second of its weekday. From the
    // end, 30 March has one day after it and is the last Sunday of March 2025.
    const int32_t daysPassed = fromEnd ? DateSetMonthEnd(date).day - date.day : date.day - 1;
    return DateIsoWeekday(date) == weekday && (ordinal == 0 || ordinal == daysPassed / 7 + 1);
}

bool Matches(const MonthlyEntry& entry, CalDate date) {
    // From the end, the last day of the month is number 1. Days start at 1 either way, so an entry
    // whose day is 0 matches by its weekday or not at all.
    const int32_t day = entry.fromEnd ? DateSetMonthEnd(date).day - date.day + 1 : date.day;
    return entry.day == day || IsWeekdayOfMonth(date, entry.weekday, entry.ordinal, entry.fromEnd);
}

// From the end, the week of a day is counted back from the last of its ISO year; the days of a year's end in the
// first week of the next have none.
int32_t WeekFromEnd(CalDate date) {
    // The Thursday of a week decides to which year the ISO week belongs. For Monday 29 December
    // 2025 it is 1 January 2026, so that day has no week from the end of 2025.
    const CalDate thursday = DateAddDays(date, 4 - DateIsoWeekday(date));
    if (thursday.year > date.year) return 0;
    // 28 December is always in the last ISO week of its year. Friday 1 January 2027 has its
    // Thursday in 2026 and is counted in that year: week 53 of 53 is the first from the end.
    return DateIsoWeek({28, 12, thursday.year}) - DateIsoWeek(date) + 1;
}

// A weekday beside a day of the year or a week requires that weekday; a week without one takes the start's.
bool Matches(const YearlyEntry& entry, CalDate date, CalDate start) {
    const int32_t dayOfYear = entry.fromEnd ? DateDaysBetween(date, {31, 12, date.year}) + 1 : DateDayOfYear(date);
    const bool onWeekday = entry.weekday == 0 || DateIsoWeekday(date) == entry.weekday;
    const int32_t weekday = entry.weekday == 0 ? DateIsoWeekday(start) : entry.weekday;
    const int32_t week = entry.fromEnd ? WeekFromEnd(date) : DateIsoWeek(date);
    // Any one of four readings is enough: a day of the year, a weekday within a month, a month
    // alone, which takes the day of the start, or a week. From the end a month alone counts back
    // from December, so 1 is 13 - 1 = 12. The test for week 0 is needed because WeekFromEnd
    // answers 0 for days without a week, which an entry that names no week would match.
    return (entry.dayOfYear == dayOfYear && onWeekday) ||
           (date.month == entry.month && IsWeekdayOfMonth(date, entry.weekday, entry.ordinal, entry.fromEnd)) ||
           (entry.weekday == 0 && date.day == start.day &&
            date.month == (entry.fromEnd ? 13 - entry.month : entry.month)) ||
           (DateIsoWeekday(date) == weekday && entry.week != 0 && week == entry.week);
}

bool RuleChooses(const RecurrenceRule& rule, CalDate date, CalDate start) {
    // One matching entry is enough, so a day that two entries name is still chosen once.
    return std::ranges::any_of(rule.entries, [&](int32_t entry) {
        if (rule.frequency == Frequency::Weekly) return DateIsoWeekday(date) == entry;
        if (rule.frequency == Frequency::Monthly) return Matches(MonthlyEntryUnpack(entry), date);
        return Matches(YearlyEntryUnpack(entry), date, start);
    });
}

// Passes over the weeks, months or years that the interval leaves out.
CalDate NextDayOfRule(const RecurrenceRule& rule, CalDate date) {
    const CalDate next = DateNextDay(date);
    const int32_t skipped = rule.interval - 1;
    // A new week begins when the next day is a Monday. With an interval of 2, Sunday 16 March 2025
    // leads to Monday the 17th and 7 days on to the 24th.
    if (rule.frequency == Frequency::Weekly) return DateAddDays(next, DateIsoWeekday(next) == 1 ? 7 * skipped : 0);
    // The months are added on the first of a month, which every month has, so no day is lost by
    // clamping.
    if (rule.frequency == Frequency::Monthly) return DateAddMonths(next, next.month != date.month ? skipped : 0);
    return DateAddMonths(next, next.year != date.year ? 12 * skipped : 0);
}

// Gives up at a start beyond `limit`.
Timestamp PlainNextStart(const RecurrenceRule& rule, Timestamp previous, CalDate start, CalDate limit) {
    // Seconds in a step, by the number of the frequency from secondly up to weekly; months and
    // years have no fixed length and are added to the date below.
    constexpr int32_t kUnits[] = {0, 1, 60, 3600, 86400, 7 * 86400};
    auto [date, seconds] = DateFromSeconds(previous);
    // Entries count from weekly rules upwards; below that they are ignored and the step is a fixed
    // time.
    if (rule.frequency < Frequency::Weekly || rule.entries.empty()) {
        if (rule.frequency <= Frequency::Weekly) return previous + kUnits[ToNumber(rule.frequency)] * rule.interval;
        const int32_t months = rule.interval * (rule.frequency == Frequency::Yearly ? 12 : 1);
        return DateToSeconds(DateAddMonths(date, months), seconds);
    }
    // Steps before it tests, or the day of the previous start would be chosen again. When the
    // limit stops the walk, the day returned lies past the range, and the caller ends there.
    do {
        date = NextDayOfRule(rule, date);
    } while (date <= limit && !RuleChooses(rule, date, start));
    return DateToSeconds(date, seconds);
}

std::vector<Repetition> PlainRepetitions(const RecurrenceRule& rule, const DateTimeSpan& first,
                                         const DateTimeSpan& range) {
    std::vector<Repetition> found;
    Timestamp start = first.start;
    // The count includes the first instance, so a count of 3 gives the numbers 1 and 2. A count
    // below 1 sets no limit.
    for (int32_t number = 1; rule.count < 1 || number < rule.count; ++number) {
        start = PlainNextStart(rule, start, first.startDate, range.endDate);
        // A start at midnight on the end date still belongs to the series, but one in the last
        // second of that day does not.
        if (start >= range.end || (DateIsSet(rule.until) && start >= DateToSeconds(rule.until, 86399))) break;
        const Timestamp end = start + (first.end - first.start);
        // Passes on without touching the number, so repetitions before the range and exceptions
        // use up theirs. One that ends exactly where the range starts is listed.
        if (end < range.start || ArrayContains(rule.exceptions, start)) continue;
        found.push_back({number, SpanFromTimes(start, end)});
    }
    return found;
}

using RandomSeries = test::RandomDraws<7>;

// Each field of an entry a step or more past what a calendar has, as a host may give them.
constexpr test::EntryFields kPastTheCalendar{
    .monthDay = 33, .weekday = 8, .ordinal = 6, .yearDay = 370, .month = 13, .week = 54};

TEST_F(RandomSeries, AgreeWithTheWalkFromDayToDay) {
    // How far ahead the range may lie, by frequency.
    constexpr int32_t kReach[] = {0, 600, 30000, 30 * 86400, 400 * 86400, 400 * 86400, 900 * 86400, 2000 * 86400};
    int32_t compared = 0;
    for (int32_t round = 0; round < 700; ++round) {
        const int32_t reach = kReach[1 + round % 7];
        // Starts fall on the first or the last second of a day, the two edges where a date is most
        // easily missed by one.
        const Timestamp start = DateToSeconds(DateMake(Between(1, 31), Between(1, 12), Between(2030, 2040)), 0) +
                                Between(0, 1) * kLastSecondOfDay;
        const DateTimeSpan first = SpanFromTimes(start, start + Sometimes(reach / 10));
        // The range may begin before the series does.
        const Timestamp from = start + Between(-reach / 4, reach);
        const DateTimeSpan range = SpanFromTimes(from, from + Between(0, reach / 2));

        RecurrenceRule rule{.frequency = Frequency{1 + round % 7}, .interval = 1 + Sometimes(3)};
        for (int32_t left = Between(0, 3); left > 0; --left) {
            ArrayAppend(rule.entries, Entry(rule.frequency, kPastTheCalendar));
        }
        if (Between(0, 4) == 0) rule.count = Between(1, 200);
        if (Between(0, 4) == 0) rule.until = DateFromSeconds(from + Between(0, reach / 2)).date;
        for (const Repetition& repetition : PlainRepetitions(rule, first, range)) {
            EXPECT_EQ(SeriesFindRepetition(rule, first, repetition.number), repetition.span) << "round " << round;
            // Each is put in front, so the exceptions stand with the latest first and the code may
            // not count on ascending order. The later repetitions of this loop are then looked up
            // with the exceptions in place and must keep their numbers.
            if (Between(0, 9) == 0) ArrayInsertAt(rule.exceptions, 0, repetition.span.start);
        }

        // Walked again, because the rule now has exceptions that the first walk did not know.
        std::vector<Repetition> expected = PlainRepetitions(rule, first, range);
        const int32_t most = Between(1, 100);
        // The limit keeps the earliest repetitions.
        expected.resize(std::min<size_t>(expected.size(), most));
        ASSERT_TRUE(std::ranges::equal(SeriesListRepetitions(rule, first, range, most), expected)) << "round " << round;
        compared += !expected.empty();
    }
    // Rounds in which both methods find nothing agree without proving much, so more than 400 of
    // the 700 must have found something.
    EXPECT_GT(compared, 400);
}

// A month at a time gives the days that one at a time gives, where counts, ends and the visitor stop them.
TEST_F(RandomSeries, VisitedMonthsHoldTheDaysVisitedOneByOne) {
    for (int32_t round = 0; round < 600; ++round) {
        const CalDate start = DateMake(Between(1, 31), Between(1, 12), Between(2025, 2035));
        RecurrenceRule rule{.frequency = Between(0, 1) ? Frequency::Monthly : Frequency::Yearly,
                            .interval = 1 + Sometimes(3)};
        for (int32_t left = Between(1, 3); left > 0; --left) {
            ArrayAppend(rule.entries, Entry(rule.frequency, kPastTheCalendar));
        }
        if (Between(0, 2) == 0) rule.count = Between(1, 60);
        // The end date may lie before the start, and the last day visited may be the day before
        // it.
        if (Between(0, 2) == 0) rule.until = DateAddDays(start, Between(-5, 2000));
        const int32_t lastDay = DateToDayNumber(start) + Between(-1, 3000);
        const int32_t mostMonths = Between(0, 3) == 0 ? Between(1, 20) : INT32_MAX;

        std::vector<int32_t> byMonths;
        int32_t months = 0;
        const bool choosesDays =
            SeriesVisitRepetitionMonths(rule, start, lastDay, [&](std::span<const MonthOfRepetitions> visited) {
                EXPECT_FALSE(visited.empty()) << "round " << round;
                for (const MonthOfRepetitions& month : visited) {
                    EXPECT_NE(month.days, 0u) << "round " << round;
                    // Bit 1 is the first day of the month and bit 31 the 31st, so none may stand
                    // above the length. The value is widened because a month of 31 days needs a
                    // shift by 32, which a 32-bit value does not allow.
                    EXPECT_EQ(uint64_t{month.days} >> (month.length + 1), 0u) << "round " << round;
                    // Takes the lowest bit off each time, so the days come in ascending order; bit
                    // 5 gives firstDay + 4, the 5th.
                    for (MonthDays days = month.days; days != 0; days &= days - 1) {
                        byMonths.push_back(month.firstDay + std::countr_zero(days) - 1);
                    }
                    // Stops in the middle of a batch too, after the days of this month have been
                    // taken.
                    if (++months == mostMonths) return false;
                }
                return true;
            });
        // The answer tells whether the rule chooses days of months at all, so it is true even when
        // the visitor stopped early.
        ASSERT_TRUE(choosesDays);
        std::vector<int32_t> byDays;
        CalDate month{};
        int32_t monthsByDays = 0;
        SeriesVisitRepetitionDays(rule, start, lastDay, [&](int32_t day) {
            const CalDate dayMonth = DateSetMonthStart(DateFromDayNumber(day));
            if (dayMonth != month) {
                // That a month is complete shows at the first day of the next one, so the stop
                // comes there, before that day is added. Both lists then hold the same number of
                // whole months.
                if (monthsByDays == mostMonths) return false;
                ++monthsByDays;
                month = dayMonth;
            }
            byDays.push_back(day);
            return true;
        });
        ASSERT_EQ(byMonths, byDays) << "round " << round;
    }
    // A weekly rule, and below it a monthly one without entries, cannot be visited by months, and
    // the answer says so.
    EXPECT_FALSE(
        SeriesVisitRepetitionMonths(Rule(Frequency::Weekly, 1, {1}), {1, 1, 2025}, 30000, [](auto) { return true; }));
    EXPECT_FALSE(
        SeriesVisitRepetitionMonths(Rule(Frequency::Monthly, 1), {1, 1, 2025}, 30000, [](auto) { return true; }));
}

}  // namespace
}  // namespace velto
