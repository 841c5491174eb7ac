// Date arithmetic on day numbers.
#include "core/date.h"

#include "core/numbers.h"
#include "platform/clock.h"

namespace velto {
namespace {

// Converts calendar dates to day numbers, with 0 for 1 January 1970, and back, and builds the
// other date steps on that. Weekdays, weeks and added days go through the day number; months and
// quarters are worked out on the date's own fields. Timestamps are seconds from the same origin,
// and spans carry each end both as date and seconds and as a timestamp, where 0 stands for no
// time. Results beyond a field's range are held at its limit and do not wrap.
constexpr int32_t kEpochYear = 1970;
constexpr int32_t kEpochDayOfWeek = 4;  // a Thursday
constexpr int32_t kMonthsPerQuarter = 3;
constexpr int64_t kDaysPer400Years = 146097;

bool MonthExists(int32_t month) {
    return month >= 1 && month <= kMonthsPerYear;
}

// Counts the multiples of 4, less those of 100, plus those of 400, below the year. For 1973 that
// is 493 - 19 + 4 = 478, and for 1970 it is 477, so YearStart(1973) is 3 * 365 + 1 = 1096.
constexpr int64_t LeapYearsBefore(int64_t year) {
    return FloorDivide(year - 1, 4) - FloorDivide(year - 1, 100) + FloorDivide(year - 1, 400);
}

constexpr int64_t YearStart(int64_t year) {
    return (year - kEpochYear) * 365 + LeapYearsBefore(year) - LeapYearsBefore(kEpochYear);
}

int32_t YearOfDayNumber(int64_t dayNumber) {
    // The mean year is off by less than two days, so the guess is at most one year out.
    const int64_t guess = kEpochYear + FloorDivide(dayNumber * 400, kDaysPer400Years);
    // Day 365 is 1 January 1971, but the guess is 1970 (146,000 / 146,097 gives 0); the start of
    // the next year, also 365, corrects it to 1971.
    if (dayNumber < YearStart(guess)) return static_cast<int32_t>(guess - 1);
    return static_cast<int32_t>(dayNumber < YearStart(guess + 1) ? guess : guess + 1);
}

// Negative before 1970.
int64_t SecondsSinceEpoch(CalDate date, int32_t secondsOfDay) {
    return int64_t{DateToDayNumber(date)} * kSecondsPerDay + secondsOfDay;
}

// For spans, where timestamp 0 means that an end is missing; DateFromSeconds itself would give 1
// January 1970.
DateTime DateOrNoneFromSeconds(Timestamp timestamp) {
    return timestamp == 0 ? DateTime{} : DateFromSeconds(timestamp);
}

// Day numbers are counted in years that start on 1 March, so that the leap day comes last, and in eras of 400 years,
// which repeat: the count needs neither tables nor loops, as series and imports convert days by the thousand.
constexpr int64_t kDaysFromMarchYearZeroToEpoch = 719468;
constexpr int64_t kYearsPerEra = 400;
constexpr int64_t kDaysPerCommonYear = 365;
constexpr int64_t kDaysPer4Years = 4 * kDaysPerCommonYear + 1;
constexpr int64_t kDaysPer100Years = 25 * kDaysPer4Years - 1;
constexpr int32_t kMonthsFromMarchToDecember = 10;
constexpr int32_t kMarch = 3;

// From March on, the months have 31, 30, 31, 30 and 31 days, five at a time, with 153 days in all; the rounding
// places each month's first day.
constexpr int64_t kMonthsPerRun = 5;
constexpr int64_t kDaysPerRun = 153;
constexpr int64_t kRunRounding = 2;

// Days before the month, from 1 March.
constexpr int64_t DaysSinceMarch(int64_t monthSinceMarch) {
    // Gives 0, 31, 61 and 92 for March to June.
    return (kDaysPerRun * monthSinceMarch + kRunRounding) / kMonthsPerRun;
}

// Days before the year of the era, from 1 March of its first year.
constexpr int64_t DaysBeforeYearOfEra(int64_t yearOfEra) {
    return yearOfEra * kDaysPerCommonYear + yearOfEra / 4 - yearOfEra / 100;
}

// The month must be 1 to 12; the day is simply added, so one past the month's end runs into the
// next month. For 1 January 1970 the March year is 1969: era 4, year 369 of it, day 306 of that
// year. This makes 4 * 146,097 + 134,774 + 306 = 719,468, and the result is 0.
int32_t DayNumberOf(int64_t day, int32_t month, int64_t year) {
    const int64_t marchYear = year - (month < kMarch ? 1 : 0);
    const int64_t era = FloorDivide(marchYear, kYearsPerEra);
    const int64_t yearOfEra = marchYear - era * kYearsPerEra;
    const int64_t monthSinceMarch = month >= kMarch ? month - kMarch : month + kMonthsFromMarchToDecember - 1;
    const int64_t dayOfYear = DaysSinceMarch(monthSinceMarch) + day - 1;
    const int64_t dayOfEra = DaysBeforeYearOfEra(yearOfEra) + dayOfYear;
    return static_cast<int32_t>(era * kDaysPer400Years + dayOfEra - kDaysFromMarchYearZeroToEpoch);
}

}  // namespace

// Only keeps each part within 16 bits; the date need not exist.
CalDate DateMake(int64_t day, int64_t month, int64_t year) {
    return {Saturate<int16_t>(day), Saturate<int16_t>(month), Saturate<int16_t>(year)};
}

bool DateExists(CalDate date) {
    return date.day >= 1 && date.day <= DateDaysInMonth(date.month, date.year);
}

int32_t DateToDayNumber(CalDate date) {
    if (MonthExists(date.month)) return DayNumberOf(date.day, date.month, date.year);
    // The count from March holds for months 1 to 12 only; any other month is placed from the start
    // of its year.
    return static_cast<int32_t>(YearStart(date.year) + DateDaysBeforeMonth(date.month, date.year) + date.day - 1);
}

CalDate DateFromDayNumber(int64_t dayNumber) {
    // Keeps the year within the 16 bits of its field.
    dayNumber = std::clamp(dayNumber, YearStart(INT16_MIN), YearStart(INT16_MAX + 1) - 1);
    const int64_t sinceMarchYearZero = dayNumber + kDaysFromMarchYearZeroToEpoch;
    const int64_t era = FloorDivide(sinceMarchYearZero, kDaysPer400Years);
    const int64_t dayOfEra = sinceMarchYearZero - era * kDaysPer400Years;
    // Without the leap days before it, the day lies in a year of 365 days.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / (kDaysPer4Years - 1) + dayOfEra / kDaysPer100Years - dayOfEra / (kDaysPer400Years - 1)) /
        kDaysPerCommonYear;
    const int64_t dayOfYear = dayOfEra - DaysBeforeYearOfEra(yearOfEra);
    // The inverse of DaysSinceMarch. Day 305 gives 1527 / 153 = 9, which is December and starts at
    // day 275, so the day is the 31st; day 306 gives 10, the 1st of January.
    const int64_t monthSinceMarch = (kMonthsPerRun * dayOfYear + kRunRounding) / kDaysPerRun;
    const int64_t day = dayOfYear - DaysSinceMarch(monthSinceMarch) + 1;
    const int64_t month = monthSinceMarch < kMonthsFromMarchToDecember
                              ? monthSinceMarch + kMarch
                              : monthSinceMarch - kMonthsFromMarchToDecember + 1;
    // January and February close the March year, so their calendar year is one later.
    return DateMake(day, month, yearOfEra + era * kYearsPerEra + (month < kMarch ? 1 : 0));
}

// 0 is Sunday: day 3, 4 January 1970, gives (3 + 4) modulo 7 = 0. The floored modulo keeps days
// before 1970 within 0 to 6.
int32_t DateDayOfWeek(CalDate date) {
    return static_cast<int32_t>(FloorModulo(DateToDayNumber(date) + kEpochDayOfWeek, kDaysPerWeek));
}

int32_t DateIsoWeekday(CalDate date) {
    return DayNumberIsoWeekday(DateToDayNumber(date));
}

int32_t DateIsoWeek(CalDate date) {
    // A week belongs to the year of its Thursday.
    constexpr int32_t kThursday = 4;
    // Friday, 1 January 2021 has its Thursday on 31 December 2020, 365 days into that year, so its
    // week is 365 / 7 + 1 = 53.
    const int64_t thursday = DateToDayNumber(date) + kThursday - DateIsoWeekday(date);
    return static_cast<int32_t>((thursday - YearStart(YearOfDayNumber(thursday))) / kDaysPerWeek + 1);
}

int32_t DateQuarter(CalDate date) {
    return MonthExists(date.month) ? (date.month - 1) / kMonthsPerQuarter + 1 : 0;
}

bool DateIsMonthEnd(CalDate date) {
    return MonthExists(date.month) && date.day == DateDaysInMonth(date.month, date.year);
}

CalDate DateSetQuarterStart(CalDate date) {
    // DateQuarter answers 0 for such a month, from which the line below would make month -2.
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
    // Adding 0 days returns even a date like 31 February as it is; any other count turns it into a
    // real date.
    if (days == 0 || !MonthExists(date.month)) return date;
    // The count is narrowed first, so the sum cannot overflow; DateFromDayNumber then limits the
    // year.
    return DateFromDayNumber(DateToDayNumber(date) + int64_t{Saturate<int32_t>(days)});
}

CalDate DateNextDay(CalDate date) {
    return DateAddDays(date, 1);
}

CalDate DateAddMonths(CalDate date, int64_t months) {
    if (!MonthExists(date.month)) return date;
    // A negative count is taken as 0, so this never goes back.
    const int64_t sinceJanuary = date.month - 1 + std::clamp<int64_t>(months, 0, INT32_MAX);
    const CalDate moved =
        DateMake(date.day, sinceJanuary % kMonthsPerYear + 1, date.year + sinceJanuary / kMonthsPerYear);
    // A day the new month lacks becomes its last: 31 January 2023 plus one month gives 31
    // February, then 28 February.
    return std::min(moved, DateSetMonthEnd(moved));
}

CalDate DateSetWeekStart(CalDate date, bool weekStartsMonday) {
    // A Wednesday goes back two days to Monday, or three to Sunday.
    return DateAddDays(date, -(weekStartsMonday ? DateIsoWeekday(date) - 1 : DateDayOfWeek(date)));
}

int32_t DateDaysBetween(CalDate from, CalDate to) {
    return DateIsSet(from) && DateIsSet(to) ? DateToDayNumber(to) - DateToDayNumber(from) : 0;
}

Timestamp DateToSeconds(CalDate date, int32_t secondsOfDay) {
    if (date.day <= 0) return 0;
    return Saturate<Timestamp>(SecondsSinceEpoch(date, secondsOfDay));
}

// Checks the exact sum, before DateToSeconds would hold it at a limit and hide that it was out of
// range.
bool DateTimeFits(CalDate date, int32_t secondsOfDay) {
    return date.day > 0 && DateIsSet(date) &&
           InRange<int64_t>(SecondsSinceEpoch(date, secondsOfDay), 0, kLastTimestamp);
}

bool SpanStartFits(CalDate date, int32_t secondsOfDay) {
    return !DateIsSet(date) || DateTimeFits(date, secondsOfDay);
}

// Sets no upper limit, unlike the start, since DateToSeconds holds a later end at the largest
// timestamp.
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
    // Limits the shift, not each end, so the span keeps its length: 1,000 to 5,000 shifted by
    // -3,000 moves by only -1,000.
    seconds = std::clamp<int64_t>(seconds, -int64_t{earlier}, kLastTimestamp - later);
    return SpanFromTimes(static_cast<Timestamp>(span.start + seconds), static_cast<Timestamp>(span.end + seconds));
}

void SpanWiden(DateTimeSpan& envelope, const DateTimeSpan& span) {
    // A start of 0 marks an envelope that holds nothing yet.
    if (envelope.start == 0) envelope = span;
    // A span with an end missing does not widen an envelope already begun.
    if (span.start == 0 || span.end == 0) return;
    const DateTimeSpan& first = span.start < envelope.start ? span : envelope;
    const DateTimeSpan& last = span.end > envelope.end ? span : envelope;
    // `first` and `last` may refer to the envelope itself; the new value is complete before it is
    // assigned.
    envelope = {first.startDate, last.endDate, first.startSeconds, last.endSeconds, first.start, last.end};
}

}  // namespace velto
