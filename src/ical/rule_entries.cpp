// Turning the entries of a series into the lists of an RRULE, and back.
#include "ical/rule_entries.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

#include "core/numbers.h"
#include "core/utf8.h"
#include "ical/rule_cover.h"
#include "ical/rule_dates.h"
#include "ical/zones/zone_names.h"
#include "model/series.h"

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

template <class T>
void AppendOnce(DynArray<T>& items, const T& item) {
    if (!ArrayContains(items, item)) ArrayAppend(items, item);
}

// A date is the same day of every year when it is counted from the end that has no leap day in between; a day of the
// month counted from its end is so too, but for February's. 29 February and days that a month lacks have none.
std::optional<YearlyEntry> SameDayOfEveryYear(int32_t day, int32_t month) {
    constexpr int32_t kCommonYear = 2001;
    const CalDate date = DateMake(day > 0 ? day : DateDaysInMonth(month, kCommonYear) + 1 + day, month, kCommonYear);
    if (!DateExists(date)) return std::nullopt;
    const bool fromEnd = month > kFebruary || (month == kFebruary && day < 0);
    const int32_t daysToNewYear = DateDaysBetween(date, DateMake(1, kJanuary, kCommonYear + 1));
    return YearlyEntry{fromEnd, fromEnd ? daysToNewYear : DateDayOfYear(date)};
}

// A month on the start's day of the month, with nothing else.
bool IsMonthAlone(const YearlyEntry& entry) {
    return IsMonth(entry.month) && entry.weekday == 0 && entry.ordinal == 0 && entry.dayOfYear == 0 && entry.week == 0;
}

// Beside days of the year, an RRULE's months limit those days, where each of our months adds its start's day: other
// programs would lose those. Where a series has only days of the year and months, each month is written as the day of
// the year that it names every year, and other programs read the same days; our own files give the entries beside.
Entries MonthsAsDaysOfYear(const Entries& entries, CalDate start) {
    bool hasDaysOfYear = false;
    Entries written;
    for (const int32_t packed : entries) {
        const YearlyEntry entry = YearlyEntryUnpack(packed);
        if (YearlyEntryIsDayOfYear(entry)) {
            hasDaysOfYear = true;
            ArrayAppend(written, packed);
            continue;
        }
        if (!IsMonthAlone(entry)) return entries;
        const int32_t month = entry.fromEnd ? kDecember + 1 - entry.month : entry.month;
        const std::optional<YearlyEntry> day = SameDayOfEveryYear(start.day, month);
        if (!day) return entries;
        ArrayAppend(written, YearlyEntryPack(*day));
    }
    return hasDaysOfYear ? written : entries;
}

// The n-th weekdays of a year, up to the fourth from either end, are weekdays of January or December; beyond, each is
// one of seven days of the year on that weekday. Where the series has them in more than one month, or on days of the
// year of more than one weekday, BYMONTH and BYYEARDAY beside BYDAY would give each weekday in each of those: when they
// are all such n-th weekdays, BYDAY names them alone, as other programs read it.
std::optional<DynArray<RuleWeekday>> WeekdaysOfTheYear(const Entries& entries) {
    constexpr int32_t kWholeWeeksPerMonth = 4;
    constexpr uint32_t kWholeSeven = (1u << kDaysPerWeek) - 1;
    struct Seven {
        RuleWeekday day;
        uint32_t places = 0;  // of its days of the year, a bit each
    };
    DynArray<RuleWeekday> weekdays;
    std::vector<Seven> sevens;
    std::set<int32_t> months;
    std::set<int32_t> weekdaysOfDays;
    for (const int32_t packed : entries) {
        const YearlyEntry entry = YearlyEntryUnpack(packed);
        if (entry.week != 0 || !IsWeekday(entry.weekday)) return std::nullopt;
        if (entry.dayOfYear == 0) {
            const int32_t month = entry.fromEnd ? kDecember : kJanuary;
            if (entry.month != month || entry.ordinal < 1 || entry.ordinal > kWholeWeeksPerMonth) return std::nullopt;
            months.insert(month);
            AppendOnce(weekdays, RuleWeekday{entry.weekday, Signed(entry.ordinal, entry.fromEnd)});
            continue;
        }
        if (entry.month != 0 || entry.ordinal != 0) return std::nullopt;
        weekdaysOfDays.insert(entry.weekday);
        const RuleWeekday day{entry.weekday, Signed((entry.dayOfYear - 1) / kDaysPerWeek + 1, entry.fromEnd)};
        auto seven = std::ranges::find(sevens, day, &Seven::day);
        if (seven == sevens.end()) seven = sevens.insert(sevens.end(), {day});
        seven->places |= 1u << ((entry.dayOfYear - 1) % kDaysPerWeek);
    }
    const bool asWritten = weekdaysOfDays.empty() ? months.size() <= 1 : months.empty() && weekdaysOfDays.size() == 1;
    if (asWritten) return std::nullopt;
    for (const Seven& seven : sevens) {
        if (seven.places != kWholeSeven) return std::nullopt;
        AppendOnce(weekdays, seven.day);
    }
    return weekdays;
}

// A week number or a day of the year may require a weekday, which goes into BYDAY beside them, where an RRULE means
// the same: the days of both lists. A week number without one matches the start's weekday, whereas alone in an RRULE
// it means each day of the week; so when one does, that weekday goes last, where our own files look for it.
void ListYearly(const Entries& entries, CalDate start, RuleParts& parts) {
    if (std::optional<DynArray<RuleWeekday>> weekdays = WeekdaysOfTheYear(entries)) {
        parts.weekdays = std::move(*weekdays);
        return;
    }
    const RuleWeekday startDay{DateIsoWeekday(start)};
    RuleParts unpaired;
    RuleParts withWeekday;
    bool weeksTakeStartDay = false;
    for (const int32_t packed : MonthsAsDaysOfYear(entries, start)) {
        const YearlyEntry entry = YearlyEntryUnpack(packed);
        const RuleWeekday day{entry.weekday, Signed(entry.ordinal, entry.fromEnd)};
        const bool limitsDays = entry.dayOfYear != 0 || IsWeek(entry.week);
        if (!IsMonth(entry.month)) {
            if (!limitsDays) {
                ArrayAppend(unpaired.weekdays, day);
            } else if (IsWeekday(entry.weekday)) {
                AppendOnce(unpaired.weekdays, RuleWeekday{entry.weekday});
            }
        } else if (IsWeekday(entry.weekday)) {
            ArrayAppend(parts.weekdays, day);
            ArrayAppend(parts.months, entry.month);
        } else if (entry.weekday == 0) {
            // BYMONTH cannot count from the end.
            ArrayAppend(unpaired.months, entry.fromEnd ? kDecember + 1 - entry.month : entry.month);
        }
        weeksTakeStartDay = weeksTakeStartDay || (IsWeek(entry.week) && entry.weekday == 0);
        RuleParts& lists = entry.weekday == 0 ? parts : withWeekday;
        ArrayAppend(lists.yearDays, Signed(entry.dayOfYear, entry.fromEnd));
        ArrayAppend(lists.weeks, Signed(entry.week, entry.fromEnd));
    }
    // Beside a weekday, a day or a week is needed only once.
    for (const int32_t day : withWeekday.yearDays) AppendOnce(parts.yearDays, day);
    for (const int32_t week : withWeekday.weeks) AppendOnce(parts.weeks, week);
    if (weeksTakeStartDay) ArrayRemoveIf(unpaired.weekdays, [&](RuleWeekday day) { return day == startDay; });
    ArrayAppendItems(parts.weekdays, unpaired.weekdays);
    ArrayAppendItems(parts.months, unpaired.months);
    if (weeksTakeStartDay) ArrayAppend(parts.weekdays, startDay);
}

// ---- To entries ----

bool HasNoLists(const RuleParts& parts) {
    return parts.weekdays.empty() && parts.monthDays.empty() && parts.yearDays.empty() && parts.months.empty() &&
           parts.weeks.empty() && parts.setPositions.empty();
}

constexpr int32_t kMostWeekdaysPerMonth = 5;
constexpr int32_t kDaysOfEveryMonth = 28;

// Bounds the product of two lists, whose items can only have a few different values.
template <class T>
DynArray<T> Distinct(const DynArray<T>& items) {
    DynArray<T> distinct;
    for (const T& item : items) AppendOnce(distinct, item);
    return distinct;
}

// With INTERVAL 1, days of the month, and months, limit a daily rule to the days that a monthly rule with them would
// choose.
void ReadDailyAsMonthly(RuleParts& parts) {
    if (parts.frequency != Frequency::Daily || parts.interval != 1 || parts.monthDays.empty()) return;
    if (!parts.weekdays.empty() || !parts.yearDays.empty() || !parts.weeks.empty() || !parts.setPositions.empty()) {
        return;
    }
    parts.frequency = Frequency::Monthly;
}

// Every n days on some weekdays comes back after the least number of whole weeks that is a multiple of n days. Its
// days in the start's week are those of a weekly rule every so many weeks, and where some of its days lie in the other
// weeks, which no weekly rule can give, the days of the start's week alone are kept.
bool ReadDailyAsWeekly(RuleParts& parts, CalDate fileStart) {
    if (parts.frequency != Frequency::Daily || parts.interval <= 1 || parts.weekdays.empty()) return true;
    if (!parts.monthDays.empty() || !parts.yearDays.empty() || !parts.months.empty() || !parts.weeks.empty() ||
        !parts.setPositions.empty()) {
        return true;
    }
    const int64_t period = std::lcm(int64_t{parts.interval}, int64_t{kDaysPerWeek});
    const int32_t startWeekday = DateIsoWeekday(fileStart);
    DynArray<RuleWeekday> inFirstWeek;
    for (int64_t offset = 0; offset < kDaysPerWeek - (startWeekday - 1); offset += parts.interval) {
        const auto weekday = static_cast<int32_t>(startWeekday + offset);
        if (ArrayContains(parts.weekdays, RuleWeekday{weekday})) ArrayAppend(inFirstWeek, {weekday});
    }
    bool inOtherWeeks = false;
    for (int64_t offset = 0; offset < period; offset += parts.interval) {
        const int32_t weekday = ShiftWeekday(startWeekday, offset);
        const bool inFirst = offset < kDaysPerWeek - (startWeekday - 1);
        inOtherWeeks = inOtherWeeks || (!inFirst && ArrayContains(parts.weekdays, RuleWeekday{weekday}));
    }
    if (inFirstWeek.empty()) ArrayAppend(inFirstWeek, {startWeekday});
    parts.frequency = Frequency::Weekly;
    parts.interval = static_cast<int32_t>(period / kDaysPerWeek);
    parts.weekdays = std::move(inFirstWeek);
    return !inOtherWeeks;
}

// Weekdays as bits, bit n for weekday n, 1 Monday to 7 Sunday.
using WeekdayBits = uint32_t;

// The weekdays that positions pick among those from `first` on.
WeekdayBits PickedWeekdays(const DynArray<int32_t>& positions, WeekdayBits weekdays, int32_t first) {
    std::array<int32_t, kDaysPerWeek> days{};
    int32_t count = 0;
    for (int32_t weekday = first; weekday <= kDaysPerWeek; ++weekday) {
        if ((weekdays >> weekday & 1) != 0) days[static_cast<size_t>(count++)] = weekday;
    }
    WeekdayBits picked = 0;
    for (const int32_t position : positions) {
        const int32_t place = position > 0 ? position : count + 1 + position;
        if (place >= 1 && place <= count) picked |= WeekdayBits{1} << days[static_cast<size_t>(place - 1)];
    }
    return picked;
}

// Other programs take the start's week from the start on, and count its positions among the days left; a weekly series
// holds the rule only where they pick the days that the whole week would pick from the start on.
bool FirstWeekPicksAlike(const RuleParts& parts, CalDate fileStart) {
    if (parts.frequency != Frequency::Weekly || parts.setPositions.empty() || parts.weekdays.empty()) return true;
    WeekdayBits weekdays = 0;
    for (const RuleWeekday day : parts.weekdays) {
        if (IsWeekday(day.weekday)) weekdays |= WeekdayBits{1} << day.weekday;
    }
    const int32_t startWeekday = DateIsoWeekday(fileStart);
    const WeekdayBits fromStart = ~((WeekdayBits{1} << startWeekday) - 1);
    return (PickedWeekdays(parts.setPositions, weekdays, 1) & fromStart) ==
           PickedWeekdays(parts.setPositions, weekdays, startWeekday);
}

// A weekly rule's set is the same weekdays each week, from Monday on, so positions among them are some of them.
void ApplySetPositionsToWeek(RuleParts& parts) {
    if (parts.frequency != Frequency::Weekly || parts.setPositions.empty() || !parts.months.empty()) return;
    if (parts.weekdays.empty()) return;
    DynArray<int32_t> sorted;
    for (const RuleWeekday day : parts.weekdays) AppendOnce(sorted, day.weekday);
    std::ranges::sort(sorted);
    DynArray<RuleWeekday> picked;
    for (const int32_t position : parts.setPositions) {
        const int32_t place = position > 0 ? position : sorted.count + 1 + position;
        if (place >= 1 && place <= sorted.count) AppendOnce(picked, RuleWeekday{sorted[place - 1]});
    }
    ArrayClear(parts.setPositions);
    parts.weekdays = std::move(picked);
}

// The lists of a daily or weekly rule that entries cannot name: months, days of the year, positions, and days of the
// month beside weekdays or every few days.
bool DaysNeedDates(const RuleParts& parts) {
    if (parts.frequency == Frequency::Weekly) return !parts.months.empty();
    if (parts.frequency != Frequency::Daily) return false;
    return !parts.months.empty() || !parts.yearDays.empty() || !parts.setPositions.empty() ||
           (!parts.monthDays.empty() && (!parts.weekdays.empty() || parts.interval > 1));
}

// Positions among one weekday of the month are its ordinals.
void ApplySetPositionsToWeekday(RuleParts& parts) {
    if (parts.setPositions.empty() || parts.weekdays.count != 1 || !parts.monthDays.empty()) return;
    const RuleWeekday day = parts.weekdays[0];
    if (day.ordinal != 0) return;
    ArrayClear(parts.weekdays);
    for (const int32_t position : parts.setPositions) ArrayAppend(parts.weekdays, {day.weekday, position});
    ArrayClear(parts.setPositions);
}

// Where no dates can name them, positions among several weekdays ("the last working day") have no entry, and the
// day of the start comes closer than all of those weekdays would.
void DropSetPositions(RuleParts& parts) {
    ApplySetPositionsToWeekday(parts);
    if (!parts.setPositions.empty() && parts.weekdays.count > 1) ArrayClear(parts.weekdays);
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

// Moved by some days, a day of the month stays one day of every month while it is one to begin with and does not pass
// the 28th from its end of the month. The 29th is no day of February in most years, where the 28th, the day before
// it, would be.
bool ShiftsWithinEveryMonth(int32_t day, int64_t days) {
    if (day > 0) return day <= kDaysOfEveryMonth && day + days <= kDaysOfEveryMonth;
    return day >= -kDaysOfEveryMonth && day + days >= -kDaysOfEveryMonth;
}

// Moved by some days, a day of the month falls in the month before or after, as the 1st moved back a day does.
bool MovesIntoOtherMonth(int32_t day, int64_t days) {
    return day > 0 ? day + days < 1 : day + days > -1;
}

// Every few months, the months of the series are those of its start on the area's clock: a day that the zone moves
// into another month than the start's is then in a month that the series passes over.
bool KeepsMonthsOfStart(const RuleParts& parts, CalDate fileStart, int64_t dayShift) {
    if (parts.interval <= 1 || dayShift == 0) return true;
    if (DateAddDays(fileStart, dayShift).month != fileStart.month) return false;
    return std::ranges::none_of(parts.monthDays, [&](int32_t day) { return MovesIntoOtherMonth(day, dayShift); });
}

// What a monthly rule's entries cannot name: a day that is both of the month and a weekday, a position among days,
// months of a monthly rule, and days that the area's zone moves into other months, or away from the n-th weekday.
bool NeedsDatesOfYear(const RuleParts& parts, CalDate fileStart, int64_t dayShift) {
    const bool movesDays =
        dayShift != 0 &&
        (!KeepsMonthsOfStart(parts, fileStart, dayShift) ||
         std::ranges::any_of(parts.monthDays, [&](int32_t day) { return !ShiftsWithinEveryMonth(day, dayShift); }));
    const bool movesOrdinals =
        dayShift != 0 && std::ranges::any_of(parts.weekdays, [](RuleWeekday day) { return day.ordinal != 0; });
    return !parts.setPositions.empty() || (!parts.weekdays.empty() && !parts.monthDays.empty()) ||
           !parts.months.empty() || movesDays || movesOrdinals;
}

// What a yearly rule's entries cannot name: positions, lists that limit each other where entries would add them up,
// days of the month in every month, and days that the area's zone moves.
bool YearNeedsDates(const RuleParts& parts, int64_t dayShift) {
    const bool limitYearDays = !parts.yearDays.empty() && (!parts.months.empty() || !parts.monthDays.empty());
    const bool limitWeeks = !parts.weeks.empty() && (!parts.months.empty() || !parts.yearDays.empty());
    const bool limitMonthDays = !parts.monthDays.empty() && (!parts.weekdays.empty() || parts.months.empty());
    return !parts.setPositions.empty() || limitYearDays || limitWeeks || limitMonthDays ||
           (dayShift != 0 && !HasNoLists(parts));
}

// Shifted, "the day after the second Tuesday" has no entry; the second Wednesday is that day in most months.
Entries MonthlyEntries(const RuleParts& parts, int64_t dayShift) {
    Entries entries;
    for (const auto [weekday, ordinal] : parts.weekdays) {
        if (std::abs(ordinal) > kMostWeekdaysPerMonth) continue;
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
    if (std::abs(ordinal) > kMostWeekdaysPerMonth) return;
    ArrayAppend(entries, YearlyEntryPack({ordinal < 0, 0, weekday, std::abs(ordinal), std::abs(month)}));
}

// On the day of the month on which the series starts.
void AddMonth(Entries& entries, int32_t month) {
    ArrayAppend(entries, YearlyEntryPack({.fromEnd = month < 0, .month = std::abs(month)}));
}

// The first four and the last four such weekdays of a year always lie in one month, and the n-th is the one among
// the n-th seven days of the year.
void AddWeekdayOfYear(Entries& entries, RuleWeekday day) {
    constexpr int32_t kWholeWeeksPerMonth = 4;
    if (day.ordinal == 0) {
        for (int32_t month = kJanuary; month <= kDecember; ++month) AddWeekday(entries, day, month);
    } else if (std::abs(day.ordinal) <= kWholeWeeksPerMonth) {
        AddWeekday(entries, day, day.ordinal > 0 ? kJanuary : kDecember);
    } else {
        const int32_t last = std::abs(day.ordinal) * kDaysPerWeek;
        for (int32_t place = last - kDaysPerWeek + 1; place <= last; ++place) {
            ArrayAppend(entries, YearlyEntryPack({day.ordinal < 0, place, day.weekday}));
        }
    }
}

void AddDate(Entries& entries, int32_t day, int32_t month, CalDate start) {
    if (day == start.day) return AddMonth(entries, month);
    if (const std::optional<YearlyEntry> entry = SameDayOfEveryYear(day, month)) {
        ArrayAppend(entries, YearlyEntryPack(*entry));
    }
}

// Our own files give a weekday with each month, in step.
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

// Beyond the fourth, the n-th weekdays of a year are days of the year on that weekday, which an RRULE gives for one
// weekday only.
void AddWithoutMonths(Entries& entries, const RuleParts& parts, CalDate start) {
    constexpr int32_t kWholeWeeksPerMonth = 4;
    DynArray<int32_t> weekdaysOfDays;
    for (const RuleWeekday day : parts.weekdays) {
        if (std::abs(day.ordinal) > kWholeWeeksPerMonth) AppendOnce(weekdaysOfDays, day.weekday);
    }
    for (const RuleWeekday day : Distinct(parts.weekdays)) {
        if (std::abs(day.ordinal) <= kWholeWeeksPerMonth || weekdaysOfDays.count == 1) AddWeekdayOfYear(entries, day);
    }
    for (const int32_t day : parts.monthDays) AddDate(entries, day, start.month, start);
}

// The weekdays that limit the weeks, or else the days of the year. Our own files give them after those in step with
// months, and a week number's weekday that is the start's last of all.
DynArray<int32_t> OwnLimitingWeekdays(RuleParts& parts, int32_t startWeekday) {
    DynArray<int32_t> weekdays;
    if (parts.weeks.empty() && parts.yearDays.empty()) return weekdays;
    if (!parts.weeks.empty() && !parts.weekdays.empty() &&
        parts.weekdays[parts.weekdays.count - 1].weekday == startWeekday) {
        ArrayAppend(weekdays, startWeekday);
        ArraySetCount(parts.weekdays, parts.weekdays.count - 1);
    }
    for (int32_t index = parts.months.count; index < parts.weekdays.count; ++index) {
        AppendOnce(weekdays, parts.weekdays[index].weekday);
    }
    ArraySetCount(parts.weekdays, std::min(parts.weekdays.count, parts.months.count));
    return weekdays;
}

// In an RRULE, weekdays limit the weeks or the days of the year beside them, and weeks without them have each day.
DynArray<int32_t> LimitingWeekdays(const RuleParts& parts) {
    DynArray<int32_t> weekdays;
    for (const RuleWeekday day : parts.weekdays) AppendOnce(weekdays, day.weekday);
    if (weekdays.empty() && !parts.weeks.empty()) {
        for (int32_t weekday = 1; weekday <= kDaysPerWeek; ++weekday) ArrayAppend(weekdays, weekday);
    }
    return weekdays;
}

// A week with the start's weekday is a week alone, which keeps following the start.
void AddWeeks(Entries& entries, const DynArray<int32_t>& weeks, const DynArray<int32_t>& weekdays,
              int32_t startWeekday) {
    for (const int32_t week : weeks) {
        if (weekdays.empty()) ArrayAppend(entries, YearlyEntryPack({.fromEnd = week < 0, .week = std::abs(week)}));
        for (const int32_t weekday : weekdays) {
            const int32_t own = weekday == startWeekday ? 0 : weekday;
            ArrayAppend(entries, YearlyEntryPack({.fromEnd = week < 0, .weekday = own, .week = std::abs(week)}));
        }
    }
}

void AddYearDays(Entries& entries, const DynArray<int32_t>& days, const DynArray<int32_t>& weekdays) {
    for (const int32_t day : days) {
        if (weekdays.empty()) ArrayAppend(entries, YearlyEntryPack({day < 0, std::abs(day)}));
        for (const int32_t weekday : weekdays) ArrayAppend(entries, YearlyEntryPack({day < 0, std::abs(day), weekday}));
    }
}

// A week alone takes the weekday of the start in the area's zone.
Entries YearlyEntries(RuleParts& parts, const RuleOrigin& origin) {
    const int32_t startWeekday = DateIsoWeekday(origin.start);
    Entries entries;
    DynArray<int32_t> weekdays;
    if (origin.ownFile) {
        weekdays = OwnLimitingWeekdays(parts, ShiftWeekday(startWeekday, -origin.dayShift));
        AddMonthsInStep(entries, parts);
        if (weekdays.empty() && !parts.weeks.empty()) ArrayAppend(weekdays, startWeekday);
    } else if (!parts.weeks.empty() || (!parts.yearDays.empty() && parts.months.empty())) {
        weekdays = LimitingWeekdays(parts);
    } else if (parts.months.empty()) {
        AddWithoutMonths(entries, parts, origin.start);
    } else {
        AddMonthsCombined(entries, parts, origin.start);
    }
    AddYearDays(entries, parts.yearDays, parts.weeks.empty() ? weekdays : DynArray<int32_t>{});
    AddWeeks(entries, parts.weeks, weekdays, startWeekday);
    // A day matches once, however many entries name it, and our own files would name it once.
    return Distinct(entries);
}

// Alone, a monthly rule from the 29th to the 31st skips the months without that day, and a yearly one from 29 February
// the years without it; a series of ours without entries would take the month's last day in their place. A start
// that the area's zone moves to another day takes the day of its month along.
void AddDayOfStart(RuleParts& parts, const RuleOrigin& origin) {
    constexpr int32_t kLeapDay = 29;
    if (origin.ownFile || !HasNoLists(parts)) return;
    const CalDate fileStart = DateAddDays(origin.start, -origin.dayShift);
    if (parts.frequency == Frequency::Monthly && (fileStart.day > kDaysOfEveryMonth || origin.dayShift != 0)) {
        ArrayAppend(parts.monthDays, fileStart.day);
    }
    // Moved to another day, the start could not tell which day of February to match.
    const bool onLeapDay = origin.start.day == kLeapDay && origin.start.month == kFebruary;
    if (parts.frequency == Frequency::Yearly && onLeapDay && origin.dayShift == 0) ArrayAppend(parts.months, kFebruary);
}

// Named by dates of the year, a rule becomes yearly. A monthly rule's dates come back every year, and a yearly rule
// keeps its interval.
bool TakeDates(RecurrenceRule& rule, std::optional<RuleDates> dates, bool& leavesDaysOut) {
    if (!dates) return false;
    if (rule.frequency != Frequency::Yearly) rule.interval = 1;
    rule.frequency = Frequency::Yearly;
    rule.entries = std::move(dates->entries);
    leavesDaysOut = dates->leavesDaysOut;
    return true;
}

// Rules whose series shows the rule's own days, the day shift included, so that no comparison is needed: this keeps
// the import of many plain series quick. The lists are those left once what entries name directly has been read.
// Every few weeks counts from the start's week, so the start must stay in its week as well as the weekdays.
bool WeekdaysStayInTheirWeek(const RuleParts& parts, CalDate fileStart, int64_t dayShift) {
    const auto stays = [&](int32_t weekday) { return weekday + dayShift >= 1 && weekday + dayShift <= kDaysPerWeek; };
    return stays(DateIsoWeekday(fileStart)) &&
           std::ranges::all_of(parts.weekdays, [&](RuleWeekday day) { return stays(day.weekday); });
}

// A date moved by some days is one date again in every year, unless February's length comes in between.
bool SameDateEveryYear(CalDate fileStart, CalDate start, int64_t dayShift) {
    constexpr int32_t kCommonYear = 2001;
    constexpr int32_t kLeapYear = 2004;
    if (fileStart.month == kFebruary && fileStart.day > kDaysOfEveryMonth) return false;
    return std::ranges::all_of(std::array{kCommonYear, kLeapYear}, [&](int32_t year) {
        const CalDate moved = DateAddDays(DateMake(fileStart.day, fileStart.month, year), dayShift);
        return moved.day == start.day && moved.month == start.month;
    });
}

// Weeks of the year, each on the weekdays given or on every day, are entries of their own; a day shift would move some
// of their days into the weeks beside them.
bool WeeksHeldExactly(const RuleParts& parts, int64_t dayShift) {
    const bool plainWeekdays = std::ranges::all_of(parts.weekdays, [](RuleWeekday day) { return day.ordinal == 0; });
    return parts.frequency == Frequency::Yearly && dayShift == 0 && !parts.weeks.empty() && plainWeekdays &&
           parts.months.empty() && parts.yearDays.empty() && parts.monthDays.empty() && parts.setPositions.empty();
}

bool HeldExactly(const RuleParts& parts, const RuleOrigin& origin) {
    if (WeeksHeldExactly(parts, origin.dayShift)) return true;
    if (!parts.yearDays.empty() || !parts.months.empty() || !parts.weeks.empty() || !parts.setPositions.empty()) {
        return false;
    }
    const int64_t shift = origin.dayShift;
    const CalDate fileStart = DateAddDays(origin.start, -shift);
    const bool eachWeekday = std::ranges::all_of(parts.weekdays, [](RuleWeekday day) { return day.ordinal == 0; });
    const bool daysStayInMonth =
        KeepsMonthsOfStart(parts, fileStart, shift) && std::ranges::all_of(parts.monthDays, [&](int32_t day) {
            return shift == 0 || ShiftsWithinEveryMonth(day, shift);
        });
    // Beyond the fifth, a weekday of the month is none, which an entry cannot say.
    const bool weekdaysFollow =
        std::ranges::all_of(parts.weekdays,
                            [](RuleWeekday day) { return std::abs(day.ordinal) <= kMostWeekdaysPerMonth; }) &&
        (shift == 0 || (eachWeekday && parts.interval == 1));
    // clang-format off
    switch (parts.frequency) {
        case Frequency::Daily:   return parts.weekdays.empty() && parts.monthDays.empty();
        case Frequency::Weekly:  return parts.monthDays.empty() && eachWeekday &&
                                        (shift == 0 || parts.interval == 1 ||
                                         WeekdaysStayInTheirWeek(parts, fileStart, shift));
        // Without days, the series starts on one of every month: a later one has had its day added.
        case Frequency::Monthly: return parts.weekdays.empty() ? daysStayInMonth
                                                               : parts.monthDays.empty() && weekdaysFollow;
        case Frequency::Yearly:  return HasNoLists(parts) && SameDateEveryYear(fileStart, origin.start, shift);
        default:                 return false;
    }
    // clang-format on
}

// The lists of a rule as an RRULE line gives them, which leaves out what it cannot write.
RuleParts ListsAsWritten(const RuleParts& parts) {
    RuleParts lists = parts;
    lists.count = 0;
    lists.until = {};
    ByteArray line;
    RRuleWrite(line, lists, kUtcZone, false);
    RuleParts read;
    RRuleParse(BytesAsChars(line), kUtcZone, read);
    return read;
}

bool SameLists(const RuleParts& one, const RuleParts& other) {
    const auto same = [](const auto& items, const auto& others) { return std::ranges::equal(items, others); };
    return same(one.weekdays, other.weekdays) && same(one.monthDays, other.monthDays) &&
           same(one.yearDays, other.yearDays) && same(one.months, other.months) && same(one.weeks, other.weeks) &&
           same(one.setPositions, other.setPositions);
}

bool HasEntries(Frequency frequency) {
    return frequency == Frequency::Weekly || frequency == Frequency::Monthly || frequency == Frequency::Yearly;
}

// The entries that our file gives beside its RRULE are taken where they still give its lists: a program that changed
// the rule and kept the property would otherwise have its change undone.
bool WrittenEntriesHold(const RuleParts& parts, CalDate fileStart) {
    if (parts.writtenEntries.empty() || !HasEntries(parts.frequency)) return false;
    const RecurrenceRule written{.frequency = parts.frequency, .entries = parts.writtenEntries};
    return SameLists(ListsAsWritten(RuleToParts(written, fileStart)), parts);
}

// The series that holds the rule, or the nearest one. `exact` tells that its days are known to be the rule's.
RecurrenceRule NearestRule(RuleParts parts, const RuleOrigin& origin, bool& exact) {
    const CalDate fileStart = DateAddDays(origin.start, -origin.dayShift);
    bool leavesDaysOut = false;
    exact = false;
    if (origin.ownFile && WrittenEntriesHold(parts, fileStart)) {
        return {parts.frequency, parts.interval, parts.until, parts.count, std::move(parts.writtenEntries)};
    }
    if (!origin.ownFile && DaysNeedDates(parts)) {
        RecurrenceRule rule{parts.frequency, parts.interval, parts.until, parts.count};
        if (TakeDates(rule, RuleDatesOfDays(parts, fileStart, origin.dayShift), leavesDaysOut)) return rule;
        // Days that come back in no yearly way, such as the 1st and 20th of a month every seven days.
        rule.frequency = Frequency::Daily;
        return rule;
    }
    leavesDaysOut = !ReadDailyAsWeekly(parts, fileStart) || !FirstWeekPicksAlike(parts, fileStart);
    ApplySetPositionsToWeek(parts);
    ReadDailyAsMonthly(parts);
    if (parts.frequency == Frequency::Monthly) ApplySetPositionsToWeekday(parts);
    AddDayOfStart(parts, origin);
    RecurrenceRule rule{parts.frequency, parts.interval, parts.until, parts.count};
    // Some programs write "every working day" as a daily rule.
    if (rule.frequency == Frequency::Daily && rule.interval == 1 && !parts.weekdays.empty()) {
        rule.frequency = parts.frequency = Frequency::Weekly;
    }
    exact = !leavesDaysOut && HeldExactly(parts, origin);
    if (rule.frequency == Frequency::Weekly) rule.entries = WeeklyEntries(parts, origin.dayShift);
    if (rule.frequency == Frequency::Monthly) {
        const bool named = !origin.ownFile && NeedsDatesOfYear(parts, fileStart, origin.dayShift) &&
                           TakeDates(rule, RuleDatesOfMonths(parts, fileStart, origin.dayShift), leavesDaysOut);
        if (named) return rule;
        // A monthly rule of some months, every month, is a yearly one with them.
        if (parts.months.empty() || parts.interval != 1) {
            DropSetPositions(parts);
            rule.entries = MonthlyEntries(parts, origin.dayShift);
            return rule;
        }
        rule.frequency = parts.frequency = Frequency::Yearly;
    }
    if (rule.frequency == Frequency::Yearly) {
        const bool named = !origin.ownFile && YearNeedsDates(parts, origin.dayShift) &&
                           TakeDates(rule, RuleDatesOfYears(parts, fileStart, origin.dayShift), leavesDaysOut);
        if (named) return rule;
        DropSetPositions(parts);
        rule.entries = YearlyEntries(parts, origin);
    }
    return rule;
}

// The start and the days that the file's rule chooses after it, as RFC 5545 reads the rule, on the area's clock.
DaysToShow DaysOfTheRule(const RuleParts& parts, const RuleOrigin& origin) {
    const CalDate fileStart = DateAddDays(origin.start, -origin.dayShift);
    RuleParts source = parts;
    if (DateIsSet(source.until)) source.until = DateAddDays(source.until, -origin.dayShift);
    const int32_t startDay = DateToDayNumber(origin.start);
    const int32_t lastDay = LastDayOfSeries();
    const DynArray<int32_t> days = RuleDays(source, fileStart, DateFromDayNumber(lastDay).year, INT32_MAX);
    DaysToShow shown;
    shown.startOfRule = !days.empty() && days[0] == DateToDayNumber(fileStart);
    // The days ascend, so those that the area shows after the start and up to its last day are one run of them,
    // copied at once after the start and then moved onto the area's clock.
    const int64_t shift = origin.dayShift;
    const int32_t* first = std::upper_bound(days.begin(), days.end(), int64_t{startDay} - shift);
    const int32_t* end = std::upper_bound(first, days.end(), int64_t{lastDay} - shift);
    shown.days.reserve(static_cast<size_t>(end - first) + 1);
    shown.days.push_back(startDay);
    shown.days.insert(shown.days.end(), first, end);
    for (auto day = shown.days.begin() + 1; day != shown.days.end(); ++day) *day = static_cast<int32_t>(*day + shift);
    const bool counted = source.count > 0 && days.count >= source.count;
    const bool untilBeforeEnd = DateIsSet(source.until) && DateToDayNumber(source.until) + origin.dayShift < lastDay;
    shown.toTheEnd = !counted && !untilBeforeEnd;
    return shown;
}

// Our own file names days on the clock of the area that wrote it: where the area's zone moves its start to another
// day, it shows the days that its series shows in the file's zone, moved by as many days.
DaysToShow DaysOfOwnSeries(const RuleParts& parts, const RuleOrigin& origin) {
    const int64_t shift = origin.dayShift;
    const RuleOrigin inFile{DateAddDays(origin.start, -shift), 0, true, origin.startSeconds};
    RuleParts source = parts;
    if (DateIsSet(source.until)) source.until = DateAddDays(source.until, -shift);
    bool exact = false;
    const RecurrenceRule written = NearestRule(source, inFile, exact);
    const int32_t lastDay = LastDayOfSeries();
    DaysToShow shown{{DateToDayNumber(origin.start)}};
    SeriesVisitRepetitionDays(written, inFile.start, Saturate<int32_t>(lastDay - shift), [&](int32_t day) {
        const int64_t inArea = day + shift;
        if (inArea <= lastDay) shown.days.push_back(static_cast<int32_t>(inArea));
        return true;
    });
    const bool counted = written.count > 0 && std::ssize(shown.days) >= written.count;
    const bool untilBeforeEnd = DateIsSet(written.until) && DateToDayNumber(written.until) + shift < lastDay;
    shown.toTheEnd = !counted && !untilBeforeEnd;
    return shown;
}

// Our own files are read as they were written, unless the area's zone moves their days.
bool ReadAsWritten(const RuleOrigin& origin) {
    return origin.ownFile && origin.dayShift == 0;
}

DaysToShow DaysShown(const RuleParts& parts, const RuleOrigin& origin) {
    return origin.ownFile ? DaysOfOwnSeries(parts, origin) : DaysOfTheRule(parts, origin);
}

// A weekday of a weekly rule, and a day or a weekday of a monthly one, are each an item that reads back as the entry:
// so are nearly all series, which need not be read back to be sure.
bool EachEntryAnItem(const RecurrenceRule& rule) {
    if (rule.frequency == Frequency::Weekly) return std::ranges::all_of(rule.entries, IsWeekday);
    if (rule.frequency != Frequency::Monthly) return false;
    constexpr int32_t kLongestMonth = 31;
    return std::ranges::all_of(rule.entries, [](int32_t packed) {
        const MonthlyEntry entry = MonthlyEntryUnpack(packed);
        if (entry.weekday == 0) return entry.ordinal == 0 && entry.day >= 1 && entry.day <= kLongestMonth;
        return entry.day == 0 && IsWeekday(entry.weekday) && entry.ordinal <= kMostWeekdaysPerMonth &&
               (entry.ordinal != 0 || !entry.fromEnd);
    });
}

}  // namespace

RuleParts RuleToParts(const RecurrenceRule& rule, CalDate start) {
    RuleParts parts{rule.frequency, rule.interval, rule.count, rule.until};
    if (rule.frequency == Frequency::Weekly) ListWeekly(rule.entries, parts);
    if (rule.frequency == Frequency::Monthly) ListMonthly(rule.entries, parts);
    if (rule.frequency == Frequency::Yearly) ListYearly(rule.entries, start, parts);
    return parts;
}

bool ListsHoldEntries(const RecurrenceRule& rule, CalDate start) {
    if (!HasEntries(rule.frequency) || rule.entries.empty() || EachEntryAnItem(rule)) return true;
    const auto distinct = [](const DynArray<int32_t>& entries) {
        std::vector<int32_t> sorted(entries.begin(), entries.end());
        std::ranges::sort(sorted);
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        return sorted;
    };
    RuleParts lists = ListsAsWritten(RuleToParts(rule, start));
    bool exact = false;
    return distinct(NearestRule(std::move(lists), {start, 0, true}, exact).entries) == distinct(rule.entries);
}

// Where no series holds the rule as it is, the nearest one that shows all of its days shows them, with the days that it
// adds left out.
RecurrenceRule RuleFromParts(const RuleParts& source, const RuleOrigin& origin) {
    bool exact = false;
    RecurrenceRule rule = NearestRule(source, origin, exact);
    if (ReadAsWritten(origin) || exact || rule.frequency == Frequency::None) return rule;
    return RuleShowingDays(rule, DaysShown(source, origin), origin.startSeconds);
}

// A series that holds the rule exactly shows the same days from any of its instances on, with fewer to come.
std::optional<LaterStart> RuleFromLaterDay(const RuleParts& source, const RuleOrigin& origin, int32_t firstDay,
                                           const DynArray<int32_t>& leftOut) {
    bool exact = false;
    RecurrenceRule rule = NearestRule(source, origin, exact);
    const auto isLeftOut = [&](int32_t day) { return std::ranges::binary_search(leftOut, day); };
    if (exact || ReadAsWritten(origin)) {
        const DateTimeSpan first = SpanMake({origin.start, origin.startSeconds}, {origin.start, origin.startSeconds});
        const CalDate from = DateFromDayNumber(std::max(firstDay, DateToDayNumber(origin.start) + 1));
        // The first second of 1970 stands for no time.
        DateTimeSpan range = SpanOfDays(from, DateFromDayNumber(LastDayOfSeries()));
        range.start = std::max<Timestamp>(range.start, 1);
        // Each left-out day holds at most one instance, so one more than them reaches the first that is left.
        const DynArray<Repetition> next = SeriesListRepetitions(rule, first, range, leftOut.count + 1);
        const Repetition* kept = std::ranges::find_if(
            next, [&](const Repetition& repetition) { return !isLeftOut(DateToDayNumber(repetition.span.startDate)); });
        if (kept == next.end()) return std::nullopt;
        // A week of the year on the start's weekday follows the start, which another weekday would move.
        const bool keepsWeekday =
            source.weeks.empty() || DateIsoWeekday(kept->span.startDate) == DateIsoWeekday(origin.start);
        if (ReadAsWritten(origin) || keepsWeekday) {
            if (rule.count > 0) rule.count -= kept->number;
            return LaterStart{std::move(rule), kept->span.startDate};
        }
    }
    DaysToShow days = DaysShown(source, origin);
    std::erase_if(days.days, [&](int32_t day) { return day < firstDay || isLeftOut(day); });
    if (days.days.empty()) return std::nullopt;
    // The series starts on one of the days that follow its start.
    days.startOfRule = true;
    const CalDate start = DateFromDayNumber(days.days.front());
    return LaterStart{RuleShowingDays(rule, days, origin.startSeconds), start};
}

}  // namespace velto
