// The days that the entries of a rule choose, a month at a time.
#include "model/month_days.h"

#include <array>
#include <bit>

#include "core/numbers.h"

namespace velto {
namespace {

int32_t LengthOf(CalDate month) {
    return DateDaysInMonth(month.month, month.year);
}

// The place from the start of what has the given place, from either end, among `count`.
int32_t PlaceFromStart(int32_t place, bool fromEnd, int32_t count) {
    return fromEnd ? count + 1 - place : place;
}

// Empty when a month of `length` days has no such day.
MonthDays DayIfWithin(int32_t day, int32_t length) {
    return day >= 1 && day <= length ? MonthDays{1} << day : 0;
}

// The place of the first day on the weekday, in a month whose first day is on `firstWeekday`.
int32_t FirstDayOnWeekday(int32_t firstWeekday, int32_t weekday) {
    return static_cast<int32_t>(FloorModulo(weekday - firstWeekday, kDaysPerWeek)) + 1;
}

// How many days of a month of `length` days are on the weekday.
int32_t WeekdaysInMonth(int32_t length, int32_t firstWeekday, int32_t weekday) {
    return (length - FirstDayOnWeekday(firstWeekday, weekday)) / kDaysPerWeek + 1;
}

// The days on the weekday in a month of `length` days whose first day is on `firstWeekday`: each of them, or the one
// at `ordinal`.
MonthDays WeekdayDaysOf(int32_t length, int32_t firstWeekday, int32_t weekday, int32_t ordinal, bool fromEnd) {
    if (weekday < 1 || weekday > kDaysPerWeek) return 0;
    const int32_t first = FirstDayOnWeekday(firstWeekday, weekday);
    const int32_t count = WeekdaysInMonth(length, firstWeekday, weekday);
    const auto dayAt = [&](int32_t place) { return DayIfWithin(first + (place - 1) * kDaysPerWeek, length); };
    if (ordinal != 0) {
        const int32_t place = PlaceFromStart(ordinal, fromEnd, count);
        return place >= 1 && place <= count ? dayAt(place) : 0;
    }
    MonthDays days = 0;
    for (int32_t place = 1; place <= count; ++place) days |= dayAt(place);
    return days;
}

MonthDays WeekdayDays(CalDate month, int32_t weekday, int32_t ordinal, bool fromEnd) {
    if (weekday < 1 || weekday > kDaysPerWeek) return 0;
    return WeekdayDaysOf(LengthOf(month), DateIsoWeekday(month), weekday, ordinal, fromEnd);
}

// A weekday beside the day of the year limits it to that weekday.
MonthDays DayOfYearDays(const YearlyEntry& entry, CalDate month) {
    if (entry.dayOfYear == 0) return 0;
    const int32_t yearLength = DateDayOfYear({31, kMonthsPerYear, month.year});
    const int32_t dayOfYear = PlaceFromStart(entry.dayOfYear, entry.fromEnd, yearLength);
    const int32_t day = dayOfYear - DateDayOfYear(month) + 1;
    const MonthDays days = MonthDayIfExists(month, day);
    if (days == 0 || entry.weekday == 0) return days;
    return DateIsoWeekday(DateMake(day, month.month, month.year)) == entry.weekday ? days : 0;
}

// With a weekday, "from the end" applies to the weekday and not to the month.
MonthDays NamedMonthDays(const YearlyEntry& entry, CalDate month, CalDate seriesStart) {
    if (entry.weekday != 0) {
        return month.month == entry.month ? WeekdayDays(month, entry.weekday, entry.ordinal, entry.fromEnd) : 0;
    }
    const bool named = month.month == PlaceFromStart(entry.month, entry.fromEnd, kMonthsPerYear);
    return named ? MonthDayIfExists(month, seriesStart.day) : 0;
}

// What the entries of a yearly rule ask of the month they are tested on, worked out once for all of them.
struct MonthFacts {
    explicit MonthFacts(CalDate first, CalDate seriesStart)
        : month(first),
          first(DateToDayNumber(first)),
          length(LengthOf(first)),
          startWeekday(DateIsoWeekday(seriesStart)) {}

    CalDate month;
    int32_t first;  // the day number of its first day
    int32_t length;
    int32_t startWeekday;  // of the series' start
};

// The Monday of the first week of an ISO year, the week with 4 January in it.
int32_t FirstMondayOfWeeks(int32_t weekYear) {
    constexpr int32_t kDayInFirstWeek = 4;
    const CalDate inFirstWeek = DateMake(kDayInFirstWeek, 1, weekYear);
    return DateToDayNumber(inFirstWeek) - (DateIsoWeekday(inFirstWeek) - 1);
}

// Counted from the end, a week is one of the ISO year of its Thursday, as from the start; but the days at the end of a
// year that belong to the first week of the next are counted only as that first week. Without a weekday of its own,
// the entry takes that of the series' start. The weeks of three ISO years can reach into a month.
MonthDays IsoWeekDays(const YearlyEntry& entry, const MonthFacts& facts) {
    if (entry.week == 0) return 0;
    const CalDate month = facts.month;
    const int32_t weekday = entry.weekday != 0 ? entry.weekday : facts.startWeekday;
    if (weekday > kDaysPerWeek) return 0;
    // A rule asks for many entries of one month in a row.
    struct WeekYears {
        int32_t year = INT32_MIN;
        std::array<int32_t, 4>
            mondays{};  // of the first weeks of the year before, the year, the next and the one after
    };
    static WeekYears around;
    if (around.year != month.year) {
        around.year = month.year;
        for (int32_t index = 0; index < std::ssize(around.mondays); ++index) {
            around.mondays[index] = FirstMondayOfWeeks(month.year - 1 + index);
        }
    }
    const int32_t first = facts.first;
    const int32_t last = first + facts.length - 1;
    for (int32_t index = 0; index < 3; ++index) {
        const int32_t weekYear = month.year - 1 + index;
        const int32_t weeks = (around.mondays[index + 1] - around.mondays[index]) / kDaysPerWeek;
        const int32_t place = entry.fromEnd ? weeks + 1 - entry.week : entry.week;
        if (place < 1 || place > weeks || (entry.fromEnd && weekYear > month.year)) continue;
        const int32_t day = around.mondays[index] + (place - 1) * kDaysPerWeek + weekday - 1;
        if (day >= first && day <= last) return MonthDayIfExists(month, day - first + 1);
    }
    return 0;
}

}  // namespace

MonthDays MonthlyEntryDays(const MonthlyEntry& entry, CalDate month) {
    return MonthlyEntryDaysIn(entry, LengthOf(month), DateIsoWeekday(month));
}

MonthDays MonthlyEntryDaysIn(const MonthlyEntry& entry, int32_t length, int32_t firstWeekday) {
    return DayIfWithin(PlaceFromStart(entry.day, entry.fromEnd, length), length) |
           WeekdayDaysOf(length, firstWeekday, entry.weekday, entry.ordinal, entry.fromEnd);
}

MonthDays MonthlyEntriesDaysIn(std::span<const MonthlyEntry> entries, int32_t length, int32_t firstWeekday) {
    MonthDays days = 0;
    for (const MonthlyEntry& entry : entries) days |= MonthlyEntryDaysIn(entry, length, firstWeekday);
    return days;
}

MonthDays YearlyEntriesDays(const DynArray<int32_t>& entries, CalDate month, CalDate seriesStart) {
    const MonthFacts facts(month, seriesStart);
    MonthDays days = 0;
    for (const int32_t packed : entries) {
        const YearlyEntry entry = YearlyEntryUnpack(packed);
        days |= DayOfYearDays(entry, month) | NamedMonthDays(entry, month, seriesStart) | IsoWeekDays(entry, facts);
    }
    return days;
}

MonthsCounted::MonthsCounted(const MonthsOfKinds& months) : ofKind(months) {
    for (int32_t kind = 0; kind < kMonthKinds; ++kind) {
        const int64_t count = months[static_cast<size_t>(kind)];
        const int32_t length = LengthOfMonthKind(kind);
        ofLengthAtLeast[static_cast<size_t>(length)] += count;
        for (int32_t weekday = 1; weekday <= kDaysPerWeek; ++weekday) {
            const int32_t weekdays = WeekdaysInMonth(length, FirstWeekdayOfMonthKind(kind), weekday);
            withWeekdaysAtLeast[static_cast<size_t>(weekday)][static_cast<size_t>(weekdays)] += count;
        }
    }
    // Each count so far is of exactly that many; those of at least it add those of more.
    for (size_t length = ofLengthAtLeast.size() - 1; length-- > 0;) {
        ofLengthAtLeast[length] += ofLengthAtLeast[length + 1];
    }
    for (auto& ofWeekday : withWeekdaysAtLeast) {
        for (size_t count = ofWeekday.size() - 1; count-- > 0;) ofWeekday[count] += ofWeekday[count + 1];
    }
}

int64_t MonthlyEntryDaysInMonths(const MonthlyEntry& entry, const MonthsCounted& months) {
    const bool validWeekday = entry.weekday >= 1 && entry.weekday <= kDaysPerWeek;
    // A day of the month alone names that day, from either end, in each month that has it.
    if (!validWeekday) {
        const bool inSomeMonth = entry.day >= 1 && entry.day < std::ssize(months.ofLengthAtLeast);
        return inSomeMonth ? months.ofLengthAtLeast[static_cast<size_t>(entry.day)] : 0;
    }
    // A weekday at an ordinal alone names one day, from either end, in each month with that many such weekdays.
    if (entry.day == 0 && entry.ordinal >= 1) {
        const auto& withWeekdays = months.withWeekdaysAtLeast[static_cast<size_t>(entry.weekday)];
        return entry.ordinal < std::ssize(withWeekdays) ? withWeekdays[static_cast<size_t>(entry.ordinal)] : 0;
    }
    int64_t named = 0;
    for (int32_t kind = 0; kind < kMonthKinds; ++kind) {
        const int64_t ofKind = months.ofKind[static_cast<size_t>(kind)];
        if (ofKind == 0) continue;
        named +=
            ofKind * std::popcount(MonthlyEntryDaysIn(entry, LengthOfMonthKind(kind), FirstWeekdayOfMonthKind(kind)));
    }
    return named;
}

int32_t YearKind(int32_t year) {
    const int32_t leaps =
        (DateIsLeapYear(year - 1) ? 1 : 0) + (DateIsLeapYear(year) ? 2 : 0) + (DateIsLeapYear(year + 1) ? 4 : 0);
    return leaps * kDaysPerWeek + DateIsoWeekday(DateMake(1, 1, year)) - 1;
}

MonthDays MonthDayIfExists(CalDate month, int32_t day) {
    return DayIfWithin(day, LengthOf(month));
}

}  // namespace velto
