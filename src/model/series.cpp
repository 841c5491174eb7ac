// Stepping a recurrence rule. A repetition is the first instance, shifted by some seconds. Rules up to weekly
// repeat in equal cycles, so a search jumps to the cycle that it wants; longer ones go a month at a time.
#include "model/series.h"

#include <array>
#include <bit>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/numbers.h"
#include "model/month_days.h"

namespace velto {
namespace {

struct Step {
    int32_t number;
    int64_t shift;
};

// Months of chosen days, gathered to be visited several at a time.
class MonthsToVisit {
public:
    explicit MonthsToVisit(const MonthsVisitor& visit) : visit_(visit) {}

    // False once the visitor wants no more.
    bool Add(const MonthOfRepetitions& month) {
        months_[count_++] = month;
        return count_ < months_.size() || Flush();
    }

    // Visits those gathered so far; false once the visitor wants no more.
    bool Flush() {
        const bool more = count_ == 0 || visit_(std::span(months_.data(), count_));
        count_ = 0;
        return more;
    }

private:
    // Enough that a call costs little beside the months it hands over, and few enough that a visitor that stops at
    // the first month leaves little work wasted.
    static constexpr size_t kMonthsAtOnce = 24;
    const MonthsVisitor& visit_;
    std::array<MonthOfRepetitions, kMonthsAtOnce> months_{};
    size_t count_ = 0;
};

// The repetitions that are wanted, with all bounds included, and those found so far.
struct Search {
    int64_t firstNumber = 1;
    static constexpr int64_t kNoLastNumber = INT32_MAX;  // more than a series can have
    int64_t lastNumber = kNoLastNumber;
    int64_t firstShift = 1;
    int64_t lastShift = INT64_MAX;
    int64_t most = 1;
    DynArray<Step> found{};
    // Where set, takes the day of each repetition in place of `found`, while it asks for more: the day of the first
    // instance is `firstDay`, and a shift is a whole number of days.
    const std::function<bool(int32_t)>* visitDay = nullptr;
    int32_t firstDay = 0;
    // Where set, takes the months of chosen days whole, in place of `visitDay`.
    MonthsToVisit* visitMonths = nullptr;
};

// Takes repetitions in their order; false once no later one can be wanted.
bool Offer(Search& search, int64_t number, int64_t shift) {
    if (number > search.lastNumber || shift > search.lastShift || search.found.count >= search.most) return false;
    if (number >= search.firstNumber && shift >= search.firstShift) {
        if (search.visitDay) return (*search.visitDay)(static_cast<int32_t>(search.firstDay + shift / kSecondsPerDay));
        ArrayAppend(search.found, {static_cast<int32_t>(number), shift});
    }
    return true;
}

int64_t IntervalOf(const RecurrenceRule& rule) {
    return std::max(rule.interval, 1);
}

template <class T>
DynArray<T> SortedDistinct(DynArray<T> values) {
    std::ranges::sort(values);
    ArraySetCount(values, std::unique(values.begin(), values.end()) - values.begin());
    return values;
}

// ---- Equal cycles ----

// In seconds.
struct Cycle {
    int64_t length;
    DynArray<int64_t> shifts;  // ascending, above 0 and up to the length
};

Cycle EvenCycle(int64_t length) {
    return {length, {length}};
}

// Weeks start on Monday: the weekdays after the start's come in the same week, the others an interval later.
Cycle WeeklyCycle(const RecurrenceRule& rule, CalDate start) {
    Cycle cycle{IntervalOf(rule) * kDaysPerWeek * kSecondsPerDay, {}};
    for (int32_t weekday = 1; weekday <= kDaysPerWeek; ++weekday) {
        if (!ArrayContains(rule.entries, weekday)) continue;
        const int64_t shift = (weekday - DateIsoWeekday(start)) * kSecondsPerDay;
        ArrayAppend(cycle.shifts, shift > 0 ? shift : shift + cycle.length);
    }
    std::ranges::sort(cycle.shifts);
    return cycle.shifts.empty() ? EvenCycle(cycle.length) : cycle;
}

void SearchCycles(Search& search, const Cycle& cycle) {
    int64_t round = std::max((search.firstNumber - 1) / cycle.shifts.count, (search.firstShift - 1) / cycle.length);
    for (; round <= search.lastShift / cycle.length; ++round) {
        int64_t number = round * cycle.shifts.count;
        for (const int64_t shift : cycle.shifts) {
            if (!Offer(search, ++number, round * cycle.length + shift)) return;
        }
    }
}

// ---- Months ----

int64_t ShiftBetween(CalDate from, CalDate to) {
    return int64_t{DateToDayNumber(to) - DateToDayNumber(from)} * kSecondsPerDay;
}

// The day stays where a short month has put it: from 31 January, on the 28th or 29th.
void SearchSameDay(Search& search, CalDate start, int64_t monthsPerStep) {
    CalDate date = DateAddMonths(start, monthsPerStep);
    for (int64_t number = 1; Offer(search, number, ShiftBetween(start, date)); ++number) {
        date = DateAddMonths(date, monthsPerStep);
    }
}

// Months are counted from January of year 0, so that the first of the next one needs no clamping.
int64_t MonthIndexOf(CalDate month) {
    return int64_t{month.year} * kMonthsPerYear + month.month - 1;
}

CalDate FirstOfMonth(int64_t index) {
    return DateMake(1, FloorModulo(index, kMonthsPerYear) + 1, FloorDivide(index, kMonthsPerYear));
}

int64_t NextMonthOfRule(const RecurrenceRule& rule, int64_t month) {
    if (rule.frequency == Frequency::Monthly) return month + IntervalOf(rule);
    const int64_t skippedYears = FloorModulo(month, kMonthsPerYear) == kMonthsPerYear - 1 ? IntervalOf(rule) - 1 : 0;
    return month + 1 + skippedYears * kMonthsPerYear;
}

// A month that a search passes, with what its choice of days depends on. A search mostly goes to the month after,
// which is then worked out from this one.
struct SearchedMonth {
    explicit SearchedMonth(int64_t monthIndex) { JumpTo(monthIndex); }

    void MoveTo(int64_t next) {
        if (next == index + 1) return MoveToNext();
        JumpTo(next);
    }

    // The move that a search mostly makes, kept apart from the others so that it is small enough to inline.
    void MoveToNext() {
        firstDay += length;
        // A month is four weeks and up to three days: its length moves the weekday on by those days alone.
        constexpr int32_t kDaysOfWholeWeeks = 4 * kDaysPerWeek;
        firstWeekday += length - kDaysOfWholeWeeks;
        if (firstWeekday > kDaysPerWeek) firstWeekday -= kDaysPerWeek;
        month = month == kMonthsPerYear ? 1 : month + 1;
        year += month == 1 ? 1 : 0;
        ++index;
        length = DateDaysInMonth(month, year);
    }

    // From a January to the next: a year is 52 weeks and a day or two, which move the weekday on.
    void MoveToNextYear() {
        constexpr int32_t kDaysOfWholeWeeks = 52 * kDaysPerWeek;
        const int32_t yearLength = DateDaysInYear(year);
        firstDay += yearLength;
        firstWeekday += yearLength - kDaysOfWholeWeeks;
        if (firstWeekday > kDaysPerWeek) firstWeekday -= kDaysPerWeek;
        ++year;
        index += kMonthsPerYear;
    }

    void JumpTo(int64_t next) {
        month = static_cast<int32_t>(FloorModulo(next, kMonthsPerYear)) + 1;
        year = Saturate<int16_t>(FloorDivide(next, kMonthsPerYear));
        firstDay = DateToDayNumber(DateMake(1, month, year));
        firstWeekday = DayNumberIsoWeekday(firstDay);
        index = next;
        length = DateDaysInMonth(month, year);
    }

    int64_t index = 0;
    int32_t month = 0;
    int32_t year = 0;
    int32_t firstDay = 0;  // its day number
    int32_t firstWeekday = 0;
    int32_t length = 0;
};

// For a yearly rule, the kind of the month of `index`: its place in the year and its year's kind.
int32_t KindInYears(int64_t index) {
    const CalDate month = FirstOfMonth(index);
    return (month.month - 1) * kYearKinds + YearKind(month.year);
}

// What the entries choose in a month depends only on its kind: for a monthly rule its length and the weekday of its
// first day; for a yearly rule its place in the year, whether its year and the years beside it are leap years, which
// place the weeks at the ends of the year, and the weekday of the year's first day. A long search works out each kind
// once; there are few kinds of months, but many of months in years, which a short search works out each.
class ChosenByKind {
public:
    ChosenByKind(const RecurrenceRule& rule, CalDate start)
        : frequency_(rule.frequency), entries_(SortedDistinct(rule.entries)), start_(start) {}

    // Its date is made only where its days are worked out, or its year's kind is wanted.
    MonthDays Of(const SearchedMonth& month) {
        if (frequency_ != Frequency::Monthly) return InYear(month);
        int64_t& known = knownInMonths_[MonthKindOf(month.length, month.firstWeekday)];
        if (known < 0) known = MonthlyDays(month);
        return static_cast<MonthDays>(known);
    }

private:
    MonthDays InYear(const SearchedMonth& month) {
        constexpr int32_t kMonthsWorkedOutEach = 24;
        if (++asked_ <= kMonthsWorkedOutEach) return YearlyEntriesDays(entries_, FirstOfMonth(month.index), start_);
        if (knownInYears_.empty()) knownInYears_.assign(kMonthsPerYear * kYearKinds, -1);
        int64_t& known = knownInYears_[KindInYears(month.index)];
        if (known < 0) known = YearlyEntriesDays(entries_, FirstOfMonth(month.index), start_);
        return static_cast<MonthDays>(known);
    }

    MonthDays MonthlyDays(const SearchedMonth& month) const {
        MonthDays days = 0;
        for (const int32_t entry : entries_) {
            days |= MonthlyEntryDaysIn(MonthlyEntryUnpack(entry), month.length, month.firstWeekday);
        }
        return days;
    }

    Frequency frequency_;
    DynArray<int32_t> entries_;
    CalDate start_;
    // -1 for a kind not yet worked out
    std::array<int64_t, kMonthKinds> knownInMonths_ = [] {
        std::array<int64_t, kMonthKinds> unknown{};
        unknown.fill(-1);
        return unknown;
    }();
    int32_t asked_ = 0;
    std::vector<int64_t> knownInYears_;
};

// For a monthly rule that steps a month at a time, the months of a calendar year, which depend only on whether it is
// a leap year and on the weekday of its first day. A long search works out each kind of year once, and then takes its
// years whole rather than a month at a time.
class ChosenYears {
public:
    using Months = std::array<MonthOfRepetitions, kMonthsPerYear>;  // their first days counted from the year's

    static bool Serve(const RecurrenceRule& rule) {
        return rule.frequency == Frequency::Monthly && IntervalOf(rule) == 1;
    }

    const Months& Of(const SearchedMonth& january, ChosenByKind& chosen) {
        const int32_t kind = (DateIsLeapYear(january.year) ? kDaysPerWeek : 0) + january.firstWeekday - 1;
        std::optional<Months>& known = known_[static_cast<size_t>(kind)];
        if (!known) known = WorkOut(january, chosen);
        return *known;
    }

private:
    static Months WorkOut(SearchedMonth month, ChosenByKind& chosen) {
        const int32_t yearStart = month.firstDay;
        Months months{};
        for (MonthOfRepetitions& each : months) {
            each = {month.firstDay - yearStart, month.length, chosen.Of(month)};
            month.MoveToNext();
        }
        return months;
    }

    std::array<std::optional<Months>, 2 * kDaysPerWeek> known_{};
};

// The days of a month from `day` on, where bit d stands for day d.
MonthDays DaysFrom(int64_t day) {
    constexpr int64_t kDayBits = 32;
    if (day >= kDayBits) return 0;
    return day <= 0 ? ~MonthDays{0} : ~((MonthDays{1} << day) - 1);
}

// The days of a month that Offer would take one by one, taken at once: those after the first instance, up to the
// last shift and the last number. False once no later month can be wanted.
// `lastDayAfter` is the last day that the search may reach, counted from the first instance's.
bool OfferMonth(Search& search, MonthOfRepetitions month, int64_t lastDayAfter, int64_t& number) {
    // Day d of the month is that many days after the first instance, less one.
    const int64_t firstAfter = int64_t{month.firstDay} - search.firstDay - 1;
    MonthDays days = month.days & DaysFrom(1 - firstAfter) & ~DaysFrom(lastDayAfter - firstAfter + 1);
    bool more = firstAfter + month.length <= lastDayAfter;
    // Without a count, the numbers need not be kept.
    if (search.lastNumber != Search::kNoLastNumber) {
        const int64_t numbersLeft = std::max<int64_t>(search.lastNumber - number, 0);
        if (std::popcount(days) >= numbersLeft) {
            while (std::popcount(days) > numbersLeft) days &= ~(MonthDays{1} << (std::bit_width(days) - 1));
            more = false;
        }
        number += std::popcount(days);
    }
    month.days = days;
    if (days != 0 && !search.visitMonths->Add(month)) return false;
    return more;
}

// Takes the months of chosen days whole. Most months of a long search lie wholly after the first instance and before
// the last day, and where the series has no count they are taken as they are chosen, with nothing to cut; for a rule
// that steps a month at a time, a year of them at once.
void VisitChosenMonths(Search& search, const RecurrenceRule& rule, CalDate start) {
    ChosenByKind chosen(rule, start);
    ChosenYears years;
    const int64_t lastDayAfter = search.lastShift / kSecondsPerDay;
    const int64_t lastDay = search.firstDay + lastDayAfter;
    const bool counted = search.lastNumber != Search::kNoLastNumber;
    const bool byYears = !counted && ChosenYears::Serve(rule);
    int64_t number = 0;
    SearchedMonth month(MonthIndexOf(start));
    while (month.firstDay <= lastDay) {
        const bool wholeYear = byYears && month.month == 1 && month.firstDay > search.firstDay &&
                               month.firstDay + DateDaysInYear(month.year) <= lastDay;
        if (wholeYear) {
            for (const MonthOfRepetitions& each : years.Of(month, chosen)) {
                const MonthOfRepetitions chosenMonth{month.firstDay + each.firstDay, each.length, each.days};
                if (chosenMonth.days != 0 && !search.visitMonths->Add(chosenMonth)) return;
            }
            month.MoveToNextYear();
            continue;
        }
        const MonthOfRepetitions chosenMonth{month.firstDay, month.length, chosen.Of(month)};
        const bool whole = !counted && month.firstDay > search.firstDay && month.firstDay + month.length <= lastDay;
        if (whole) {
            if (chosenMonth.days != 0 && !search.visitMonths->Add(chosenMonth)) return;
        } else if (!OfferMonth(search, chosenMonth, lastDayAfter, number)) {
            return;
        }
        month.MoveTo(NextMonthOfRule(rule, month.index));
    }
}

void SearchChosenDays(Search& search, const RecurrenceRule& rule, CalDate start) {
    if (search.visitMonths) return VisitChosenMonths(search, rule, start);
    ChosenByKind chosen(rule, start);
    const int32_t startDay = DateToDayNumber(start);
    int64_t number = 0;
    for (SearchedMonth month(MonthIndexOf(start));; month.MoveTo(NextMonthOfRule(rule, month.index))) {
        const int64_t monthShift = int64_t{month.firstDay - startDay} * kSecondsPerDay;
        if (monthShift > search.lastShift) return;
        const MonthDays chosenDays = chosen.Of(month);
        for (MonthDays days = chosenDays; days != 0; days &= days - 1) {
            const int64_t shift = monthShift + (std::countr_zero(days) - 1) * kSecondsPerDay;
            if (shift > 0 && !Offer(search, ++number, shift)) return;
        }
    }
}

void SearchMonths(Search& search, const RecurrenceRule& rule, CalDate start, int32_t monthsPerInterval) {
    if (rule.entries.empty()) return SearchSameDay(search, start, IntervalOf(rule) * monthsPerInterval);
    SearchChosenDays(search, rule, start);
}

// ---- From the first instance to its repetitions ----

// Seconds since 1970 that, unlike a timestamp, also tell earlier years apart: birthdays start there.
int64_t MomentOf(CalDate date, int32_t seconds) {
    return int64_t{DateToDayNumber(date)} * kSecondsPerDay + seconds;
}

bool StepsByDays(const RecurrenceRule& rule) {
    return rule.frequency >= Frequency::Daily;
}

int64_t StartMoment(const RecurrenceRule& rule, const DateTimeSpan& first) {
    return StepsByDays(rule) ? MomentOf(first.startDate, first.startSeconds) : first.start;
}

int64_t EndMoment(const RecurrenceRule& rule, const DateTimeSpan& first) {
    return StepsByDays(rule) && DateIsSet(first.endDate) ? MomentOf(first.endDate, first.endSeconds) : first.end;
}

void LimitToSeries(Search& search, const RecurrenceRule& rule, const DateTimeSpan& first) {
    const int64_t start = StartMoment(rule, first);
    search.lastShift = std::min(search.lastShift, kLastTimestamp - std::max(start, EndMoment(rule, first)));
    if (DateIsSet(rule.until)) {
        search.lastShift = std::min(search.lastShift, MomentOf(rule.until, kLastSecondOfDay) - 1 - start);
    }
    if (rule.count >= 1) search.lastNumber = std::min<int64_t>(search.lastNumber, rule.count - 1);
}

void RunSearch(Search& search, const RecurrenceRule& rule, const DateTimeSpan& first) {
    if (first.startDate.day < 1 || DateDaysInMonth(first.startDate.month, first.startDate.year) == 0) return;
    const CalDate start = DateFromDayNumber(DateToDayNumber(first.startDate));  // 31 February is a day of March
    LimitToSeries(search, rule, first);
    // clang-format off
    switch (rule.frequency) {
        case Frequency::None:     return;
        case Frequency::Secondly: return SearchCycles(search, EvenCycle(IntervalOf(rule)));
        case Frequency::Minutely: return SearchCycles(search, EvenCycle(IntervalOf(rule) * kSecondsPerMinute));
        case Frequency::Hourly:   return SearchCycles(search, EvenCycle(IntervalOf(rule) * kSecondsPerHour));
        case Frequency::Daily:    return SearchCycles(search, EvenCycle(IntervalOf(rule) * kSecondsPerDay));
        case Frequency::Weekly:   return SearchCycles(search, WeeklyCycle(rule, start));
        case Frequency::Monthly:  return SearchMonths(search, rule, start, 1);
        case Frequency::Yearly:   return SearchMonths(search, rule, start, kMonthsPerYear);
    }
    // clang-format on
}

DateTimeSpan RepeatedSpan(const RecurrenceRule& rule, const DateTimeSpan& first, int64_t shift) {
    if (!StepsByDays(rule)) return SpanShifted(first, shift);
    const int64_t days = shift / kSecondsPerDay;
    const DateTimeSpan span = SpanMake({DateAddDays(first.startDate, days), first.startSeconds},
                                       {DateAddDays(first.endDate, days), first.endSeconds});
    if (rule.frequency < Frequency::Monthly) return span;
    // Here an end at 24:00 reads as the start of the next day.
    return SpanMake({span.startDate, span.startSeconds}, DateFromSeconds(span.end));
}

}  // namespace

DynArray<Repetition> SeriesListRepetitions(const RecurrenceRule& rule, const DateTimeSpan& first,
                                           const DateTimeSpan& range, int32_t most) {
    if (range.start == 0) return {};
    // An import leaves them in order, and a series may have thousands: they are sorted only when they are not.
    const bool inOrder = std::ranges::adjacent_find(rule.exceptions, std::greater_equal{}) == rule.exceptions.end();
    DynArray<Timestamp> sorted;
    if (!inOrder) sorted = SortedDistinct(rule.exceptions);
    const DynArray<Timestamp>& exceptions = inOrder ? rule.exceptions : sorted;
    Search search{.firstShift = range.start - EndMoment(rule, first),
                  .lastShift = int64_t{range.end} - 1 - StartMoment(rule, first),
                  .most = int64_t{most} + exceptions.count};
    RunSearch(search, rule, first);

    DynArray<Repetition> repetitions;
    for (const Step& step : search.found) {
        if (repetitions.count == most) break;
        const DateTimeSpan span = RepeatedSpan(rule, first, step.shift);
        if (!std::ranges::binary_search(exceptions, span.start)) ArrayAppend(repetitions, {step.number, span});
    }
    return repetitions;
}

void SeriesVisitRepetitionDays(const RecurrenceRule& rule, CalDate start, int32_t lastDay,
                               const std::function<bool(int32_t)>& visit) {
    const int32_t startDay = DateToDayNumber(start);
    if (!StepsByDays(rule) || lastDay <= startDay) return;
    const DateTimeSpan first = SpanMake({start, 0}, {start, 0});
    Search search{.lastShift = (int64_t{lastDay} - startDay + 1) * kSecondsPerDay - 1,
                  .most = INT64_MAX,
                  .visitDay = &visit,
                  .firstDay = startDay};
    RunSearch(search, rule, first);
}

bool SeriesVisitRepetitionMonths(const RecurrenceRule& rule, CalDate start, int32_t lastDay,
                                 const MonthsVisitor& visit) {
    const bool choosesDays =
        (rule.frequency == Frequency::Monthly || rule.frequency == Frequency::Yearly) && !rule.entries.empty();
    if (!choosesDays) return false;
    const int32_t startDay = DateToDayNumber(start);
    if (lastDay <= startDay) return true;
    const DateTimeSpan first = SpanMake({start, 0}, {start, 0});
    MonthsToVisit months(visit);
    Search search{.lastShift = (int64_t{lastDay} - startDay + 1) * kSecondsPerDay - 1,
                  .most = INT64_MAX,
                  .firstDay = startDay,
                  .visitMonths = &months};
    RunSearch(search, rule, first);
    months.Flush();
    return true;
}

std::optional<DateTimeSpan> SeriesFindRepetition(const RecurrenceRule& rule, const DateTimeSpan& first,
                                                 int32_t number) {
    if (number < 1) return std::nullopt;
    Search search{.firstNumber = number, .lastNumber = number};
    RunSearch(search, rule, first);
    if (search.found.empty()) return std::nullopt;
    return RepeatedSpan(rule, first, search.found[0].shift);
}

}  // namespace velto
