// Choosing the days of each month or year as the RFC does, and finding dates of the year that name them.
#include "ical/rule_dates.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "core/numbers.h"
#include "model/month_days.h"
#include "model/recurrence_rule.h"

namespace velto {
namespace {

using Days = std::vector<int32_t>;  // day numbers, ascending

// Between 1901 and 2099 the calendar repeats every 28 years, and these hold each kind of year.
constexpr int32_t kFirstYear = 2001;
constexpr int32_t kLastYear = 2028;
constexpr int32_t kDaysPerLeapYear = 366;
constexpr int32_t kYearsOfCycle = kLastYear - kFirstYear + 1;
constexpr int32_t kYearsPerLeapYear = 4;  // in these years, which pass no century
constexpr int32_t kDaysOfCycle = kYearsOfCycle * (kDaysPerLeapYear - 1) + kYearsOfCycle / kYearsPerLeapYear;

constexpr int32_t kLongestMonth = 31;

// Beyond these, the RRULE that would be written again is not worth its length.
constexpr size_t kMostEntries = 1000;

int32_t DayNumber(int32_t day, int32_t month, int32_t year) {
    return DateToDayNumber(DateMake(day, month, year));
}

const int32_t kFirstDayOfCycle = DayNumber(1, 1, kFirstYear);

// The place from the start of a position that counts from either end; 0 when there is none.
int32_t FromStart(int32_t position, int64_t count) {
    const int64_t place = position > 0 ? position : count + 1 + position;
    return place >= 1 && place <= count ? static_cast<int32_t>(place) : 0;
}

bool MatchesAnyPlace(const DynArray<int32_t>& positions, int32_t place, int32_t count) {
    return std::ranges::any_of(positions, [&](int32_t position) { return FromStart(position, count) == place; });
}

// A numbered weekday counts among such weekdays of a span of `length` days whose first is on `firstWeekday`. The day
// is `offset` days after the span's first, on `weekday`.
bool MatchesAnyWeekday(const DynArray<RuleWeekday>& items, int32_t offset, int32_t weekday, int32_t firstWeekday,
                       int32_t length) {
    const auto matches = [&](RuleWeekday item) {
        if (weekday != item.weekday) return false;
        if (item.ordinal == 0) return true;
        const auto firstSuch = static_cast<int32_t>(FloorModulo(weekday - firstWeekday, kDaysPerWeek));
        const int32_t count = (length - 1 - firstSuch) / kDaysPerWeek + 1;
        return FromStart(item.ordinal, count) == (offset - firstSuch) / kDaysPerWeek + 1;
    };
    return std::ranges::any_of(items, matches);
}

// Counted from the end, a week is one of the ISO year of its Thursday, as the series' own weeks are.
bool MatchesAnyWeek(const DynArray<int32_t>& weeks, int32_t day) {
    constexpr int32_t kThursday = 4;
    constexpr int32_t kDayInLastWeek = 28;  // of December
    const CalDate date = DateFromDayNumber(day);
    const int32_t week = DateIsoWeek(date);
    const int32_t weekYear = DateFromDayNumber(day + kThursday - DayNumberIsoWeekday(day)).year;
    const int32_t weeksInYear = DateIsoWeek(DateMake(kDayInLastWeek, kMonthsPerYear, weekYear));
    return std::ranges::any_of(weeks, [&](int32_t wanted) {
        return wanted > 0 ? week == wanted : weekYear <= date.year && weeksInYear + 1 - week == -wanted;
    });
}

Days PickPositions(Days days, const DynArray<int32_t>& positions) {
    if (positions.empty()) return days;
    Days picked;
    for (const int32_t position : positions) {
        if (const int32_t place = FromStart(position, std::ssize(days))) picked.push_back(days[place - 1]);
    }
    std::ranges::sort(picked);
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    return picked;
}

// The day of the month that is the `place`-th of the `count` days, from 1. Found from the nearer end, as positions
// from the end, such as the last of the month, are common.
int32_t NthDay(MonthDays days, int32_t place, int32_t count) {
    constexpr int32_t kLastBit = std::numeric_limits<MonthDays>::digits - 1;
    if (place <= count / 2) {
        for (int32_t passed = 1; passed < place; ++passed) days &= days - 1;
        return std::countr_zero(days);
    }
    const auto lastDay = [&] { return kLastBit - std::countl_zero(days); };
    for (int32_t passed = count; passed > place; --passed) days &= ~(MonthDays{1} << lastDay());
    return lastDay();
}

// The same for the days of one month, which a mask keeps in order and each once.
MonthDays PickPositions(MonthDays days, const DynArray<int32_t>& positions) {
    if (positions.empty()) return days;
    const int32_t count = std::popcount(days);
    MonthDays picked = 0;
    for (const int32_t position : positions) {
        if (const int32_t place = FromStart(position, count)) picked |= MonthDays{1} << NthDay(days, place, count);
    }
    return picked;
}

// ---- The RFC's choice ----

// A month as a walk of months sees it: what its choice depends on, its year and its first day. Months are walked in
// turn, so each is worked out from the one before.
struct MonthShape {
    // All that the month's choice depends on, passed by value so that a walk can keep its month in registers.
    struct Kind {
        int32_t month = 1;
        int32_t length = 0;
        int32_t firstWeekday = 1;
    } kind;
    int32_t year = 0;
    int32_t first = 0;  // day number of its first day
};

constexpr int32_t kWeeksPerMonth = 4;  // whole weeks, in the shortest month

MonthShape MonthShapeOf(int32_t month, int32_t year) {
    const int32_t first = DayNumber(1, month, year);
    return {{month, DateDaysInMonth(month, year), DayNumberIsoWeekday(first)}, year, first};
}

// The same for a month of a year whose first day is known, as `yearFirst`.
MonthShape MonthShapeIn(int32_t month, int32_t year, int32_t yearFirst) {
    const int32_t first = yearFirst + DateDaysBeforeMonth(month, year);
    return {{month, DateDaysInMonth(month, year), DayNumberIsoWeekday(first)}, year, first};
}

// To the next month, in place, which spares a walk of many months the copies.
inline void MonthShapeStep(MonthShape& shape) {
    MonthShape::Kind& kind = shape.kind;
    shape.first += kind.length;
    // A month is four weeks and up to three days.
    kind.firstWeekday += kind.length - kWeeksPerMonth * kDaysPerWeek;
    if (kind.firstWeekday > kDaysPerWeek) kind.firstWeekday -= kDaysPerWeek;
    if (kind.month == kMonthsPerYear) {
        kind.month = 1;
        ++shape.year;
    } else {
        ++kind.month;
    }
    kind.length = DateDaysInMonth(kind.month, shape.year);
}

// The days of the month that a weekday names, counted in the month when it is numbered.
MonthDays WeekdayInMonth(RuleWeekday item, MonthShape::Kind month) {
    if (item.weekday < 1 || item.weekday > kDaysPerWeek) return 0;
    const auto firstSuch = static_cast<int32_t>(FloorModulo(item.weekday - month.firstWeekday, kDaysPerWeek)) + 1;
    const int32_t count = (month.length - firstSuch) / kDaysPerWeek + 1;
    if (item.ordinal != 0) {
        const int32_t place = FromStart(item.ordinal, count);
        return place == 0 ? 0 : MonthDays{1} << (firstSuch + (place - 1) * kDaysPerWeek);
    }
    // Every seventh day from the first such, which the month's length then cuts off.
    constexpr MonthDays kEveryWeek = [] {
        MonthDays days = 0;
        for (int32_t day = 0; day < std::numeric_limits<MonthDays>::digits; day += kDaysPerWeek) {
            days |= MonthDays{1} << day;
        }
        return days;
    }();
    const MonthDays upToLength = (MonthDays{2} << month.length) - 1;
    return (kEveryWeek << firstSuch) & upToLength;
}

// Each list that the rule gives leaves in only the days it names, so the month's days are what all of them name.
// Without days, a month has that of the start.
MonthDays ChooseInMonth(const RuleParts& parts, MonthShape::Kind month, CalDate fileStart) {
    if (!parts.months.empty() && !ArrayContains(parts.months, month.month)) return 0;
    const MonthDays everyDay = ((MonthDays{1} << month.length) - 1) << 1;
    MonthDays days = everyDay;
    if (parts.monthDays.empty() && parts.weekdays.empty()) {
        days &= fileStart.day >= 1 && fileStart.day <= month.length ? MonthDays{1} << fileStart.day : 0;
    }
    if (!parts.monthDays.empty()) {
        MonthDays named = 0;
        for (const int32_t position : parts.monthDays) named |= MonthDays{1} << FromStart(position, month.length);
        days &= named;
    }
    if (!parts.weekdays.empty()) {
        MonthDays named = 0;
        for (const RuleWeekday item : parts.weekdays) named |= WeekdayInMonth(item, month);
        days &= named;
    }
    return PickPositions(days & everyDay, parts.setPositions);
}

// Without days, a year has the start's day of its months, or of the start's month; weeks without weekdays have each
// of their days. A numbered weekday counts in its month when months are given, else in the year.
Days ChooseInYear(const RuleParts& parts, int32_t year, CalDate fileStart) {
    const int32_t first = DayNumber(1, 1, year);
    const int32_t last = DayNumber(31, kMonthsPerYear, year);
    const bool hasDays =
        !parts.yearDays.empty() || !parts.monthDays.empty() || !parts.weekdays.empty() || !parts.weeks.empty();
    const bool inMonths = !parts.months.empty();
    Days days;
    for (int32_t month = 1; month <= kMonthsPerYear; ++month) {
        if (inMonths && !ArrayContains(parts.months, month)) continue;
        const int32_t length = DateDaysInMonth(month, year);
        const int32_t monthFirst = DayNumber(1, month, year);
        for (int32_t dayOfMonth = 1; dayOfMonth <= length; ++dayOfMonth) {
            const int32_t day = monthFirst + dayOfMonth - 1;
            if (!hasDays && (dayOfMonth != fileStart.day || (!inMonths && month != fileStart.month))) continue;
            if (!parts.yearDays.empty() && !MatchesAnyPlace(parts.yearDays, day - first + 1, last - first + 1)) {
                continue;
            }
            if (!parts.monthDays.empty() && !MatchesAnyPlace(parts.monthDays, dayOfMonth, length)) continue;
            if (!parts.weeks.empty() && !MatchesAnyWeek(parts.weeks, day)) continue;
            const int32_t spanFirst = inMonths ? monthFirst : first;
            const int32_t spanLength = inMonths ? length : last - first + 1;
            if (!parts.weekdays.empty() && !MatchesAnyWeekday(parts.weekdays, day - spanFirst, DayNumberIsoWeekday(day),
                                                              DayNumberIsoWeekday(spanFirst), spanLength)) {
                continue;
            }
            days.push_back(day);
        }
    }
    return PickPositions(std::move(days), parts.setPositions);
}

// A day of a daily or weekly rule that its lists leave in; a weekly rule without weekdays has the start's.
bool KeepsDay(const RuleParts& parts, int32_t day, int32_t startWeekday) {
    const CalDate date = DateFromDayNumber(day);
    const int32_t monthLength = DateDaysInMonth(date.month, date.year);
    const int32_t yearLength = DateDaysInYear(date.year);
    if (!parts.months.empty() && !ArrayContains(parts.months, date.month)) return false;
    if (!parts.monthDays.empty() && !MatchesAnyPlace(parts.monthDays, date.day, monthLength)) return false;
    if (!parts.yearDays.empty() && !MatchesAnyPlace(parts.yearDays, DateDayOfYear(date), yearLength)) return false;
    const int32_t weekday = DayNumberIsoWeekday(day);
    if (parts.weekdays.empty()) return parts.frequency != Frequency::Weekly || weekday == startWeekday;
    return std::ranges::any_of(parts.weekdays, [&](RuleWeekday item) { return item.weekday == weekday; });
}

// Whether the month is one of the rule's changes what it chooses too.
// The month is looked for here rather than by reference, which would keep the walk's month out of registers.
inline int32_t KindOfMonth(const RuleParts& parts, MonthShape::Kind month) {
    const bool named =
        parts.months.empty() || std::ranges::any_of(parts.months, [&](int32_t item) { return item == month.month; });
    return (named ? 1 : 0) + 2 * MonthKindOf(month.length, month.firstWeekday);
}

// What a month chooses depends only on its kind: its length, the weekday of its first day and whether it is one of the
// rule's months. So each kind is worked out once, as the days of a month.
class MonthChoices {
public:
    MonthChoices(const RuleParts& parts, CalDate fileStart) : parts_(parts), fileStart_(fileStart) {}

    // The days that the month chooses, as days of the month.
    MonthDays Of(MonthShape::Kind month) {
        const int32_t kind = KindOfMonth(parts_, month);
        if (!known_[kind]) [[unlikely]] {
            Learn(kind, month.month, month.length, month.firstWeekday);
        }
        return days_[kind];
    }

    // Each day that the month chooses, in order, while `visit` asks for more.
    template <class Visitor>
    bool Visit(const MonthShape& shape, const Visitor& visit) {
        for (MonthDays left = Of(shape.kind); left != 0; left &= left - 1) {
            if (!visit(shape.first + std::countr_zero(left) - 1)) return false;
        }
        return true;
    }

private:
    // Takes the month in parts, so that a walk that seldom comes here need not build one in memory for each month.
    void Learn(int32_t kind, int32_t month, int32_t length, int32_t firstWeekday) {
        days_[kind] = ChooseInMonth(parts_, {month, length, firstWeekday}, fileStart_);
        known_[kind] = true;
    }

    static constexpr int32_t kKinds = 2 * kMonthKinds;
    const RuleParts& parts_;
    CalDate fileStart_;
    std::array<MonthDays, kKinds> days_{};
    std::array<bool, kKinds> known_{};
};

// What a year chooses depends only on its kind: on whether it and its neighbours are leap years, which place the weeks
// at its ends, and the weekday of its first day. So each kind is worked out once, as days after its first.
class YearChoices {
public:
    // Each day that the month or year from `first` chooses, in order, while `visit` asks for more.
    template <class Choose, class Visitor>
    bool Visit(int32_t first, int32_t kind, const Choose& choose, const Visitor& visit) {
        if (kind >= std::ssize(kinds_)) kinds_.resize(kind + 1);
        std::optional<Days>& known = kinds_[kind];
        if (!known) {
            known = choose();
            for (int32_t& day : *known) day -= first;
        }
        return std::ranges::all_of(*known, [&](int32_t day) { return visit(day + first); });
    }

private:
    std::vector<std::optional<Days>> kinds_;
};

// ---- Dates that name them ----

// The days that a rule chooses in the years of the cycle, one bit each, which keeps them in order without sorting.
class DayMarks {
public:
    void Mark(int32_t day) {
        const int64_t index = int64_t{day} - first_;
        if (index < 0 || index >= kDaysOfCycle) return;
        words_[static_cast<size_t>(index) / kBitsPerWord] |= uint64_t{1} << (index % kBitsPerWord);
    }

    // The days of a month whose first day is `monthFirst`, as a mask of days of the month. A month that lies wholly in
    // the cycle is marked as one or two words, which spares a walk of the cycle's months a call for each day.
    void MarkMonth(int64_t monthFirst, MonthDays days) {
        const int64_t index = monthFirst - first_;
        if (index < 0 || index + kLongestMonth > kDaysOfCycle) {
            for (; days != 0; days &= days - 1) {
                const int64_t day = monthFirst + std::countr_zero(days) - 1;
                Mark(static_cast<int32_t>(std::clamp<int64_t>(day, INT32_MIN, INT32_MAX)));
            }
            return;
        }
        const uint64_t fromFirst = days >> 1;  // the first day of the month as bit 0
        const auto word = static_cast<size_t>(index) / kBitsPerWord;
        const auto bit = static_cast<int32_t>(index % kBitsPerWord);
        words_[word] |= fromFirst << bit;
        // The days that pass the end of the word begin the next, which a month in the cycle never passes.
        if (bit + kLongestMonth > kBitsPerWord) words_[word + 1] |= fromFirst >> (kBitsPerWord - bit);
    }

    // Whether the day `place` days after the cycle's first is marked.
    bool HasPlace(int32_t place) const {
        return (words_[static_cast<size_t>(place) / kBitsPerWord] >> (place % kBitsPerWord) & 1) != 0;
    }

    // Each marked day in ascending order, while `visit` asks for more.
    template <class Visitor>
    void VisitInOrder(const Visitor& visit) const {
        for (size_t word = 0; word < words_.size(); ++word) {
            for (uint64_t left = words_[word]; left != 0; left &= left - 1) {
                const auto index = static_cast<int32_t>(word * kBitsPerWord) + std::countr_zero(left);
                if (!visit(first_ + index)) return;
            }
        }
    }

private:
    static constexpr int32_t kBitsPerWord = 64;
    int32_t first_ = kFirstDayOfCycle;
    std::array<uint64_t, (kDaysOfCycle + kBitsPerWord - 1) / kBitsPerWord> words_{};
};

// An RRULE gives days of the year and weekdays in two lists, each day on each weekday, and so must the entries, or
// other programs would read more days in them.
bool IsEveryPair(const std::vector<int32_t>& entries) {
    std::bitset<2 * (kDaysPerLeapYear + 1)> days;  // from the start, then from the end
    std::bitset<kDaysPerWeek + 1> weekdays;        // with none first
    for (const int32_t packed : entries) {
        const YearlyEntry entry = YearlyEntryUnpack(packed);
        days[(entry.fromEnd ? kDaysPerLeapYear + 1 : 0) + entry.dayOfYear] = true;
        weekdays[entry.weekday] = true;
    }
    return entries.size() == days.count() * weekdays.count();
}

// An entry of a day of the year, counted from the start of the year or from its end, and with a weekday or none,
// names the days of the cycle that have its key. Searches keep keys as indices into tables of them.
struct DayKey {
    bool fromEnd;
    int32_t place;    // 1 to 366
    int32_t weekday;  // 0 for none

    size_t Index() const {
        return (static_cast<size_t>(fromEnd) * (kDaysPerLeapYear + 1) + place) * (kDaysPerWeek + 1) + weekday;
    }
    int32_t Entry() const { return YearlyEntryPack({fromEnd, place, weekday}); }
};

constexpr size_t kKeys = 2 * (kDaysPerLeapYear + 1) * (kDaysPerWeek + 1);
using KeyIndex = uint16_t;
static_assert(kKeys - 1 <= std::numeric_limits<KeyIndex>::max());

// The key that an index stands for.
DayKey DayKeyAt(KeyIndex index) {
    const int32_t weekday = index % (kDaysPerWeek + 1);
    const int32_t rest = index / (kDaysPerWeek + 1);
    return {rest > kDaysPerLeapYear, rest % (kDaysPerLeapYear + 1), weekday};
}

// The two keys of a day: from the start of its year and from its end.
struct KeysOfDay {
    KeyIndex fromStart;
    KeyIndex fromEnd;
};

// The keys of each day of the cycle, without weekdays and with them, worked out once, when a search first asks for
// them, as each rule's search asks for them by the hundred.
const std::array<std::vector<KeysOfDay>, 2>& KeysInCycle() {
    static const auto kInCycle = [] {
        std::array<std::vector<KeysOfDay>, 2> keys;
        for (int32_t day = kFirstDayOfCycle; day < kFirstDayOfCycle + kDaysOfCycle; ++day) {
            const CalDate date = DateFromDayNumber(day);
            const int32_t place = DateDayOfYear(date);
            const int32_t length = DateDaysInYear(date.year);
            for (const bool withWeekday : {false, true}) {
                const int32_t weekday = withWeekday ? DayNumberIsoWeekday(day) : 0;
                keys[withWeekday].push_back({static_cast<KeyIndex>(DayKey{false, place, weekday}.Index()),
                                             static_cast<KeyIndex>(DayKey{true, length + 1 - place, weekday}.Index())});
            }
        }
        return keys;
    }();
    return kInCycle;
}

// The days of the cycle that have each key, as places from the cycle's first day, listed key after key.
struct DaysOfKeys {
    std::vector<int32_t> firstOf = std::vector<int32_t>(kKeys + 1);  // where each key's days begin; its next's end them
    std::vector<int32_t> days;

    std::span<const int32_t> Of(KeyIndex key) const {
        return std::span(days).subspan(firstOf[key], firstOf[key + 1] - firstOf[key]);
    }
};

// Without weekdays and with them, worked out once, when a search first asks for them.
const DaysOfKeys& DaysOfEachKey(bool withWeekday) {
    static const std::array<DaysOfKeys, 2> kDays = [] {
        std::array<DaysOfKeys, 2> days;
        for (const bool weekdays : {false, true}) {
            const std::vector<KeysOfDay>& keysInCycle = KeysInCycle()[weekdays];
            DaysOfKeys& ofKeys = days[weekdays];
            // Counted first, so that each key's days can be placed where they begin.
            for (const KeysOfDay keys : keysInCycle) {
                ++ofKeys.firstOf[keys.fromStart + 1];
                ++ofKeys.firstOf[keys.fromEnd + 1];
            }
            for (size_t key = 1; key <= kKeys; ++key) ofKeys.firstOf[key] += ofKeys.firstOf[key - 1];
            ofKeys.days.resize(static_cast<size_t>(ofKeys.firstOf[kKeys]));
            std::vector<int32_t> placed(ofKeys.firstOf.begin(), ofKeys.firstOf.end() - 1);
            for (size_t place = 0; place < keysInCycle.size(); ++place) {
                for (const KeyIndex key : {keysInCycle[place].fromStart, keysInCycle[place].fromEnd}) {
                    ofKeys.days[static_cast<size_t>(placed[key]++)] = static_cast<int32_t>(place);
                }
            }
        }
        return days;
    }();
    return kDays[withWeekday];
}

// The days and weekdays of the entries taken so far, of which the entries must in the end hold every pair. A pair that
// no entry can have proves before the end that they will not.
class EveryPairSoFar {
public:
    // False when the entries, with that of `key`, need a pair for which `canBeEntry` is false.
    template <class CanBeEntry>
    bool Add(KeyIndex key, const CanBeEntry& canBeEntry) {
        const int32_t day = key / kWeekdaysOfKeys;
        const int32_t weekday = key % kWeekdaysOfKeys;
        const auto keyOf = [](int32_t day, int32_t weekday) {
            return static_cast<KeyIndex>(day * kWeekdaysOfKeys + weekday);
        };
        if (!hasDay_[day]) {
            hasDay_[day] = true;
            days_.push_back(day);
            for (const int32_t other : weekdays_) {
                if (!canBeEntry(keyOf(day, other))) return false;
            }
        }
        if (!hasWeekday_[weekday]) {
            hasWeekday_[weekday] = true;
            weekdays_.push_back(weekday);
            for (const int32_t other : days_) {
                if (!canBeEntry(keyOf(other, weekday))) return false;
            }
        }
        return true;
    }

private:
    static constexpr int32_t kWeekdaysOfKeys = kDaysPerWeek + 1;
    std::bitset<kKeys / kWeekdaysOfKeys> hasDay_;
    std::bitset<kWeekdaysOfKeys> hasWeekday_;
    std::vector<int32_t> days_;
    std::vector<int32_t> weekdays_;
};

// An entry may only name days that the rule chooses: all the days of its key. A date is named from the start of its
// year or from its end, whichever is the same day in every year, and with its weekday when the rule chooses by
// weekdays. A day that neither names, such as the day after 29 February, is left out.
std::optional<RuleDates> DatesOf(const DayMarks& chosen, bool withWeekday) {
    const std::vector<KeysOfDay>& keysInCycle = KeysInCycle()[withWeekday];
    const auto keysOf = [&](int32_t day) { return keysInCycle[static_cast<size_t>(day - kFirstDayOfCycle)]; };
    // A key is looked at only when a day of it is, which for a rule that no dates name is seldom more than a few.
    const DaysOfKeys& daysOfKeys = DaysOfEachKey(withWeekday);
    const auto namesOnlyChosen = [&](KeyIndex key) {
        return std::ranges::all_of(daysOfKeys.Of(key), [&](int32_t place) { return chosen.HasPlace(place); });
    };
    // An entry comes from a chosen day of its key.
    const auto canBeEntry = [&](KeyIndex key) { return !daysOfKeys.Of(key).empty() && namesOnlyChosen(key); };
    std::bitset<kKeys> taken;
    std::vector<int32_t> entries;
    EveryPairSoFar pairs;
    bool leavesDaysOut = false;
    bool everyPairPossible = true;
    chosen.VisitInOrder([&](int32_t day) {
        const auto [fromStart, fromEnd] = keysOf(day);
        if (taken[fromStart] || taken[fromEnd]) return true;
        const std::optional<KeyIndex> key = namesOnlyChosen(fromStart) ? fromStart
                                            : namesOnlyChosen(fromEnd) ? std::optional{fromEnd}
                                                                       : std::nullopt;
        leavesDaysOut = leavesDaysOut || !key;
        if (!key) return true;
        taken[*key] = true;
        entries.push_back(DayKeyAt(*key).Entry());
        everyPairPossible = pairs.Add(*key, canBeEntry);
        return everyPairPossible && entries.size() <= kMostEntries;
    });
    if (!everyPairPossible || entries.empty() || entries.size() > kMostEntries) return std::nullopt;
    std::ranges::sort(entries);
    if (!IsEveryPair(entries)) return std::nullopt;
    RuleDates dates;
    for (const int32_t entry : entries) ArrayAppend(dates.entries, entry);
    dates.leavesDaysOut = leavesDaysOut;
    return dates;
}

// A daily rule's set is its one day, and a weekly rule's the days of its week from Monday on: `set` is the first day
// of one.
struct DaySets {
    bool weekly = false;
    int32_t length = 1;
    int64_t step = 1;  // from one set of the series to its next
    int32_t startWeekday = 0;
    int32_t firstOfStart = 0;  // the first day of the start's set

    DaySets(const RuleParts& parts, CalDate fileStart)
        : weekly(parts.frequency == Frequency::Weekly),
          length(weekly ? kDaysPerWeek : 1),
          step(int64_t{std::max(parts.interval, 1)} * length),
          startWeekday(DayNumberIsoWeekday(DateToDayNumber(fileStart))),
          firstOfStart(DateToDayNumber(fileStart) - (weekly ? startWeekday - 1 : 0)) {}

    // Of the days from `from` on: other programs take the start's set, and so its positions, from the start on.
    Days Choose(const RuleParts& parts, int32_t set, int32_t from = INT32_MIN) const {
        Days days;
        for (int32_t day = std::max(set, from); day < set + length; ++day) {
            if (KeepsDay(parts, day, startWeekday)) days.push_back(day);
        }
        return PickPositions(std::move(days), parts.setPositions);
    }
};

// A monthly rule whose interval divides the year takes the same months in every year, and they have the lengths and
// weekdays of those of any year of its kind: leap or not, and the weekday of its first day. So each kind's days are
// worked out once, as days after the first of the year, and each of the many years that a search passes is one copy.
class YearsOfMonths {
public:
    // `firstMonth` is the first month of each year that the rule takes, from 1.
    YearsOfMonths(MonthChoices& choices, int32_t firstMonth, int32_t interval)
        : choices_(choices), firstMonth_(firstMonth), interval_(interval) {
        offsets_.reserve(kKinds * kMonthsPerYear);
    }

    // The days that the year chooses, ascending, as days after its first; valid until the next call.
    std::span<const int32_t> Of(int32_t year, int32_t yearFirst) {
        const int32_t kind = (DateIsLeapYear(year) ? kDaysPerWeek : 0) + DayNumberIsoWeekday(yearFirst) - 1;
        Place& place = places_[kind];
        if (place.first < 0) Learn(place, year, yearFirst);
        return std::span(offsets_).subspan(place.first, place.count);
    }

private:
    static constexpr int32_t kKinds = 2 * kDaysPerWeek;
    // Where a kind's days lie in `offsets_`; a negative first for a kind not yet worked out.
    struct Place {
        int32_t first = -1;
        int32_t count = 0;
    };

    // The year's months are walked in turn, as that is cheaper than working out each from the year.
    void Learn(Place& place, int32_t year, int32_t yearFirst) {
        place.first = static_cast<int32_t>(offsets_.size());
        for (MonthShape shape = MonthShapeIn(firstMonth_, year, yearFirst);;) {
            for (MonthDays left = choices_.Of(shape.kind); left != 0; left &= left - 1) {
                offsets_.push_back(shape.first + std::countr_zero(left) - 1 - yearFirst);
            }
            if (shape.kind.month + interval_ > kMonthsPerYear) break;
            for (int32_t passed = 0; passed < interval_; ++passed) MonthShapeStep(shape);
        }
        place.count = static_cast<int32_t>(offsets_.size()) - place.first;
    }
    MonthChoices& choices_;
    int32_t firstMonth_;
    int32_t interval_;
    std::vector<int32_t> offsets_;  // the days of each kind worked out, one kind after the other
    std::array<Place, kKinds> places_{};
};

}  // namespace

// Only when the months repeat from year to year.
std::optional<RuleDates> RuleDatesOfMonths(const RuleParts& parts, CalDate fileStart, int64_t dayShift) {
    const int32_t interval = std::max(parts.interval, 1);
    if (kMonthsPerYear % interval != 0 || !parts.yearDays.empty() || !parts.weeks.empty()) return std::nullopt;
    DayMarks chosen;
    MonthChoices choices(parts, fileStart);
    for (MonthShape shape = MonthShapeOf(1, kFirstYear - 1); shape.year <= kLastYear + 1; MonthShapeStep(shape)) {
        if (interval > 1 && FloorModulo(shape.kind.month - fileStart.month, interval) != 0) continue;
        chosen.MarkMonth(shape.first + dayShift, choices.Of(shape.kind));
    }
    return DatesOf(chosen, !parts.weekdays.empty());
}

// The days of every n days or weeks are those of the series' own days and weeks, counted from the start.
std::optional<RuleDates> RuleDatesOfDays(const RuleParts& parts, CalDate fileStart, int64_t dayShift) {
    const DaySets sets(parts, fileStart);
    const int32_t first = DayNumber(1, 1, kFirstYear - 1);
    const int32_t end = DayNumber(1, 1, kLastYear + 2);
    DayMarks chosen;
    for (int64_t set = first + FloorModulo(sets.firstOfStart - first, sets.step); set < end; set += sets.step) {
        for (const int32_t day : sets.Choose(parts, static_cast<int32_t>(set))) {
            chosen.Mark(static_cast<int32_t>(std::clamp<int64_t>(day + dayShift, INT32_MIN, INT32_MAX)));
        }
    }
    return DatesOf(chosen, sets.weekly || !parts.weekdays.empty());
}

namespace {

// Visits the days that the rule chooses from the start on, as other programs read it, set by set, while `visit` asks
// for more and the years last. A monthly rule's days are taken a month at a time, by MonthlyRuleDays.
template <class Visit>
void VisitRuleDays(const RuleParts& parts, CalDate fileStart, int32_t lastYear, const Visit& visit) {
    const int32_t startDay = DateToDayNumber(fileStart);
    const int32_t end = DayNumber(1, 1, lastYear + 1);
    // False once no more days are wanted.
    const auto offer = [&](int32_t day) { return day < end && (day < startDay || visit(day)); };
    const int64_t interval = std::max(parts.interval, 1);
    if (parts.frequency == Frequency::Daily || parts.frequency == Frequency::Weekly) {
        const DaySets sets(parts, fileStart);
        for (int64_t set = sets.firstOfStart; set < end; set += sets.step) {
            if (!std::ranges::all_of(sets.Choose(parts, static_cast<int32_t>(set), startDay), offer)) return;
        }
    } else if (parts.frequency == Frequency::Yearly) {
        YearChoices choices;
        for (int64_t year = fileStart.year; year <= lastYear; year += interval) {
            const auto whole = static_cast<int32_t>(year);
            const bool more = choices.Visit(
                DayNumber(1, 1, whole), YearKind(whole), [&] { return ChooseInYear(parts, whole, fileStart); }, offer);
            if (!more) return;
        }
    }
}

// Which of the days that a rule chooses are taken: those from `first` to `last`, and no more than `most` of them.
struct DaysTaken {
    int32_t first;
    int32_t last;
    int32_t most;
};

// The days of the month that lie from `first` to `last`, of a month whose first day is `monthFirst`.
MonthDays DaysBetween(int32_t monthFirst, int32_t first, int32_t last) {
    const int64_t lowest = std::max<int64_t>(int64_t{first} - monthFirst + 1, 1);
    const int64_t highest = std::min<int64_t>(int64_t{last} - monthFirst + 1, kLongestMonth);
    if (lowest > highest) return 0;
    const MonthDays upToHighest = (MonthDays{2} << highest) - 1;
    return upToHighest & ~((MonthDays{1} << lowest) - 1);
}

// Appends the chosen days of the month from `monthFirst` while there are fewer than `most`; false once there are, or
// when the array cannot grow.
bool AppendDaysOfMonth(MonthDays chosen, int32_t monthFirst, int32_t most, DynArray<int32_t>& days) {
    const bool hasRoom = days.capacity - days.count >= kLongestMonth;
    if (!hasRoom && !ArrayReserve(days, int64_t{days.count} + kLongestMonth)) return false;
    // Counted apart from the array, whose days could otherwise be its count as far as the compiler knows.
    int32_t count = days.count;
    for (; chosen != 0 && count < most; chosen &= chosen - 1) {
        days.items[count++] = monthFirst + std::countr_zero(chosen) - 1;
    }
    days.count = count;
    return count < most;
}

// Appends the days of whole years from `year` on while each lies among the days taken and leaves fewer than `most`;
// the year that follows the last appended, or `year` itself when none is.
int32_t AppendWholeYears(YearsOfMonths& years, int32_t year, int32_t lastYear, DaysTaken taken,
                         DynArray<int32_t>& days) {
    for (int32_t yearFirst = DayNumber(1, 1, year); year <= lastYear; ++year) {
        const int32_t nextFirst = yearFirst + DateDaysInYear(year);
        if (yearFirst < taken.first || nextFirst - 1 > taken.last) return year;
        const std::span<const int32_t> offsets = years.Of(year, yearFirst);
        const int64_t count = int64_t{days.count} + std::ssize(offsets);
        if (count >= taken.most) return year;
        // Years of a kind choose about as many days as those of another, so room is made for the years left at once.
        if (count > days.capacity) {
            const int64_t yearsLeft = int64_t{lastYear} - year + 1;
            const int64_t ahead = int64_t{days.count} + std::ssize(offsets) * yearsLeft + kLongestMonth;
            ArrayReserve(days, std::min({ahead, int64_t{taken.most}, kArrayMostItems<int32_t>}));
        }
        if (!ArrayReserve(days, count)) return year;
        int32_t* out = days.items + days.count;
        for (const int32_t offset : offsets) *out++ = yearFirst + offset;
        days.count = static_cast<int32_t>(count);
        yearFirst = nextFirst;
    }
    return year;
}

// The days of a monthly rule are appended a month at a time, or a year at a time where its years repeat: a walk to
// the end of a series passes a thousand months.
void MonthlyRuleDays(const RuleParts& parts, CalDate fileStart, int32_t lastYear, DaysTaken taken,
                     DynArray<int32_t>& days) {
    const int32_t interval = std::max(parts.interval, 1);
    MonthChoices choices(parts, fileStart);
    const bool sameMonthsEveryYear = kMonthsPerYear % interval == 0;
    const int32_t firstMonthOfYear = (fileStart.month - 1) % interval + 1;
    YearsOfMonths years(choices, firstMonthOfYear, interval);
    for (MonthShape shape = MonthShapeOf(fileStart.month, fileStart.year); shape.year <= lastYear;) {
        if (sameMonthsEveryYear && shape.kind.month == firstMonthOfYear && shape.first > taken.first) {
            const int32_t next = AppendWholeYears(years, shape.year, lastYear, taken, days);
            if (next != shape.year) {
                shape = MonthShapeOf(firstMonthOfYear, next);
                continue;
            }
        }
        MonthDays chosen = choices.Of(shape.kind);
        const bool lastMonth = int64_t{shape.first} + shape.kind.length > taken.last;
        // Only the first month and the last can hold days outside those taken.
        if (shape.first < taken.first || lastMonth) chosen &= DaysBetween(shape.first, taken.first, taken.last);
        if (!AppendDaysOfMonth(chosen, shape.first, taken.most, days) || lastMonth) return;
        // Every month, each follows the one before; a later one is worked out, unless it is past the last year.
        if (interval == 1) {
            MonthShapeStep(shape);
            continue;
        }
        const int64_t months = shape.kind.month - 1 + int64_t{interval};
        const int64_t year = shape.year + months / kMonthsPerYear;
        if (year > lastYear) return;
        shape = MonthShapeOf(static_cast<int32_t>(months % kMonthsPerYear) + 1, static_cast<int32_t>(year));
    }
}

constexpr int32_t kLastYearOfSeries = 2106;

}  // namespace

// A date that the area's zone moves into another year would be one of a year that the interval passes over.
std::optional<RuleDates> RuleDatesOfYears(const RuleParts& parts, CalDate fileStart, int64_t dayShift) {
    DayMarks chosen;
    for (int32_t year = kFirstYear - 1; year <= kLastYear + 1; ++year) {
        for (const int32_t day : ChooseInYear(parts, year, fileStart)) {
            const auto shifted = static_cast<int32_t>(std::clamp<int64_t>(day + dayShift, INT32_MIN, INT32_MAX));
            if (parts.interval > 1 && DateFromDayNumber(shifted).year != year) return std::nullopt;
            chosen.Mark(shifted);
        }
    }
    return DatesOf(chosen, !parts.weekdays.empty() || !parts.weeks.empty());
}

DynArray<int32_t> RuleDays(const RuleParts& parts, CalDate fileStart, int32_t lastYear, int32_t most) {
    DynArray<int32_t> days;
    const int32_t lastDay = DateIsSet(parts.until) ? DateToDayNumber(parts.until) : INT32_MAX;
    if (parts.frequency == Frequency::Monthly) {
        // The first day is always taken, as a count or a limit can only end the days after one.
        const int32_t counted = parts.count < 1 ? INT32_MAX : parts.count;
        const DaysTaken taken{DateToDayNumber(fileStart), lastDay, std::max(std::min(most, counted), 1)};
        MonthlyRuleDays(parts, fileStart, std::min(lastYear, kLastYearOfSeries), taken, days);
        return days;
    }
    VisitRuleDays(parts, fileStart, std::min(lastYear, kLastYearOfSeries), [&](int32_t day) {
        if (day > lastDay) return false;
        ArrayAppend(days, day);
        return days.count < most && (parts.count < 1 || days.count < parts.count);
    });
    return days;
}

}  // namespace velto
