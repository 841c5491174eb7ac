// Calendar dates, times of day and timestamps. Every operation takes constant time and accepts any
// field values: hosts may store month 13 or 31 February.
#pragma once

#include <compare>
#include <cstdint>

namespace velto {

constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kSecondsPerHour = 3600;
constexpr int32_t kSecondsPerDay = 86400;
constexpr int32_t kLastSecondOfDay = kSecondsPerDay - 1;
constexpr int32_t kMinutesPerHour = 60;
constexpr int32_t kMinutesPerDay = 1440;
constexpr int32_t kHoursPerDay = 24;
constexpr int32_t kDaysPerWeek = 7;
constexpr int32_t kMonthsPerYear = 12;

// Seconds since 1970-01-01 00:00 in the area's local time, without a zone; 0 means none.
// The host sees the same bits as a longint. Take differences in int64_t.
using Timestamp = uint32_t;
constexpr Timestamp kLastTimestamp = UINT32_MAX;  // in February 2106

// Also the host's own date record. A field of 0 means "no date".
struct CalDate {
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;

    bool operator==(const CalDate&) const = default;
    std::strong_ordering operator<=>(const CalDate& other) const {
        if (year != other.year) return year <=> other.year;
        if (month != other.month) return month <=> other.month;
        return day <=> other.day;
    }
};

struct DateTime {
    CalDate date;
    int32_t seconds = 0;  // since midnight

    bool operator==(const DateTime&) const = default;
};

struct DateTimeSpan {
    CalDate startDate;
    CalDate endDate;
    int32_t startSeconds = 0;
    int32_t endSeconds = 0;
    Timestamp start = 0;
    Timestamp end = 0;

    bool operator==(const DateTimeSpan&) const = default;
};

// Saturates each field.
CalDate DateMake(int64_t day, int64_t month, int64_t year);

// No field is 0.
inline bool DateIsSet(CalDate date) {
    return date.day != 0 && date.month != 0 && date.year != 0;
}
// The calendar has such a day.
bool DateExists(CalDate date);

// This and those below are defined here, since searches ask them of each day and month that they pass.
inline bool DateIsLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// 0 for a month outside 1 to 12.
inline int32_t DateDaysInMonth(int32_t month, int32_t year) {
    static constexpr int32_t kCommonMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    constexpr int32_t kFebruary = 2;
    if (month < 1 || month > kMonthsPerYear) return 0;
    return kCommonMonthLengths[month - 1] + (month == kFebruary && DateIsLeapYear(year) ? 1 : 0);
}

inline int32_t DateDaysInYear(int32_t year) {
    constexpr int32_t kDaysOfCommonYear = 365;
    return DateIsLeapYear(year) ? kDaysOfCommonYear + 1 : kDaysOfCommonYear;
}

// The days of the year before the first of the month; a month outside 1 to 12 counts as the start or the end of its
// year.
inline int32_t DateDaysBeforeMonth(int32_t month, int32_t year) {
    static constexpr int32_t kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    constexpr int32_t kFebruary = 2;
    const int32_t whole = month < 1 ? 0 : month > kMonthsPerYear ? kMonthsPerYear : month - 1;
    return kDaysBeforeMonth[whole] + (whole >= kFebruary && DateIsLeapYear(year) ? 1 : 0);
}

// 1 for 1 January, and for a date that is not set.
inline int32_t DateDayOfYear(CalDate date) {
    return DateIsSet(date) ? DateDaysBeforeMonth(date.month, date.year) + date.day : 1;
}

// Days since 1970-01-01. A day outside its month runs on into the neighbouring months, and a month
// outside 1 to 12 counts as the start or the end of its year.
int32_t DateToDayNumber(CalDate date);
// Stops at the first and last day that a CalDate can hold.
CalDate DateFromDayNumber(int64_t dayNumber);

// 0 is Sunday, 6 Saturday.
int32_t DateDayOfWeek(CalDate date);
// 1 is Monday, 7 Sunday.
int32_t DateIsoWeekday(CalDate date);
// The same, of a day number.
inline int32_t DayNumberIsoWeekday(int64_t dayNumber) {
    constexpr int64_t kEpochIsoWeekday = 4;  // 1 January 1970 was a Thursday
    const int64_t sinceMonday = (dayNumber + kEpochIsoWeekday - 1) % kDaysPerWeek;
    return static_cast<int32_t>(sinceMonday < 0 ? sinceMonday + kDaysPerWeek : sinceMonday) + 1;
}
int32_t DateIsoWeek(CalDate date);
// 0 for a month outside 1 to 12.
int32_t DateQuarter(CalDate date);
bool DateIsMonthEnd(CalDate date);

// These return the changed date. A date whose month lies outside 1 to 12 keeps that month.
[[nodiscard]] CalDate DateSetQuarterStart(CalDate date);
[[nodiscard]] CalDate DateSetMonthStart(CalDate date);
[[nodiscard]] CalDate DateSetMonthEnd(CalDate date);
[[nodiscard]] CalDate DateAddDays(CalDate date, int64_t days);
[[nodiscard]] CalDate DateNextDay(CalDate date);
// Only moves forward; a day past the end of the resulting month becomes its last day.
[[nodiscard]] CalDate DateAddMonths(CalDate date, int64_t months);
// The first day of the week that holds the date.
[[nodiscard]] CalDate DateSetWeekStart(CalDate date, bool weekStartsMonday);

// Signed; 0 when either date is not set.
int32_t DateDaysBetween(CalDate from, CalDate to);

// 0 for a day below 1, and for moments before 1970; later moments stop at kLastTimestamp.
Timestamp DateToSeconds(CalDate date, int32_t secondsOfDay);
// A timestamp can hold the moment: from 1 January 1970 to 7 February 2106, 06:28:15. False for a date not set.
bool DateTimeFits(CalDate date, int32_t secondsOfDay);
// What a span given by the host may hold. A date that is not set stands for no moment rather than a wrong one. An
// end may lie past the last timestamp, where it stops: hosts give far dates such as 31 December 2999 to open ends.
bool SpanStartFits(CalDate date, int32_t secondsOfDay);
bool SpanEndFits(CalDate date, int32_t secondsOfDay);
DateTime DateFromSeconds(Timestamp timestamp);

CalDate DateToday();
Timestamp DateNowSeconds();

DateTimeSpan SpanMake(DateTime start, DateTime end);
// From the first second of one day to the last second of the other.
DateTimeSpan SpanOfDays(CalDate first, CalDate last);
// A timestamp of 0 gives no date.
DateTimeSpan SpanFromTimes(Timestamp start, Timestamp end);

// Recomputes the timestamps after dates or seconds of day have changed.
void SpanFillTimes(DateTimeSpan& span);

// Keeps the duration, and stops where timestamps begin and end.
[[nodiscard]] DateTimeSpan SpanShifted(const DateTimeSpan& span, int64_t seconds);
// Grows an envelope, which starts empty, around one more span. After the first, a span without dates adds nothing.
void SpanWiden(DateTimeSpan& envelope, const DateTimeSpan& span);

// Touching counts.
inline bool SpanMeets(const DateTimeSpan& span, const DateTimeSpan& other) {
    return span.start <= other.end && span.end >= other.start;
}

}  // namespace velto
