// Turning the entries of a series into the lists of an RRULE, and back.
#include "ical/rule_entries.h"

#include "core/numbers.h"

namespace velto {
namespace {

using Entries = DynArray<int32_t>;

constexpr int32_t kJanuary = 1;
constexpr int32_t kFebruary = 2;
constexpr int32_t kDecember = 12;

int32_t ShiftWeekday(int32_t weekday, int64_t days) {
    return static_cast<int32_t>(FloorModulo(weekday - 1 + days, kDaysPerWeek)) + 1;
}

// ---- From entries ----

int32_t Signed(int32_t number, bool fromEnd) {
    return fromEnd ? -number : number;
}

bool IsWeekday(int32_t number) {
    return number >= 1 && number <= kDaysPerWeek;
}

bool IsMonth(int32_t number) {
    return number >= kJanuary && number <= kDecember;
}

void ListWeekly(const Entries& entries, RuleParts& parts) {
    for (const int32_t weekday : entries) {
        if (IsWeekday(weekday)) ArrayAppend(parts.weekdays, {weekday});
    }
}

void ListMonthly(const Entries& entries, RuleParts& parts) {
    for (const int32_t packed : entries) {
        const MonthlyEntry entry = MonthlyEntryUnpack(packed);
        ArrayAppend(parts.weekdays, {entry.weekday, Signed(entry.ordinal, entry.fromEnd)});
        ArrayAppend(parts.monthDays, Signed(entry.day, entry.fromEnd));
    }
}

bool IsWeek(int32_t number) {
    constexpr int32_t kLastWeek = 53;
    return number >= 1 && number <= kLastWeek;
}

// A week number matches the start's weekday of that week, whereas alone in an RRULE it means each day of the week.
// So it goes last, where our own files look for it.
void ListWeekday(const Entries& entries, CalDate start, RuleParts& parts) {
    const bool hasWeeks =
        std::ranges::any_of(entries, [](int32_t packed) { return IsWeek(YearlyEntryUnpack(packed).week); });
    if (hasWeeks) ArrayAppend(parts.weekdays, {DateIsoWeekday(start)});
}

void ListYearly(const Entries& entries, CalDate start, RuleParts& parts) {
    RuleParts unpaired;
    for (const int32_t packed : entries) {
        const YearlyEntry entry = YearlyEntryUnpack(packed);
        const RuleWeekday day{entry.weekday, Signed(entry.ordinal, entry.fromEnd)};
        if (!IsMonth(entry.month)) {
            ArrayAppend(unpaired.weekdays, day);
        } else if (IsWeekday(entry.weekday)) {
            ArrayAppend(parts.weekdays, day);
            ArrayAppend(parts.months, entry.month);
        } else if (entry.weekday == 0) {
            // BYMONTH cannot count from the end.
            ArrayAppend(unpaired.months, entry.fromEnd ? kDecember + 1 - entry.month : entry.month);
        }
        ArrayAppend(parts.yearDays, Signed(entry.dayOfYear, entry.fromEnd));
        ArrayAppend(parts.weeks, Signed(entry.week, entry.fromEnd));
    }
    ArrayAppendItems(parts.weekdays, unpaired.weekdays);
    ArrayAppendItems(parts.months, unpaired.months);
    ListWeekday(entries, start, parts);
}

// ---- To entries ----

// Bounds the product of two lists, whose items can only have a few different values.
template <class T>
DynArray<T> Distinct(const DynArray<T>& items) {
    DynArray<T> distinct;
    for (const T& item : items) {
        if (!ArrayContains(distinct, item)) ArrayAppend(distinct, item);
    }
    return distinct;
}

// Positions among one weekday are its ordinals. Among several ("the last working day") they have no entry, and
// the day of the start comes closer than all of those weekdays would.
void ApplySetPositions(RuleParts& parts) {
    if (parts.setPositions.empty() || parts.weekdays.empty()) return;
    if (parts.weekdays.count > 1) return ArrayClear(parts.weekdays);
    const RuleWeekday day = parts.weekdays[0];
    if (day.ordinal != 0) return;
    ArrayClear(parts.weekdays);
    for (const int32_t position : parts.setPositions) ArrayAppend(parts.weekdays, {day.weekday, position});
}

Entries WeeklyEntries(const RuleParts& parts, int64_t dayShift) {
    Entries entries;
    for (const RuleWeekday day : parts.weekdays) ArrayAppend(entries, ShiftWeekday(day.weekday, dayShift));
    return entries;
}

// The day before the first is the last, and the day after the last or the 31st is the first.
int32_t ShiftMonthDay(int32_t day, int64_t days) {
    constexpr int32_t kLongestMonth = 31;
    const int64_t sinceFirst = (day > 0 ? day - 1 : day) + days;
    return static_cast<int32_t>(sinceFirst >= 0 ? sinceFirst % kLongestMonth + 1
                                                : (sinceFirst + 1) % kLongestMonth - 1);
}

// Shifted, "the day after the second Tuesday" has no entry; the second Wednesday is that day in most months.
Entries MonthlyEntries(const RuleParts& parts, int64_t dayShift) {
    Entries entries;
    for (const auto [weekday, ordinal] : parts.weekdays) {
        ArrayAppend(entries, MonthlyEntryPack({ordinal < 0, 0, ShiftWeekday(weekday, dayShift), std::abs(ordinal)}));
    }
    for (const int32_t day : parts.monthDays) {
        const int32_t shifted = ShiftMonthDay(day, dayShift);
        ArrayAppend(entries, MonthlyEntryPack({shifted < 0, std::abs(shifted)}));
    }
    return entries;
}

void AddWeekday(Entries& entries, RuleWeekday day, int32_t month) {
    const auto [weekday, ordinal] = day;
    ArrayAppend(entries, YearlyEntryPack({ordinal < 0, 0, weekday, std::abs(ordinal), std::abs(month)}));
}

// On the day of the month on which the series starts.
void AddMonth(Entries& entries, int32_t month) {
    ArrayAppend(entries, YearlyEntryPack({.fromEnd = month < 0, .month = std::abs(month)}));
}

// The first four and the last four such weekdays of a year always lie in one month.
void AddWeekdayOfYear(Entries& entries, RuleWeekday day) {
    constexpr int32_t kWholeWeeksPerMonth = 4;
    if (day.ordinal == 0) {
        for (int32_t month = kJanuary; month <= kDecember; ++month) AddWeekday(entries, day, month);
    } else if (std::abs(day.ordinal) <= kWholeWeeksPerMonth) {
        AddWeekday(entries, day, day.ordinal > 0 ? kJanuary : kDecember);
    }
}

// A date is the same day of every year when it is counted from the end that has no leap day in between.
void AddDate(Entries& entries, int32_t day, int32_t month, CalDate start) {
    constexpr int32_t kCommonYear = 2001;
    if (day == start.day) return AddMonth(entries, month);
    const CalDate date = DateMake(day > 0 ? day : DateDaysInMonth(month, kCommonYear) + 1 + day, month, kCommonYear);
    if (!DateExists(date)) return;
    const bool fromEnd = month > kFebruary || (month == kFebruary && day < 0);
    const int32_t daysToNewYear = DateDaysBetween(date, DateMake(1, kJanuary, kCommonYear + 1));
    ArrayAppend(entries, YearlyEntryPack({fromEnd, fromEnd ? daysToNewYear : DateDayOfYear(date)}));
}

void AddMonthsInStep(Entries& entries, const RuleParts& parts) {
    for (int32_t index = 0; index < std::max(parts.weekdays.count, parts.months.count); ++index) {
        const int32_t month = index < parts.months.count ? parts.months[index] : 0;
        if (index < parts.weekdays.count) {
            AddWeekday(entries, parts.weekdays[index], month);
        } else {
            AddMonth(entries, month);
        }
    }
}

void AddMonthsCombined(Entries& entries, const RuleParts& parts, CalDate start) {
    const DynArray<RuleWeekday> weekdays = Distinct(parts.weekdays);
    const DynArray<int32_t> days = Distinct(parts.monthDays);
    for (const int32_t month : Distinct(parts.months)) {
        if (!weekdays.empty()) {
            for (const RuleWeekday day : weekdays) AddWeekday(entries, day, month);
        } else if (!days.empty()) {
            for (const int32_t day : days) AddDate(entries, day, month, start);
        } else {
            AddMonth(entries, month);
        }
    }
}

// Beside week numbers, a weekday only repeats that of the start.
void AddWithoutMonths(Entries& entries, const RuleParts& parts, CalDate start) {
    if (!parts.weeks.empty()) return;
    for (const RuleWeekday day : Distinct(parts.weekdays)) AddWeekdayOfYear(entries, day);
    for (const int32_t day : parts.monthDays) AddDate(entries, day, start.month, start);
}

// Our own files give a week number's weekday, that of the start, as the last item of BYDAY.
void DropWeekdayOfWeeks(RuleParts& parts, const RuleOrigin& origin) {
    if (parts.weeks.empty() || parts.weekdays.empty()) return;
    const RuleWeekday startDay{ShiftWeekday(DateIsoWeekday(origin.start), -origin.dayShift)};
    if (parts.weekdays[parts.weekdays.count - 1] == startDay) ArraySetCount(parts.weekdays, parts.weekdays.count - 1);
}

Entries YearlyEntries(RuleParts& parts, const RuleOrigin& origin) {
    Entries entries;
    if (origin.ownFile) {
        DropWeekdayOfWeeks(parts, origin);
        AddMonthsInStep(entries, parts);
    } else if (parts.months.empty()) {
        AddWithoutMonths(entries, parts, origin.start);
    } else {
        AddMonthsCombined(entries, parts, origin.start);
    }
    for (const int32_t day : parts.yearDays) ArrayAppend(entries, YearlyEntryPack({day < 0, std::abs(day)}));
    for (const int32_t week : parts.weeks) {
        ArrayAppend(entries, YearlyEntryPack({.fromEnd = week < 0, .week = std::abs(week)}));
    }
    return entries;
}

bool HasNoLists(const RuleParts& parts) {
    return parts.weekdays.empty() && parts.monthDays.empty() && parts.yearDays.empty() && parts.months.empty() &&
           parts.weeks.empty() && parts.setPositions.empty();
}

// Alone, a monthly rule from the 29th to the 31st skips the months without that day, and a yearly one from 29 February
// the years without it; a series of ours without entries would take the month's last day in their place.
void AddDayOfStart(RuleParts& parts, const RuleOrigin& origin) {
    constexpr int32_t kDaysOfEveryMonth = 28;
    constexpr int32_t kLeapDay = 29;
    if (origin.ownFile || !HasNoLists(parts)) return;
    const CalDate fileStart = DateAddDays(origin.start, -origin.dayShift);
    if (parts.frequency == Frequency::Monthly && fileStart.day > kDaysOfEveryMonth) {
        ArrayAppend(parts.monthDays, fileStart.day);
    }
    // Moved to another day, the start could not tell which day of February to match.
    const bool onLeapDay = origin.start.day == kLeapDay && origin.start.month == kFebruary;
    if (parts.frequency == Frequency::Yearly && onLeapDay && origin.dayShift == 0) ArrayAppend(parts.months, kFebruary);
}

}  // namespace

RuleParts RuleToParts(const RecurrenceRule& rule, CalDate start) {
    RuleParts parts{rule.frequency, rule.interval, rule.count, rule.until};
    if (rule.frequency == Frequency::Weekly) ListWeekly(rule.entries, parts);
    if (rule.frequency == Frequency::Monthly) ListMonthly(rule.entries, parts);
    if (rule.frequency == Frequency::Yearly) ListYearly(rule.entries, start, parts);
    return parts;
}

RecurrenceRule RuleFromParts(RuleParts parts, const RuleOrigin& origin) {
    ApplySetPositions(parts);
    AddDayOfStart(parts, origin);
    RecurrenceRule rule{parts.frequency, parts.interval, parts.until, parts.count};
    // Some programs write "every working day" as a daily rule.
    if (rule.frequency == Frequency::Daily && rule.interval == 1 && !parts.weekdays.empty()) {
        rule.frequency = Frequency::Weekly;
    }
    if (rule.frequency == Frequency::Weekly) rule.entries = WeeklyEntries(parts, origin.dayShift);
    if (rule.frequency == Frequency::Monthly) rule.entries = MonthlyEntries(parts, origin.dayShift);
    if (rule.frequency == Frequency::Yearly) rule.entries = YearlyEntries(parts, origin);
    return rule;
}

}  // namespace velto
