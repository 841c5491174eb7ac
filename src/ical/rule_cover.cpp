// Choosing the series that shows a rule's days with the fewest exceptions.
#include "ical/rule_cover.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <optional>

#include "core/numbers.h"
#include "model/month_days.h"
#include "model/series.h"

namespace velto {
namespace {

using Days = std::vector<int32_t>;

constexpr int32_t kCommonYearLength = 365;

// The days that the series adds to those wanted, when it shows all of them and adds at most `most`.
std::optional<Days> AddedDays(const RecurrenceRule& rule, const DaysToShow& wanted, size_t most) {
    const Days& days = wanted.days;
    const int32_t last = wanted.toTheEnd ? LastDayOfSeries() : days.back();
    // Enough to tell: the wanted days after the start, and one more than may be added.
    const auto enough =
        static_cast<int32_t>(std::min<size_t>(days.size() + std::min(most, size_t{INT32_MAX / 2}), INT32_MAX));
    const DynArray<int32_t> repetitions = SeriesRepetitionDays(rule, DateFromDayNumber(days.front()), last, enough);
    Days added;
    size_t next = 1;  // the first wanted day that the series has not yet shown; the start is the first instance
    for (const int32_t day : repetitions) {
        if (next < days.size() && day > days[next]) return std::nullopt;
        if (next < days.size() && day == days[next]) {
            ++next;
        } else {
            added.push_back(day);
            if (added.size() > most) return std::nullopt;
        }
    }
    if (next < days.size()) return std::nullopt;
    return added;
}

// Where the days end, the series ends; where they go on to the end of the dates, so does the series, which other
// programs then follow beyond.
RecurrenceRule Ending(RecurrenceRule rule, const DaysToShow& wanted) {
    rule.count = 0;
    rule.until = wanted.toTheEnd ? CalDate{} : DateFromDayNumber(wanted.days.back());
    return rule;
}

// ---- Series that step by days and weeks ----

// The largest step that reaches every day from the first.
template <class Place>
int32_t CommonStep(const Days& days, Place place) {
    int64_t step = 0;
    for (const int32_t day : days) step = std::gcd(step, place(day) - place(days.front()));
    return static_cast<int32_t>(std::clamp<int64_t>(step, 1, INT32_MAX));
}

RecurrenceRule EveryFewDays(const DaysToShow& wanted) {
    return Ending({Frequency::Daily, CommonStep(wanted.days, [](int32_t day) { return int64_t{day}; })}, wanted);
}

int32_t WeekdayOf(int32_t day) {
    return DateIsoWeekday(DateFromDayNumber(day));
}

// Weeks start on Monday, as the series' own do.
RecurrenceRule EveryFewWeeks(const DaysToShow& wanted) {
    const auto week = [](int32_t day) { return FloorDivide(day - (WeekdayOf(day) - 1), kDaysPerWeek); };
    RecurrenceRule rule{Frequency::Weekly, CommonStep(wanted.days, week)};
    bool shown[kDaysPerWeek + 1] = {};
    for (const int32_t day : wanted.days) shown[WeekdayOf(day)] = true;
    for (int32_t weekday = 1; weekday <= kDaysPerWeek; ++weekday) {
        if (shown[weekday]) ArrayAppend(rule.entries, weekday);
    }
    return Ending(std::move(rule), wanted);
}

// ---- Series that choose days of months and years ----

// Each wanted day can be named in a few ways, each a series' entry; an entry names some days that are not wanted.
// The entries are chosen one at a time, each where it adds the fewest days for the wanted days that it names anew:
// the nearest cover that such a choice finds, which is exact wherever entries can be.
struct Choice {
    int32_t entry = 0;
    int64_t added = 0;           // days that it names and that are not wanted
    std::vector<size_t> wanted;  // the places of the wanted days that it names
};

struct Choices {
    std::vector<Choice> all;

    void Offer(int32_t entry, size_t place) {
        auto found = std::ranges::find(all, entry, &Choice::entry);
        if (found == all.end()) found = all.insert(all.end(), {entry});
        found->wanted.push_back(place);
    }
};

DynArray<int32_t> ChooseEntries(std::vector<Choice>& choices, size_t wantedCount) {
    std::vector<bool> named(wantedCount);
    size_t left = wantedCount;
    DynArray<int32_t> entries;
    while (left > 0) {
        Choice* best = nullptr;
        int64_t bestNew = 0;
        for (Choice& choice : choices) {
            const auto anew = std::ranges::count_if(choice.wanted, [&](size_t place) { return !named[place]; });
            // Fewer days added for each day named anew, and then more days named.
            const bool better = anew > 0 && (!best || choice.added * bestNew < best->added * anew ||
                                             (choice.added * bestNew == best->added * anew && anew > bestNew));
            if (better) {
                best = &choice;
                bestNew = anew;
            }
        }
        if (!best) break;
        ArrayAppend(entries, best->entry);
        for (const size_t place : best->wanted) {
            left -= named[place] ? 0 : 1;
            named[place] = true;
        }
    }
    std::ranges::sort(entries);
    return entries;
}

int64_t MonthIndex(CalDate date) {
    return int64_t{date.year} * kMonthsPerYear + date.month - 1;
}

CalDate MonthOfIndex(int64_t index) {
    return DateMake(1, FloorModulo(index, kMonthsPerYear) + 1, FloorDivide(index, kMonthsPerYear));
}

// The months from the first wanted day's to the last, every `step`: those in which the entries may name days.
std::vector<CalDate> MonthsOf(const DaysToShow& wanted, int32_t step) {
    const int64_t first = MonthIndex(DateFromDayNumber(wanted.days.front()));
    const int64_t last = MonthIndex(DateFromDayNumber(wanted.toTheEnd ? LastDayOfSeries() : wanted.days.back()));
    std::vector<CalDate> months;
    for (int64_t index = first; index <= last; index += step) months.push_back(MonthOfIndex(index));
    return months;
}

template <class Namer>
RecurrenceRule ChosenDaysOfMonths(const DaysToShow& wanted, Namer offerNames) {
    const int32_t step = CommonStep(wanted.days, [](int32_t day) { return MonthIndex(DateFromDayNumber(day)); });
    Choices choices;
    for (size_t place = 0; place < wanted.days.size(); ++place) {
        offerNames(DateFromDayNumber(wanted.days[place]), [&](int32_t entry) { choices.Offer(entry, place); });
    }
    // What an entry names in a month depends on the month's length and the weekday of its first day alone.
    struct Kind {
        CalDate month{};
        int64_t count = 0;
    };
    std::array<Kind, kMonthKinds> kinds{};
    for (const CalDate month : MonthsOf(wanted, step)) {
        Kind& kind = kinds[MonthKind(month)];
        if (kind.count++ == 0) kind.month = month;
    }
    for (const Kind& kind : kinds) {
        if (kind.count == 0) continue;
        for (Choice& choice : choices.all) {
            choice.added += kind.count * std::popcount(MonthlyEntryDays(MonthlyEntryUnpack(choice.entry), kind.month));
        }
    }
    for (Choice& choice : choices.all) choice.added -= std::ssize(choice.wanted);
    RecurrenceRule rule{Frequency::Monthly, step};
    rule.entries = ChooseEntries(choices.all, wanted.days.size());
    return Ending(std::move(rule), wanted);
}

// Days of the month, from its start or from its end.
RecurrenceRule DaysOfMonths(const DaysToShow& wanted) {
    return ChosenDaysOfMonths(wanted, [](CalDate date, auto offer) {
        offer(MonthlyEntryPack({false, date.day}));
        offer(MonthlyEntryPack({true, DateDaysInMonth(date.month, date.year) + 1 - date.day}));
    });
}

// Weekdays of the month, counted from its start or from its end. An RRULE would take days of the month beside them
// as days that are both, so the two are not mixed.
RecurrenceRule WeekdaysOfMonths(const DaysToShow& wanted) {
    return ChosenDaysOfMonths(wanted, [](CalDate date, auto offer) {
        const int32_t weekday = DateIsoWeekday(date);
        const int32_t length = DateDaysInMonth(date.month, date.year);
        offer(MonthlyEntryPack({false, 0, weekday, (date.day - 1) / kDaysPerWeek + 1}));
        offer(MonthlyEntryPack({true, 0, weekday, (length - date.day) / kDaysPerWeek + 1}));
    });
}

int32_t YearLength(int32_t year) {
    return DateIsLeapYear(year) ? kCommonYearLength + 1 : kCommonYearLength;
}

// Days of the year, from its start or from its end.
RecurrenceRule DaysOfYears(const DaysToShow& wanted) {
    const auto yearOf = [](int32_t day) { return int64_t{DateFromDayNumber(day).year}; };
    const int32_t step = CommonStep(wanted.days, yearOf);
    Choices choices;
    for (size_t place = 0; place < wanted.days.size(); ++place) {
        const CalDate date = DateFromDayNumber(wanted.days[place]);
        const int32_t dayOfYear = DateDayOfYear(date);
        choices.Offer(YearlyEntryPack({false, dayOfYear}), place);
        choices.Offer(YearlyEntryPack({true, YearLength(date.year) + 1 - dayOfYear}), place);
    }
    const int64_t lastYear = yearOf(wanted.toTheEnd ? LastDayOfSeries() : wanted.days.back());
    for (int64_t year = yearOf(wanted.days.front()); year <= lastYear; year += step) {
        for (Choice& choice : choices.all) {
            choice.added += YearlyEntryUnpack(choice.entry).dayOfYear <= YearLength(static_cast<int32_t>(year));
        }
    }
    for (Choice& choice : choices.all) choice.added -= std::ssize(choice.wanted);
    RecurrenceRule rule{Frequency::Yearly, step};
    rule.entries = ChooseEntries(choices.all, wanted.days.size());
    return Ending(std::move(rule), wanted);
}

}  // namespace

int32_t LastDayOfSeries() {
    return DateToDayNumber(DateFromSeconds(kLastTimestamp).date);
}

RecurrenceRule RuleShowingDays(const RecurrenceRule& nearest, const DaysToShow& wanted, int32_t startSeconds) {
    if (wanted.days.size() <= 1) {
        RecurrenceRule alone = nearest;
        alone.count = 1;
        alone.until = {};
        return alone;
    }
    if (AddedDays(nearest, wanted, 0)) return nearest;
    std::optional<RecurrenceRule> best;
    Days bestAdded;
    // The nearest series comes last, since it may have many entries that take long to step through, and the other
    // candidates leave it only a few days to add.
    const RecurrenceRule candidates[] = {DaysOfMonths(wanted),  WeekdaysOfMonths(wanted), DaysOfYears(wanted),
                                         EveryFewWeeks(wanted), EveryFewDays(wanted),     Ending(nearest, wanted)};
    for (const RecurrenceRule& candidate : candidates) {
        if (best && bestAdded.empty()) break;
        const size_t most = best ? bestAdded.size() - 1 : SIZE_MAX;
        if (std::optional<Days> added = AddedDays(candidate, wanted, most)) {
            best = candidate;
            bestAdded = std::move(*added);
        }
    }
    // Every few days from the start, the days have a common step, so some series always shows them.
    RecurrenceRule rule = std::move(*best);
    for (const int32_t day : bestAdded) {
        ArrayAppend(rule.exceptions, DateToSeconds(DateFromDayNumber(day), startSeconds));
    }
    return rule;
}

}  // namespace velto
