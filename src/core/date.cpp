// Date arithmetic on day numbers.
#include "core/date.h"

#include "core/numbers.h"
#include "platform/clock.h"

namespace velto {
namespace {

constexpr int32_t kEpochYear = 1970;
constexpr int32_t kEpochDayOfWeek = 4;  // a Thursday
constexpr int32_t kFebruary = 2;
constexpr int32_t kMonthsPerQuarter = 3;
constexpr int64_t kDaysPer400Years = 146097;
constexpr int32_t kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool MonthExists(int32_t month) {
    return month >= 1 && month <= kMonthsPerYear;
}

constexpr int64_t LeapYearsBefore(int64_t year) {
    return FloorDivide(year - 1, 4) - FloorDivide(year - 1, 100) + FloorDivide(year - 1, 400);
}

constexpr int64_t YearStart(int64_t year) {
    return (year - kEpochYear) * 365 + LeapYearsBefore(year) - LeapYearsBefore(kEpochYear);
}

int32_t DaysBeforeMonth(int32_t month, int32_t year) {
    const int32_t whole = std::clamp(month - 1, 0, kMonthsPerYear);
    return kDaysBeforeMonth[whole] + (whole >= kFebruary && DateIsLeapYear(year) ? 1 : 0);
}

int32_t YearOfDayNumber(int64_t dayNumber) {
    // The mean year is off by less than two days, so the guess is at most one year out.
    const int64_t guess = kEpochYear + FloorDivide(dayNumber * 400, kDaysPer400Years);
    if (dayNumber < YearStart(guess)) return static_cast<int32_t>(guess - 1);
    return static_cast<int32_t>(dayNumber < YearStart(guess + 1) ? guess : guess + 1);
}

// Negative before 1970.
int64_t SecondsSinceEpoch(CalDate date, int32_t secondsOfDay) {
    return int64_t{DateToDayNumber(date)} * kSecondsPerDay + secondsOfDay;
}

DateTime DateOrNoneFromSeconds(Timestamp timestamp) {
    return timestamp == 0 ? DateTime{} : DateFromSeconds(timestamp);
}

}  // namespace

CalDate DateMake(int64_t day, int64_t month, int64_t year) {
    return {Saturate<int16_t>(day), Saturate<int16_t>(month), Saturate<int16_t>(year)};
}

bool DateIsSet(CalDate date) {
    return date.day != 0 && date.month != 0 && date.year != 0;
}

bool DateExists(CalDate date) {
    return date.day >= 1 && date.day <= DateDaysInMonth(date.month, date.year);
}

bool DateIsLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateDaysInMonth(int32_t month, int32_t year) {
    return MonthExists(month) ? DaysBeforeMonth(month + 1, year) - DaysBeforeMonth(month, year) : 0;
}

int32_t DateToDayNumber(CalDate date) {
    return static_cast<int32_t>(YearStart(date.year) + DaysBeforeMonth(date.month, date.year) + date.day - 1);
}

CalDate DateFromDayNumber(int64_t dayNumber) {
    dayNumber = std::clamp(dayNumber, YearStart(INT16_MIN), YearStart(INT16_MAX + 1) - 1);
    const int32_t year = YearOfDayNumber(dayNumber);
    const auto dayInYear = static_cast<int32_t>(dayNumber - YearStart(year));
    int32_t month = dayInYear / 31 + 1;
    if (dayInYear >= DaysBeforeMonth(month + 1, year)) ++month;
    return DateMake(dayInYear - DaysBeforeMonth(month, year) + 1, month, year);
}

int32_t DateDayOfWeek(CalDate date) {
    return static_cast<int32_t>(FloorModulo(DateToDayNumber(date) + kEpochDayOfWeek, kDaysPerWeek));
}

int32_t DateIsoWeekday(CalDate date) {
    const int32_t day = DateDayOfWeek(date);
    return day == 0 ? kDaysPerWeek : day;
}

int32_t DateIsoWeek(CalDate date) {
    // A week belongs to the year of its Thursday.
    constexpr int32_t kThursday = 4;
    const int64_t thursday = DateToDayNumber(date) + kThursday - DateIsoWeekday(date);
    return static_cast<int32_t>((thursday - YearStart(YearOfDayNumber(thursday))) / kDaysPerWeek + 1);
}

int32_t DateDayOfYear(CalDate date) {
    return DateIsSet(date) ? DaysBeforeMonth(date.month, date.year) + date.day : 1;
}

int32_t DateQuarter(CalDate date) {
    return MonthExists(date.month) ? (date.month - 1) / kMonthsPerQuarter + 1 : 0;
}

bool DateIsMonthEnd(CalDate date) {
    return MonthExists(date.month) && date.day == DateDaysInMonth(date.month, date.year);
}

CalDate DateSetQuarterStart(CalDate date) {
    if (!MonthExists(date.month)) return DateSetMonthStart(date);
    return DateMake(1, (DateQuarter(date) - 1) * kMonthsPerQuarter + 1, date.year);
}

CalDate DateSetMonthStart(CalDate date) {
    return {1, date.month, date.year};
}

CalDate DateSetMonthEnd(CalDate date) {
    return MonthExists(date.month) ? DateMake(DateDaysInMonth(date.month, date.year), date.month, date.year) : date;
}

CalDate DateAddDays(CalDate date, int64_t days) {
    if (days == 0 || !MonthExists(date.month)) return date;
    return DateFromDayNumber(DateToDayNumber(date) + int64_t{Saturate<int32_t>(days)});
}

CalDate DateNextDay(CalDate date) {
    return DateAddDays(date, 1);
}

CalDate DateAddMonths(CalDate date, int64_t months) {
    if (!MonthExists(date.month)) return date;
    const int64_t sinceJanuary = date.month - 1 + std::clamp<int64_t>(months, 0, INT32_MAX);
    const CalDate moved =
        DateMake(date.day, sinceJanuary % kMonthsPerYear + 1, date.year + sinceJanuary / kMonthsPerYear);
    return std::min(moved, DateSetMonthEnd(moved));
}

CalDate DateSetWeekStart(CalDate date, bool weekStartsMonday) {
    return DateAddDays(date, -(weekStartsMonday ? DateIsoWeekday(date) - 1 : DateDayOfWeek(date)));
}

int32_t DateDaysBetween(CalDate from, CalDate to) {
    return DateIsSet(from) && DateIsSet(to) ? DateToDayNumber(to) - DateToDayNumber(from) : 0;
}

Timestamp DateToSeconds(CalDate date, int32_t secondsOfDay) {
    if (date.day <= 0) return 0;
    return Saturate<Timestamp>(SecondsSinceEpoch(date, secondsOfDay));
}

bool DateTimeFits(CalDate date, int32_t secondsOfDay) {
    return date.day > 0 && DateIsSet(date) &&
           InRange<int64_t>(SecondsSinceEpoch(date, secondsOfDay), 0, kLastTimestamp);
}

bool SpanStartFits(CalDate date, int32_t secondsOfDay) {
    return !DateIsSet(date) || DateTimeFits(date, secondsOfDay);
}

bool SpanEndFits(CalDate date, int32_t secondsOfDay) {
    return !DateIsSet(date) || (date.day > 0 && SecondsSinceEpoch(date, secondsOfDay) >= 0);
}

DateTime DateFromSeconds(Timestamp timestamp) {
    return {DateFromDayNumber(timestamp / kSecondsPerDay), static_cast<int32_t>(timestamp % kSecondsPerDay)};
}

CalDate DateToday() {
    return DateFromSeconds(DateNowSeconds()).date;
}

Timestamp DateNowSeconds() {
    const LocalClockTime now = ClockLocalTime();
    return DateToSeconds(DateMake(now.day, now.month, now.year), now.seconds);
}

DateTimeSpan SpanMake(DateTime start, DateTime end) {
    DateTimeSpan span{start.date, end.date, start.seconds, end.seconds};
    SpanFillTimes(span);
    return span;
}

DateTimeSpan SpanOfDays(CalDate first, CalDate last) {
    return SpanMake({first, 0}, {last, kLastSecondOfDay});
}

DateTimeSpan SpanFromTimes(Timestamp start, Timestamp end) {
    const DateTime from = DateOrNoneFromSeconds(start);
    const DateTime to = DateOrNoneFromSeconds(end);
    return {from.date, to.date, from.seconds, to.seconds, start, end};
}

void SpanFillTimes(DateTimeSpan& span) {
    span.start = DateToSeconds(span.startDate, span.startSeconds);
    span.end = DateToSeconds(span.endDate, span.endSeconds);
}

DateTimeSpan SpanShifted(const DateTimeSpan& span, int64_t seconds) {
    const auto [earlier, later] = std::minmax(span.start, span.end);
    seconds = std::clamp<int64_t>(seconds, -int64_t{earlier}, kLastTimestamp - later);
    return SpanFromTimes(static_cast<Timestamp>(span.start + seconds), static_cast<Timestamp>(span.end + seconds));
}

void SpanWiden(DateTimeSpan& envelope, const DateTimeSpan& span) {
    if (envelope.start == 0) envelope = span;
    if (span.start == 0 || span.end == 0) return;
    const DateTimeSpan& first = span.start < envelope.start ? span : envelope;
    const DateTimeSpan& last = span.end > envelope.end ? span : envelope;
    envelope = {first.startDate, last.endDate, first.startSeconds, last.endSeconds, first.start, last.end};
}

}  // namespace velto
