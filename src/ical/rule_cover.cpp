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
constexpr int32_t kShortestMonth = 28;
constexpr int32_t kLongestMonth = 31;

// The weekday of a day of a month, 1 Monday to 7 Sunday, from that of the month's first day.
int32_t WeekdayInMonth(int32_t firstWeekday, int32_t day) {
    return (firstWeekday - 1 + day - 1) % kDaysPerWeek + 1;
}

CalDate NextMonth(CalDate month) {
    return month.month == kMonthsPerYear ? CalDate{1, 1, static_cast<int16_t>(month.year + 1)}
                                         : CalDate{1, static_cast<int16_t>(month.month + 1), month.year};
}

int64_t MonthIndex(CalDate date) {
    return int64_t{date.year} * kMonthsPerYear + date.month - 1;
}

// A wanted day's kind for the entries of months: its day, its month's length and its weekday, which together say how
// it is named from either end of its month.
constexpr size_t kDaysOfMonthKinds = (kLongestMonth - kShortestMonth + 1) * (kLongestMonth + 1) * (kDaysPerWeek + 1);

size_t DayOfMonthKind(int32_t day, int32_t length, int32_t weekday) {
    const auto fromShortest = static_cast<size_t>(length - kShortestMonth);
    return (fromShortest * (kLongestMonth + 1) + static_cast<size_t>(day)) * (kDaysPerWeek + 1) +
           static_cast<size_t>(weekday);
}

// A day of a month of some length, on a weekday, 1 Monday to 7 Sunday: what a kind of DayOfMonthKind stands for.
struct DayInMonth {
    int32_t day;
    int32_t length;
    int32_t weekday;
};

DayInMonth DayInMonthOfKind(size_t kind) {
    const auto weekday = static_cast<int32_t>(kind % (kDaysPerWeek + 1));
    const size_t rest = kind / (kDaysPerWeek + 1);
    return {static_cast<int32_t>(rest % (kLongestMonth + 1)),
            kShortestMonth + static_cast<int32_t>(rest / (kLongestMonth + 1)), weekday};
}

// A wanted day's kind for the entries of years: its day of the year in a common or a leap year, from 0 to the leap day
// of either.
constexpr int32_t kPlacesPerYear = kCommonYearLength + 2;

size_t DayOfYearKind(int32_t dayOfYear, bool leapYear) {
    return static_cast<size_t>((leapYear ? kPlacesPerYear : 0) + dayOfYear);
}

int32_t DayOfYearOfKind(size_t kind) {
    return static_cast<int32_t>(kind) % kPlacesPerYear;
}

int32_t YearLengthOfKind(size_t kind) {
    return static_cast<int32_t>(kind) < kPlacesPerYear ? kCommonYearLength : kCommonYearLength + 1;
}

// Wanted days of one kind are named alike: the kind, and how many there are.
struct KindOfDays {
    size_t kind = 0;
    int64_t days = 0;
};

// Counts the wanted days of each of `kKinds` kinds, and keeps the kinds in the order in which each first comes. A kind
// has at most one day in each month, which keeps its count small.
template <size_t kKinds>
class KindCounter {
public:
    // Room for the kinds of `days` days.
    explicit KindCounter(size_t days) { firsts_.reserve(std::min(days, kKinds)); }

    void Add(size_t kind, uint32_t days = 1) {
        if (counts_[kind] == 0) firsts_.push_back(kind);
        counts_[kind] += days;
    }

    std::vector<KindOfDays> Kinds() const {
        std::vector<KindOfDays> kinds(firsts_.size());
        std::ranges::transform(firsts_, kinds.begin(), [&](size_t kind) { return KindOfDays{kind, counts_[kind]}; });
        return kinds;
    }

private:
    std::array<uint32_t, kKinds> counts_{};
    std::vector<size_t> firsts_;
};

int32_t StepOf(int64_t step) {
    return static_cast<int32_t>(std::clamp<int64_t>(step, 1, INT32_MAX));
}

// The days of a year before each of its months, and its length after the last.
using MonthStarts = std::array<int32_t, kMonthsPerYear + 1>;

// Those of a common and of a leap year, taken from the calendar once.
const MonthStarts& MonthStartsOf(bool leapYear) {
    static const std::array<MonthStarts, 2> kOfLeapYear = [] {
        std::array<MonthStarts, 2> ofLeapYear{};
        for (const bool leap : {false, true}) {
            int32_t year = DateFromDayNumber(0).year;
            while (DateIsLeapYear(year) != leap) ++year;
            for (int32_t month = 1; month <= kMonthsPerYear + 1; ++month) {
                ofLeapYear[leap ? 1 : 0][static_cast<size_t>(month - 1)] = DateDaysBeforeMonth(month, year);
            }
        }
        return ofLeapYear;
    }();
    return kOfLeapYear[leapYear ? 1 : 0];
}

// The month, from 0, of a day of the year counted from 0. A month has at most kLongestMonth days, so that the months
// before the day number at least its whole runs of that many days, and at most one more.
int32_t MonthOfDayOfYear(const MonthStarts& starts, int32_t dayOfYear) {
    const int32_t atLeast = dayOfYear / kLongestMonth;
    return atLeast + (dayOfYear >= starts[static_cast<size_t>(atLeast + 1)] ? 1 : 0);
}

// Whether a year is a leap year and the weekday of its first day set the months and the weekdays of all its days: a
// wanted day's shape of year and its day of the year, from 0, give its kinds for the entries of months and of years.
constexpr size_t kYearShapes = 2 * kDaysPerWeek;
constexpr size_t kDaysOfYearShapes = kYearShapes * (kCommonYearLength + 1);

struct DayOfYearShape {
    bool leapYear;
    int32_t firstWeekday;  // of the year
    int32_t dayOfYear;     // from 0
};

size_t DayOfYearShapeKind(const DayOfYearShape& day) {
    const size_t shape = (day.leapYear ? kDaysPerWeek : 0) + static_cast<size_t>(day.firstWeekday - 1);
    return shape * (kCommonYearLength + 1) + static_cast<size_t>(day.dayOfYear);
}

DayOfYearShape DayOfYearShapeOf(size_t kind) {
    const size_t shape = kind / (kCommonYearLength + 1);
    return {shape >= kDaysPerWeek, static_cast<int32_t>(shape % kDaysPerWeek) + 1,
            static_cast<int32_t>(kind % (kCommonYearLength + 1))};
}

// The year of a wanted day.
struct YearOfWanted {
    explicit YearOfWanted(int32_t year)
        : year(year),
          firstDay(DateToDayNumber(DateMake(1, 1, year))),
          firstWeekday(DayNumberIsoWeekday(firstDay)),
          leapYear(DateIsLeapYear(year)),
          length(LengthOf(leapYear)) {}

    static int32_t LengthOf(bool leapYear) { return leapYear ? kCommonYearLength + 1 : kCommonYearLength; }

    void Next() {
        firstDay += length;
        firstWeekday = WeekdayInMonth(firstWeekday, length + 1);
        ++year;
        leapYear = DateIsLeapYear(year);
        length = LengthOf(leapYear);
    }

    int32_t year;
    int32_t firstDay;  // the day number of its first day
    int32_t firstWeekday;
    bool leapYear;
    int32_t length;
};

// The days to show, with what the candidates ask of them: the kinds of the days, the steps of months and years that
// reach them all, the weekdays that they fall on, and the last day that a series may show. The days are counted once
// by their place in a year of each shape, and each place then tells its kinds.
struct Wanted {
    explicit Wanted(const DaysToShow& shown)
        : days(shown.days),
          toTheEnd(shown.toTheEnd),
          last(toTheEnd ? LastDayOfSeries() : days.back()),
          firstDate(DateFromDayNumber(days.front())) {
        // Wanted days often lie less than a year apart: the year of each is then stepped from the one before, and
        // others are converted.
        constexpr int32_t kYearsStepped = 2;
        constexpr int32_t kLongestYear = kCommonYearLength + 1;
        YearOfWanted year(firstDate.year);
        KindCounter<kDaysOfYearShapes> places(days.size());
        int64_t monthStepSoFar = 0;  // the largest that reaches each month so far from the first; 0 before any other
        int64_t yearStepSoFar = 0;
        for (size_t place = 0; place < days.size(); ++place) {
            const int32_t day = days[place];
            if (day < year.firstDay || day - year.firstDay >= kYearsStepped * kLongestYear) {
                year = YearOfWanted(DateFromDayNumber(day).year);
            }
            while (day - year.firstDay >= year.length) year.Next();
            const int32_t dayOfYear = day - year.firstDay;
            places.Add(DayOfYearShapeKind({year.leapYear, year.firstWeekday, dayOfYear}));
            // Once a step is 1, no day makes it smaller.
            if (monthStepSoFar != 1) {
                const int64_t month =
                    int64_t{year.year} * kMonthsPerYear + MonthOfDayOfYear(MonthStartsOf(year.leapYear), dayOfYear);
                monthStepSoFar = std::gcd(monthStepSoFar, month - MonthIndex(firstDate));
            }
            if (yearStepSoFar != 1) yearStepSoFar = std::gcd(yearStepSoFar, int64_t{year.year} - firstDate.year);
        }
        monthStep = StepOf(monthStepSoFar);
        yearStep = StepOf(yearStepSoFar);
        KindsOfPlaces(places);
    }

    // The kinds of the days at each place, in the order in which the places first come, which is that in which the
    // kinds do.
    void KindsOfPlaces(const KindCounter<kDaysOfYearShapes>& places) {
        const std::vector<KindOfDays> kinds = places.Kinds();
        KindCounter<kDaysOfMonthKinds> ofMonths(kinds.size());
        KindCounter<2 * kPlacesPerYear> ofYears(kinds.size());
        for (const KindOfDays& place : kinds) {
            const DayOfYearShape day = DayOfYearShapeOf(place.kind);
            const MonthStarts& starts = MonthStartsOf(day.leapYear);
            const auto month = static_cast<size_t>(MonthOfDayOfYear(starts, day.dayOfYear));
            const int32_t length = starts[month + 1] - starts[month];
            const int32_t weekday = WeekdayInMonth(day.firstWeekday, day.dayOfYear + 1);
            const auto placeDays = static_cast<uint32_t>(place.days);
            ofMonths.Add(DayOfMonthKind(day.dayOfYear - starts[month] + 1, length, weekday), placeDays);
            ofYears.Add(DayOfYearKind(day.dayOfYear + 1, day.leapYear), placeDays);
            weekdays |= 1u << weekday;
        }
        daysOfMonths = ofMonths.Kinds();
        daysOfYears = ofYears.Kinds();
    }

    const Days& days;
    bool toTheEnd;
    int32_t last;
    CalDate firstDate;
    std::vector<KindOfDays> daysOfMonths;  // by DayOfMonthKind
    std::vector<KindOfDays> daysOfYears;   // by DayOfYearKind
    uint32_t weekdays = 0;                 // bit n for weekday n, 1 Monday to 7 Sunday
    int32_t monthStep = 1;                 // the largest that reaches the month of each day from that of the first
    int32_t yearStep = 1;                  // the same for years
};

// The days that the series adds to those wanted, when it shows all of them and adds at most `most`. It stops at the
// first day that tells otherwise. A series that goes on after the last wanted day, as one that keeps the COUNT of a
// file whose first instances it no longer shows, adds those days too.
std::optional<Days> AddedDays(const RecurrenceRule& rule, const Wanted& wanted, size_t most) {
    const Days& days = wanted.days;
    const int32_t lastDay = LastDayOfSeries();
    Days added;
    // A month adds at most its length before the comparison stops, and the series no more days than are left.
    const auto daysLeft = static_cast<size_t>(std::max(lastDay - days.front(), 0));
    added.reserve(std::min(most, daysLeft) + kLongestMonth);
    size_t next = 1;  // the first wanted day that the series has not yet shown; the start is the first instance
    bool showsThem = true;
    // A month of the series shows the wanted days in it, and adds its other days. The wanted days and the place in
    // them are held apart from `added` while a few months are compared, so that adding a day does not make them be
    // read again.
    const auto compareMonths = [&](std::span<const MonthOfRepetitions> months) {
        const std::span<const int32_t> wantedDays(days);
        size_t at = next;
        for (const MonthOfRepetitions& month : months) {
            const int32_t end = month.firstDay + month.length;
            MonthDays shown = 0;
            for (; at < wantedDays.size() && wantedDays[at] < end; ++at) {
                if (wantedDays[at] < month.firstDay) return showsThem = false;
                shown |= MonthDays{1} << (wantedDays[at] - month.firstDay + 1);
            }
            for (MonthDays others = month.days & ~shown; others != 0; others &= others - 1) {
                added.push_back(month.firstDay + std::countr_zero(others) - 1);
            }
            if ((shown & ~month.days) != 0 || added.size() > most) return showsThem = false;
        }
        next = at;
        return true;
    };
    const CalDate start = DateFromDayNumber(days.front());
    if (SeriesVisitRepetitionMonths(rule, start, lastDay, compareMonths)) {
        if (!showsThem || next < days.size()) return std::nullopt;
        return added;
    }
    SeriesVisitRepetitionDays(rule, start, lastDay, [&](int32_t day) {
        if (next < days.size() && day == days[next]) {
            ++next;
        } else {
            added.push_back(day);
        }
        showsThem = (next == days.size() || day < days[next]) && added.size() <= most;
        return showsThem;
    });
    if (!showsThem || next < days.size()) return std::nullopt;
    return added;
}

// A series shows its start whatever its entries choose, but other programs read a start that the rule lacks each their
// own way: one that they would all read alike names its start too.
bool EntriesNameStart(const RecurrenceRule& rule, CalDate start) {
    if (rule.entries.empty()) return true;
    const CalDate month = DateSetMonthStart(start);
    MonthDays days = 0;
    switch (rule.frequency) {
        case Frequency::Weekly:
            return ArrayContains(rule.entries, DateIsoWeekday(start));
        case Frequency::Monthly:
            for (const int32_t entry : rule.entries) days |= MonthlyEntryDays(MonthlyEntryUnpack(entry), month);
            break;
        case Frequency::Yearly:
            days = YearlyEntriesDays(rule.entries, month, start);
            break;
        default:
            return true;
    }
    return (days >> start.day & 1) != 0;
}

// A series that may show the wanted days, with the number of days that it shows from the first to the last, counted
// without stepping through them. It tells which candidate adds the fewest.
struct Candidate {
    RecurrenceRule rule;
    int64_t shown = 0;
};

// Where the days end, the series ends; where they go on to the end of the dates, so does the series, which other
// programs then follow beyond.
RecurrenceRule Ending(RecurrenceRule rule, const Wanted& wanted) {
    rule.count = 0;
    rule.until = wanted.toTheEnd ? CalDate{} : DateFromDayNumber(wanted.days.back());
    return rule;
}

// ---- Series that step by days and weeks ----

// The largest step that reaches every day from the first, placed as `place` tells.
template <class Place>
int32_t CommonStep(const Days& days, Place place) {
    int64_t step = 0;
    const int64_t first = place(days.front());
    for (const int32_t day : days) {
        step = std::gcd(step, place(day) - first);
        if (step == 1) break;
    }
    return StepOf(step);
}

Candidate EveryFewDays(const Wanted& wanted) {
    const int32_t step = CommonStep(wanted.days, [](int32_t day) { return int64_t{day}; });
    const int64_t shown = (int64_t{wanted.last} - wanted.days.front()) / step + 1;
    return {Ending({Frequency::Daily, step}, wanted), shown};
}

int64_t MondayOf(int64_t day) {
    return day - (DayNumberIsoWeekday(day) - 1);
}

// Weeks start on Monday, as the series' own do.
Candidate EveryFewWeeks(const Wanted& wanted) {
    const int32_t step = CommonStep(wanted.days, [](int32_t day) { return FloorDivide(MondayOf(day), kDaysPerWeek); });
    RecurrenceRule rule{Frequency::Weekly, step};
    for (int32_t weekday = 1; weekday <= kDaysPerWeek; ++weekday) {
        if ((wanted.weekdays >> weekday & 1) != 0) ArrayAppend(rule.entries, weekday);
    }
    // Each week of the series shows its weekdays, but for those of the first week before the first day, and those of
    // the last after the last.
    const int64_t first = wanted.days.front();
    const int64_t weeks = (MondayOf(wanted.last) - MondayOf(first)) / kDaysPerWeek;
    int64_t count = (weeks / step + 1) * rule.entries.count;
    for (const int32_t weekday : rule.entries) {
        count -= weekday < DayNumberIsoWeekday(first) ? 1 : 0;
        count -= weeks % step == 0 && weekday > DayNumberIsoWeekday(wanted.last) ? 1 : 0;
    }
    return {Ending(std::move(rule), wanted), count};
}

// ---- Series that choose days of months and years ----

// Each wanted day can be named in a few ways, each a series' entry; an entry names some days that are not wanted.
// The entries are chosen one at a time, each where it adds the fewest days for the wanted days that it names anew:
// the nearest cover that such a choice finds, which is exact wherever entries can be.
struct Choice {
    int32_t entry = 0;
    int64_t added = 0;   // days that it names and that are not wanted
    int64_t wanted = 0;  // wanted days that it names
};

// In the order in which they were first offered, which settles a choice between equals. The days of a year offer
// hundreds of entries, which are found by hashing.
class Choices {
public:
    // Each wanted day is named in two ways, one counted from the start and one from the end, which follow from the
    // day's kind alone: `name(kind)` gives the two entries of the wanted days of a kind. The kinds are offered in the
    // order in which they come, which is that of the entries' first offers day by day.
    template <class Name>
    Choices(const std::vector<KindOfDays>& kinds, Name name) {
        groups.reserve(kinds.size());
        Reserve(2 * kinds.size());
        for (const KindOfDays& kind : kinds) {
            const std::array<int32_t, 2> entries = name(kind.kind);
            groups.push_back({{Find(entries[0]), Find(entries[1])}, kind.days});
        }
        for (const Group& group : groups) {
            for (const size_t index : group.choices) all[index].wanted += group.days;
        }
    }

    // Wanted days of one kind, in the order in which the kinds were first offered.
    struct Group {
        std::array<size_t, 2> choices;  // the indices in `all` of the two that name them
        int64_t days = 0;
    };

    std::vector<Choice> all;
    std::vector<Group> groups;

private:
    size_t Find(int32_t entry) {
        if (2 * (all.size() + 1) > slots_.size()) Grow();
        for (size_t slot = SlotOf(entry);; slot = (slot + 1) % slots_.size()) {
            if (slots_[slot] == kFree) {
                slots_[slot] = all.size();
                all.push_back({entry});
                return all.size() - 1;
            }
            if (all[slots_[slot]].entry == entry) return slots_[slot];
        }
    }

    // The high bits of a Fibonacci hash; the table's size is a power of two.
    size_t SlotOf(int32_t entry) const {
        constexpr uint32_t kGoldenRatio = 0x9E3779B9u;
        return (static_cast<uint32_t>(entry) * kGoldenRatio) >> (32 - std::countr_zero(slots_.size()));
    }

    static constexpr size_t kFirstSize = 64;

    // Room for `count` entries, which then find their slots without growing the table.
    void Reserve(size_t count) {
        all.reserve(count);
        slots_.assign(std::max(kFirstSize, std::bit_ceil(2 * (count + 1))), kFree);
    }

    void Grow() {
        slots_.assign(std::max(kFirstSize, 2 * slots_.size()), kFree);
        for (size_t index = 0; index < all.size(); ++index) {
            size_t slot = SlotOf(all[index].entry);
            while (slots_[slot] != kFree) slot = (slot + 1) % slots_.size();
            slots_[slot] = index;
        }
    }

    static constexpr size_t kFree = SIZE_MAX;
    std::vector<size_t> slots_;  // the index in `all` of each entry placed there
};

// Fewer days added for each day named anew, then more days named, then the one offered first.
struct Ranked {
    Ranked(int64_t added, int64_t anew, size_t order)
        : added(added), anew(anew), order(order), addedPerDay(static_cast<double>(added) / static_cast<double>(anew)) {}

    int64_t added;
    int64_t anew;  // above 0
    size_t order;
    // The days added for each day named anew, rounded: rounding keeps the order of quotients, so that only those
    // that round alike need the exact comparison.
    double addedPerDay;

    friend bool operator<(const Ranked& one, const Ranked& other) {
        if (one.addedPerDay != other.addedPerDay) return one.addedPerDay < other.addedPerDay;
        const int64_t oneAdds = one.added * other.anew;
        const int64_t otherAdds = other.added * one.anew;
        if (oneAdds != otherAdds) return oneAdds < otherAdds;
        return one.anew != other.anew ? one.anew > other.anew : one.order < other.order;
    }
};

// A choice only gets worse as others name its days, so one that is still the best once its days named anew are
// counted again is the best of all, without counting the others again.
DynArray<int32_t> ChooseEntries(const Choices& offered) {
    const std::vector<Choice>& choices = offered.all;
    const std::vector<Choices::Group>& groups = offered.groups;
    // The groups of wanted days that each choice names, as a list through the two places of each group: a choice
    // names the group of its first place, then that of the place after it, and so on.
    constexpr size_t kEnd = SIZE_MAX;
    constexpr size_t kPlacesPerGroup = std::tuple_size_v<decltype(Choices::Group::choices)>;
    std::vector<size_t> firstPlaceOf(choices.size(), kEnd);
    std::vector<size_t> placeAfter(kPlacesPerGroup * groups.size());
    for (size_t place = 0; place < placeAfter.size(); ++place) {
        const size_t order = groups[place / kPlacesPerGroup].choices[place % kPlacesPerGroup];
        placeAfter[place] = firstPlaceOf[order];
        firstPlaceOf[order] = place;
    }
    // How many wanted days each choice names that no chosen one does, kept as days are named.
    std::vector<int64_t> anewOf(choices.size());
    for (size_t order = 0; order < choices.size(); ++order) anewOf[order] = choices[order].wanted;
    std::vector<bool> named(groups.size());
    int64_t left = 0;
    for (const Choices::Group& group : groups) left += group.days;
    const auto name = [&](size_t group) {
        if (named[group]) return;
        named[group] = true;
        left -= groups[group].days;
        for (const size_t order : groups[group].choices) anewOf[order] -= groups[group].days;
    };
    // A heap of the best first. No two choices rank alike, so that the choices come off it in one order however it
    // was built.
    const auto worse = [](const Ranked& one, const Ranked& other) { return other < one; };
    std::vector<Ranked> ranks;
    ranks.reserve(choices.size());
    for (size_t order = 0; order < choices.size(); ++order) {
        ranks.emplace_back(choices[order].added, choices[order].wanted, order);
    }
    std::ranges::make_heap(ranks, worse);
    DynArray<int32_t> entries;
    while (left > 0 && !ranks.empty()) {
        std::ranges::pop_heap(ranks, worse);
        const Ranked top = ranks.back();
        ranks.pop_back();
        const int64_t anew = anewOf[top.order];
        if (anew == 0) continue;
        if (anew != top.anew) {
            ranks.emplace_back(top.added, anew, top.order);
            std::ranges::push_heap(ranks, worse);
            continue;
        }
        ArrayAppend(entries, choices[top.order].entry);
        for (size_t place = firstPlaceOf[top.order]; place != kEnd; place = placeAfter[place]) {
            name(place / kPlacesPerGroup);
        }
    }
    std::ranges::sort(entries);
    return entries;
}

// The days of a month from its first to `day`.
MonthDays DaysUpTo(int32_t day) {
    return static_cast<MonthDays>((uint64_t{1} << (day + 1)) - 1);
}

// A run of months, one after another, with what tells a month's kind.
struct MonthCursor {
    explicit MonthCursor(CalDate first) : MonthCursor(first, DateIsoWeekday(first)) {}
    MonthCursor(CalDate first, int32_t firstWeekday) : month(first), firstWeekday(firstWeekday) {}

    int32_t Length() const { return DateDaysInMonth(month.month, month.year); }
    int32_t Kind() const { return MonthKindOf(Length(), firstWeekday); }

    void Next() {
        firstWeekday = WeekdayInMonth(firstWeekday, Length() + 1);
        month = NextMonth(month);
    }

    CalDate month;
    int32_t firstWeekday;  // of the month's first day
};

// The kinds of `count` months from the first, of which a series takes one every `step`.
MonthsOfKinds CountEveryFewMonths(CalDate firstMonth, int64_t count, int32_t step) {
    MonthsOfKinds months{};
    MonthCursor cursor(firstMonth);
    int64_t sinceStep = 0;  // months since the last of the series
    for (int64_t index = 0; index < count; ++index) {
        if (sinceStep == 0) ++months[static_cast<size_t>(cursor.Kind())];
        sinceStep = sinceStep + 1 == step ? 0 : sinceStep + 1;
        cursor.Next();
    }
    return months;
}

// The same for a series of every month, which counts its whole years by kind: whether a year is a leap year and the
// weekday of its first day fix the kinds of its twelve months, so that a long series counts its years and not its
// months.
MonthsOfKinds CountEveryMonth(CalDate firstMonth, int64_t count) {
    MonthsOfKinds months{};
    MonthCursor cursor(firstMonth);
    const auto countMonth = [&] {
        ++months[static_cast<size_t>(cursor.Kind())];
        cursor.Next();
        --count;
    };
    while (count > 0 && cursor.month.month != 1) countMonth();
    constexpr size_t kYearKinds = 2 * kDaysPerWeek;  // leap year or not, by the weekday of its first day
    std::array<int64_t, kYearKinds> yearsOfKind{};
    std::array<int32_t, kYearKinds> yearOfKind{};  // one year of each kind that was counted
    for (; count >= kMonthsPerYear; count -= kMonthsPerYear) {
        const int32_t year = cursor.month.year;
        const size_t kind = (DateIsLeapYear(year) ? kDaysPerWeek : 0) + static_cast<size_t>(cursor.firstWeekday - 1);
        ++yearsOfKind[kind];
        yearOfKind[kind] = year;
        cursor.firstWeekday = WeekdayInMonth(cursor.firstWeekday, DateDaysInYear(year) + 1);
        cursor.month.year = static_cast<int16_t>(year + 1);
    }
    for (size_t kind = 0; kind < kYearKinds; ++kind) {
        if (yearsOfKind[kind] == 0) continue;
        const int32_t firstWeekday = static_cast<int32_t>(kind % kDaysPerWeek) + 1;
        MonthCursor month({1, 1, static_cast<int16_t>(yearOfKind[kind])}, firstWeekday);
        for (int32_t index = 0; index < kMonthsPerYear; ++index, month.Next()) {
            months[static_cast<size_t>(month.Kind())] += yearsOfKind[kind];
        }
    }
    while (count > 0) countMonth();
    return months;
}

// The months in which a series every `step` months may name wanted days, from the first wanted day's to the last,
// counted by kind: what an entry names in a month depends on the month's length and the weekday of its first day
// alone. Both kinds of monthly candidates step alike.
struct MonthsOfSeries {
    explicit MonthsOfSeries(const Wanted& wanted)
        : step(wanted.monthStep),
          lastDate(DateFromDayNumber(wanted.last)),
          first(MonthIndex(wanted.firstDate)),
          last(MonthIndex(lastDate)),
          kindsOfDays(wanted.daysOfMonths),
          counted(step == 1 ? CountEveryMonth(DateSetMonthStart(wanted.firstDate), last - first + 1)
                            : CountEveryFewMonths(DateSetMonthStart(wanted.firstDate), last - first + 1, step)) {}

    int32_t step;
    CalDate lastDate;
    int64_t first;
    int64_t last;
    const std::vector<KindOfDays>& kindsOfDays;  // of the wanted days, which both name alike
    MonthsCounted counted;
};

// `entriesOf` gives the two entries that name the wanted day at a place.
template <class Namer>
Candidate ChosenDaysOfMonths(const Wanted& wanted, const MonthsOfSeries& months, Namer entriesOf) {
    Choices choices(months.kindsOfDays, entriesOf);
    for (Choice& choice : choices.all) {
        choice.added = MonthlyEntryDaysInMonths(MonthlyEntryUnpack(choice.entry), months.counted) - choice.wanted;
    }
    RecurrenceRule rule{Frequency::Monthly, months.step};
    rule.entries = ChooseEntries(choices);
    // The days that they name, but for those of the first month before the first day and of the last after the last.
    std::vector<MonthlyEntry> entries(static_cast<size_t>(rule.entries.count));
    std::ranges::transform(rule.entries, entries.begin(), MonthlyEntryUnpack);
    const auto namedIn = [&](int32_t length, int32_t firstWeekday) {
        return MonthlyEntriesDaysIn(entries, length, firstWeekday);
    };
    int64_t shown = 0;
    // Entries without weekdays name alike in the months of each length, whatever their first weekday.
    const bool byLengthAlone =
        std::ranges::none_of(entries, [](const MonthlyEntry& entry) { return entry.weekday != 0; });
    if (byLengthAlone) {
        constexpr int32_t kAnyWeekday = 1;
        for (int32_t length = kShortestMonth; length <= kLongestMonth; ++length) {
            const int64_t count = months.counted.OfLength(length);
            shown += count == 0 ? 0 : count * std::popcount(namedIn(length, kAnyWeekday));
        }
    } else {
        for (int32_t kind = 0; kind < kMonthKinds; ++kind) {
            const int64_t count = months.counted.ofKind[static_cast<size_t>(kind)];
            shown +=
                count == 0 ? 0 : count * std::popcount(namedIn(LengthOfMonthKind(kind), FirstWeekdayOfMonthKind(kind)));
        }
    }
    const auto namedInMonthOf = [&](CalDate date) {
        const CalDate month = DateSetMonthStart(date);
        return namedIn(DateDaysInMonth(month.month, month.year), DateIsoWeekday(month));
    };
    const CalDate firstDate = wanted.firstDate;
    shown -= std::popcount(namedInMonthOf(firstDate) & DaysUpTo(firstDate.day - 1));
    if ((months.last - months.first) % months.step == 0) {
        shown -= std::popcount(namedInMonthOf(months.lastDate) & ~DaysUpTo(months.lastDate.day));
    }
    return {Ending(std::move(rule), wanted), shown};
}

// Days of the month, from its start or from its end.
Candidate DaysOfMonths(const Wanted& wanted, const MonthsOfSeries& months) {
    return ChosenDaysOfMonths(wanted, months, [](size_t kind) {
        const DayInMonth day = DayInMonthOfKind(kind);
        return std::array{MonthlyEntryPack({false, day.day}), MonthlyEntryPack({true, day.length + 1 - day.day})};
    });
}

// Weekdays of the month, counted from its start or from its end. An RRULE would take days of the month beside them
// as days that are both, so the two are not mixed.
Candidate WeekdaysOfMonths(const Wanted& wanted, const MonthsOfSeries& months) {
    return ChosenDaysOfMonths(wanted, months, [](size_t kind) {
        const DayInMonth day = DayInMonthOfKind(kind);
        return std::array{MonthlyEntryPack({false, 0, day.weekday, (day.day - 1) / kDaysPerWeek + 1}),
                          MonthlyEntryPack({true, 0, day.weekday, (day.length - day.day) / kDaysPerWeek + 1})};
    });
}

// The fewest days that the weekdays of months can show, counted without choosing their entries. Every month has at
// least as many of each weekday as the shortest, so that an entry of a weekday at an ordinal up to that names one day
// in each month. A wanted day whose two entries both do so needs one such entry of its weekday, which names a day of
// its own in each whole month of the series.
int64_t LeastShownByWeekdaysOfMonths(const MonthsOfSeries& months) {
    constexpr int32_t kWeekdaysInEveryMonth = kShortestMonth / kDaysPerWeek;
    uint32_t needed = 0;  // bit n for weekday n
    for (const KindOfDays& kind : months.kindsOfDays) {
        const DayInMonth day = DayInMonthOfKind(kind.kind);
        const int32_t fromStart = (day.day - 1) / kDaysPerWeek + 1;
        const int32_t fromEnd = (day.length - day.day) / kDaysPerWeek + 1;
        if (fromStart <= kWeekdaysInEveryMonth && fromEnd <= kWeekdaysInEveryMonth) needed |= 1u << day.weekday;
    }
    const MonthsOfKinds& ofKind = months.counted.ofKind;
    int64_t wholeMonths = std::accumulate(ofKind.begin(), ofKind.end(), int64_t{0});
    // The first month may be shown from a later day, and the last, when the series reaches it, to an earlier one.
    wholeMonths -= 1;
    if (months.last != months.first && (months.last - months.first) % months.step == 0) wholeMonths -= 1;
    return std::max<int64_t>(wholeMonths, 0) * std::popcount(needed);
}

// The years from one to another, both included, one every `step`, and how many of them are leap years.
struct YearsCounted {
    int64_t years = 0;
    int64_t leapYears = 0;
};

YearsCounted CountYears(int64_t from, int64_t to, int32_t step) {
    YearsCounted counted;
    for (int64_t year = from; year <= to; year += step) {
        ++counted.years;
        counted.leapYears += DateIsLeapYear(year) ? 1 : 0;
    }
    return counted;
}

// Days of the year, from its start or from its end. What they name depends on the year's length alone.
Candidate DaysOfYears(const Wanted& wanted) {
    const int32_t step = wanted.yearStep;
    Choices choices(wanted.daysOfYears, [](size_t kind) {
        const int32_t dayOfYear = DayOfYearOfKind(kind);
        const int32_t length = YearLengthOfKind(kind);
        return std::array{YearlyEntryPack({false, dayOfYear}), YearlyEntryPack({true, length + 1 - dayOfYear})};
    });
    const CalDate first = wanted.firstDate;
    const CalDate last = DateFromDayNumber(wanted.last);
    const auto [years, leapYears] = CountYears(first.year, last.year, step);
    for (Choice& choice : choices.all) {
        const int32_t dayOfYear = YearlyEntryUnpack(choice.entry).dayOfYear;
        choice.added += dayOfYear <= kCommonYearLength ? years : leapYears;
        choice.added -= choice.wanted;
    }
    RecurrenceRule rule{Frequency::Yearly, step};
    rule.entries = ChooseEntries(choices);
    // The days that they name, but for those of the first year before the first day and of the last after the last.
    using DaysOfYear = std::array<bool, kCommonYearLength + 2>;  // from day 1 to the leap day
    const auto namedIn = [&](int32_t length) {
        DaysOfYear days{};
        for (const int32_t packed : rule.entries) {
            const YearlyEntry entry = YearlyEntryUnpack(packed);
            if (entry.dayOfYear <= length) days[entry.fromEnd ? length + 1 - entry.dayOfYear : entry.dayOfYear] = true;
        }
        return days;
    };
    const auto countBetween = [](const DaysOfYear& days, int32_t from, int32_t to) {
        return std::count(days.begin() + from, days.begin() + to + 1, true);
    };
    const DaysOfYear common = namedIn(kCommonYearLength);
    const DaysOfYear leap = namedIn(kCommonYearLength + 1);
    const auto named = [&](int32_t year) -> const DaysOfYear& { return DateIsLeapYear(year) ? leap : common; };
    int64_t shown = (years - leapYears) * countBetween(common, 1, kCommonYearLength) +
                    leapYears * countBetween(leap, 1, kCommonYearLength + 1);
    shown -= countBetween(named(first.year), 1, DateDayOfYear(first) - 1);
    if ((last.year - first.year) % step == 0) {
        shown -= countBetween(named(last.year), DateDayOfYear(last) + 1, DateDaysInYear(last.year));
    }
    return {Ending(std::move(rule), wanted), shown};
}

// The fewest days that the days of years can show, counted without choosing their entries. Those name every wanted
// day, and so in each year of their series the wanted days' days of the year for its length: all of them in a whole
// year, those from the first wanted day on in the first year, and those up to the last day in the last.
int64_t LeastShownByDaysOfYears(const Wanted& wanted) {
    const auto wantedBetween = [&](int32_t yearLength, int32_t from, int32_t to) {
        return std::ranges::count_if(wanted.daysOfYears, [&](const KindOfDays& kind) {
            const int32_t day = DayOfYearOfKind(kind.kind);
            return YearLengthOfKind(kind.kind) == yearLength && day >= from && day <= to;
        });
    };
    const CalDate first = wanted.firstDate;
    const CalDate last = DateFromDayNumber(wanted.last);
    const int32_t firstLength = DateDaysInYear(first.year);
    const int32_t lastLength = DateDaysInYear(last.year);
    if (first.year == last.year) return wantedBetween(firstLength, DateDayOfYear(first), DateDayOfYear(last));
    const int32_t step = wanted.yearStep;
    int64_t least = wantedBetween(firstLength, DateDayOfYear(first), firstLength);
    if ((last.year - first.year) % step == 0) least += wantedBetween(lastLength, 1, DateDayOfYear(last));
    const auto [years, leapYears] = CountYears(int64_t{first.year} + step, int64_t{last.year} - 1, step);
    constexpr int32_t kLeapYearLength = kCommonYearLength + 1;
    least += (years - leapYears) * wantedBetween(kCommonYearLength, 1, kCommonYearLength) +
             leapYears * wantedBetween(kLeapYearLength, 1, kLeapYearLength);
    return least;
}

}  // namespace

int32_t LastDayOfSeries() {
    return DateToDayNumber(DateFromSeconds(kLastTimestamp).date);
}

RecurrenceRule RuleShowingDays(const RecurrenceRule& nearest, const DaysToShow& days, int32_t startSeconds) {
    // The start alone needs no entries, and other programs read entries that lack it as another day.
    if (days.days.size() <= 1) return {.frequency = nearest.frequency, .interval = nearest.interval, .count = 1};
    const Wanted wanted(days);
    const bool nearestNamesStart = !days.startOfRule || EntriesNameStart(nearest, wanted.firstDate);
    if (nearestNamesStart && AddedDays(nearest, wanted, 0)) return nearest;
    // Those that add fewer days come first, and among equals the first listed. The days that each one shows are
    // counted without stepping through them, so that only the one taken is stepped through. The weekdays of months
    // and the days of years, whose entries take longest to choose, are first ranked by the fewest days that they can
    // show, and their entries chosen only when that rank is reached: those before it rank before them still.
    const MonthsOfSeries months(wanted);
    struct Listed {
        Candidate candidate;
        // While it stands by the fewest days that it can show: what works it out.
        Candidate (*workOut)(const Wanted&, const MonthsOfSeries&) = nullptr;
    };
    const auto workOutDaysOfYears = [](const Wanted& toShow, const MonthsOfSeries&) { return DaysOfYears(toShow); };
    std::array listed = {Listed{DaysOfMonths(wanted, months)},
                         Listed{{{}, LeastShownByWeekdaysOfMonths(months)}, WeekdaysOfMonths},
                         Listed{{{}, LeastShownByDaysOfYears(wanted)}, workOutDaysOfYears},
                         Listed{EveryFewWeeks(wanted)}, Listed{EveryFewDays(wanted)}};
    const auto ranked = [&] {
        std::array<size_t, listed.size()> order{};
        std::iota(order.begin(), order.end(), size_t{0});
        std::ranges::stable_sort(order, {}, [&](size_t index) { return listed[index].candidate.shown; });
        return order;
    };
    std::array order = ranked();
    std::optional<RecurrenceRule> best;
    Days bestAdded;
    for (size_t rank = 0; rank < order.size(); ++rank) {
        while (listed[order[rank]].workOut) {
            Listed& next = listed[order[rank]];
            next.candidate = next.workOut(wanted, months);
            next.workOut = nullptr;
            order = ranked();
        }
        const Candidate& candidate = listed[order[rank]].candidate;
        const auto expected = static_cast<size_t>(std::max<int64_t>(candidate.shown - std::ssize(days.days), 0));
        if (std::optional<Days> added = AddedDays(candidate.rule, wanted, expected)) {
            best = candidate.rule;
            bestAdded = std::move(*added);
            break;
        }
    }
    // Every few days from the start, the days have a common step, so that series shows them all, whatever it was
    // counted to add.
    if (!best) {
        best = EveryFewDays(wanted).rule;
        bestAdded = AddedDays(*best, wanted, SIZE_MAX).value_or(Days{});
    }
    // The nearest series of before has no count of its own, and is stepped through only to see whether it adds fewer.
    if (!bestAdded.empty() && nearestNamesStart) {
        const RecurrenceRule ending = Ending(nearest, wanted);
        if (std::optional<Days> added = AddedDays(ending, wanted, bestAdded.size() - 1)) {
            best = ending;
            bestAdded = std::move(*added);
        }
    }
    RecurrenceRule rule = std::move(*best);
    const int32_t kept = rule.exceptions.count;
    if (ArraySetCount(rule.exceptions, kept + std::ssize(bestAdded))) {
        std::ranges::transform(bestAdded, rule.exceptions.begin() + kept, [&](int32_t day) {
            return Saturate<Timestamp>(int64_t{day} * kSecondsPerDay + startSeconds);
        });
    }
    return rule;
}

}  // namespace velto
