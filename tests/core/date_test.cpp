// Date arithmetic and formatting.
#include "core/date.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/date_format.h"
#include "host/formats.h"

namespace velto {
namespace {

namespace chrono = std::chrono;

// Chrono serves as the reference for every day that a timestamp can reach. The checks are
// assertions that end the test, so a mistake in the calendar reports its first wrong day and not
// thousands of them.
TEST(Date, AgreesWithChronoOverTheWholeTimestampRange) {
    const CalDate epoch{1, 1, 1970};
    for (int32_t days = 0; days <= static_cast<int32_t>(kLastTimestamp / kSecondsPerDay); ++days) {
        const chrono::sys_days day{chrono::days(days)};
        const chrono::year_month_day civil{day};
        const CalDate date = DateMake(unsigned{civil.day()}, unsigned{civil.month()}, int{civil.year()});
        // A minute past midnight exists even on the last day, which is cut off at 06:28:15. The
        // cast comes before the product, since an int32_t would overflow from day 24,856 on.
        const Timestamp early = static_cast<Timestamp>(days) * kSecondsPerDay + 60;
        // An ISO week belongs to the year that its Thursday lies in. Friday 1 January 2021 leads
        // to Thursday 31 December 2020, which is 365 days after 1 January 2020, and 365 / 7 + 1
        // gives week 53.
        const chrono::sys_days thursday = day + chrono::days(4 - int(chrono::weekday(day).iso_encoding()));
        const chrono::sys_days weekYear{chrono::year_month_day(thursday).year() / 1 / 1};

        ASSERT_EQ(DateFromSeconds(early), (DateTime{date, 60}));
        ASSERT_EQ(DateToSeconds(date, 60), early);
        ASSERT_EQ(DateAddDays(epoch, days), date);
        // The days are counted from the first date to the second, so an earlier second date gives
        // a negative number.
        ASSERT_EQ(DateDaysBetween(date, epoch), -days);
        // This encoding counts from Sunday as 0, unlike the ISO one above, in which Sunday is 7.
        ASSERT_EQ(DateDayOfWeek(date), int(chrono::weekday(day).c_encoding()));
        ASSERT_EQ(DateIsoWeek(date), (thursday - weekYear).count() / 7 + 1);
        ASSERT_EQ(DateDayOfYear(date), (day - chrono::sys_days(civil.year() / 1 / 1)).count() + 1);
        ASSERT_EQ(DateIsMonthEnd(date), civil == civil.year() / civil.month() / chrono::last);
    }
}

// Series from before 1970 and the eras of 400 years before and after year 0 count days alike.
TEST(Date, CountsDaysAsChronoDoesBeyondTheTimestamps) {
    constexpr int32_t kDaysAround = 1000000;  // some 2,700 years each way from 1970
    // The span starts around the year -768. Negative day numbers and years are where a division
    // that rounds toward zero differs from one that rounds down.
    for (int32_t days = -kDaysAround; days <= kDaysAround; ++days) {
        const chrono::year_month_day civil{chrono::sys_days{chrono::days(days)}};
        const CalDate date = DateMake(unsigned{civil.day()}, unsigned{civil.month()}, int{civil.year()});
        ASSERT_EQ(DateFromDayNumber(days), date);
        ASSERT_EQ(DateToDayNumber(date), days);
    }
}

// Earlier moments give 0, as no date does, and a year before 1970 is not taken for 1970; later ones stop at the end.
TEST(Date, StaysWithinTheTimestampRange) {
    constexpr int32_t kLastSecond = kLastTimestamp % kSecondsPerDay;  // 06:28:15 on 7 February 2106
    // Each case holds a date, seconds, whether they fit, and the timestamp. The flag is needed
    // because 0 is also a valid result: a full day of seconds after 31 December 1969 is the first
    // moment of 1970 and fits, while one second less does not.
    const std::tuple<CalDate, int32_t, bool, Timestamp> kCases[] = {
        {{1, 1, 1970}, 0, true, 0},
        {{1, 1, 1970}, 3600, true, 3600},
        {{1, 1, 1970}, -60, false, 0},
        {{31, 12, 1969}, 0, false, 0},
        {{31, 12, 1969}, kLastSecondOfDay, false, 0},
        {{31, 12, 1969}, kSecondsPerDay, true, 0},
        {{2, 1, 1950}, 0, false, 0},
        {{0, 3, 2021}, 60, false, 0},
        {{7, 2, 2106}, kLastSecond, true, kLastTimestamp},
        {{7, 2, 2106}, kLastSecond + 1, false, kLastTimestamp},
        {{8, 2, 2106}, 0, false, kLastTimestamp},
        {{28, 2, 2106}, 0, false, kLastTimestamp},
        {{1, 3, 2106}, 0, false, kLastTimestamp},
        {{31, 12, 2999}, 0, false, kLastTimestamp},
    };
    for (const auto& [date, seconds, fits, timestamp] : kCases) {
        SCOPED_TRACE(testing::Message() << date.day << "." << date.month << "." << date.year << " " << seconds);
        EXPECT_EQ(DateTimeFits(date, seconds), fits);
        EXPECT_EQ(DateToSeconds(date, seconds), timestamp);
    }
    // An empty date is accepted at both ends of a span. A date past the last timestamp is accepted
    // as an end but not as a start, and one before 1970 as neither.
    EXPECT_TRUE(SpanStartFits({}, 0) && SpanEndFits({}, 0));
    EXPECT_FALSE(SpanStartFits({31, 12, 1969}, 0) || SpanEndFits({31, 12, 1969}, 0));
    EXPECT_TRUE(!SpanStartFits({1, 3, 2106}, 0) && SpanEndFits({1, 3, 2106}, 0));
}

TEST(Date, AddsMonthsAndClampsTheDay) {
    EXPECT_EQ(DateAddMonths({31, 1, 2021}, 1), (CalDate{28, 2, 2021}));
    // Month 12 + 14 is 26, which is February two years on, and 2024 is a leap year.
    EXPECT_EQ(DateAddMonths({31, 12, 2022}, 14), (CalDate{29, 2, 2024}));
    // April has no 31st. The month stays as it is with a negative count, and only the day is
    // clamped.
    EXPECT_EQ(DateAddMonths({31, 4, 2021}, -3), (CalDate{30, 4, 2021}));
}

// The sanitizers watch for overflow and for indexes outside a table.
TEST(Date, ImpossibleDatesAreHarmless) {
    const DateNames names = DateEnglishNames();
    const int16_t kFields[] = {INT16_MIN, -1, 0, 1, 2, 13, 31, INT16_MAX};
    for (const int16_t day : kFields) {
        for (const int16_t month : kFields) {
            for (const int16_t year : kFields) {
                const CalDate date{day, month, year};
                // Of the values above, only 1 and 2 are months. With them even an impossible day
                // and the farthest distance must lead to a real date; with any other month the
                // date comes back unchanged.
                const bool moves = month == 1 || month == 2;
                for (const int64_t far : {INT64_MIN, INT64_MAX}) {
                    EXPECT_TRUE(moves ? DateExists(DateAddDays(date, far)) : DateAddDays(date, far) == date);
                    EXPECT_TRUE(moves || DateAddMonths(date, far) == date);
                }
                EXPECT_EQ(DateFormat(date, INT32_MIN, names, u"%A%b%W%q%y%I%M").empty(), !DateIsSet(date));
            }
        }
    }
}

TEST(Date, FormatsEveryCode) {
    const auto format = [](TextView pattern, int32_t seconds) {
        return host::ToUtf8(DateFormat({5, 3, 2021}, seconds, DateEnglishNames(), pattern));
    };
    EXPECT_EQ(format(u"%a %n.%N.%y %I:%M %p", 13 * 3600 + 7 * 60), "Fri 05.03.21 1:07 PM");
    EXPECT_EQ(format(u"%A|%c|%B|%b|%d|%m|%Y|%W|%q", 0), "Friday|Fr|March|Mar|5|3|2021|9|1");
    // Midnight is hour 0 for %H and 12 for %I. An unknown code such as %z and a lone % at the end
    // write nothing.
    EXPECT_EQ(format(u"%H %I %S %p %% %z.%", 9), "0 12 09 AM % .");
}

}  // namespace
}  // namespace velto
