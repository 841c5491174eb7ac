// Daylight saving, and conversion through UTC.
#include "ical/zones/conversion.h"

#include <array>

namespace velto {
namespace {

CalDate TransitionDate(const TzRuleLine& line, int32_t year) {
    const int32_t day = line.day == kLastWeek ? DateDaysInMonth(line.month, year) - kDaysPerWeek + 1 : line.day;
    const CalDate earliest = DateMake(day, line.month, year);
    if (line.weekday == 0) return earliest;
    return DateMake(day + FloorModulo(line.weekday - DateIsoWeekday(earliest), kDaysPerWeek), line.month, year);
}

WideTime TransitionInstant(const TimeZone& zone, const TzRuleLine& line, int32_t year, int32_t saveBefore) {
    const WideTime shown = WideTimeOf(TransitionDate(line, year), line.time);
    if (line.clock == TzClock::Utc) return shown;
    return shown - zone.standardOffset - (line.clock == TzClock::Wall ? saveBefore : 0);
}

// The rules of the zones and years asked for last, with what they are for. An import converts each time of a file
// from its zone into the area's and back again, and looks at the changes of clocks of both zones in the year after a
// series starts, which spans two years: eight hold those of a few such zones and years.
struct RulesAtHand {
    const TzRuleLine* lines = nullptr;
    size_t lineCount = 0;
    int32_t standardOffset = 0;
    int32_t year = INT32_MIN;  // for none
    TimeZoneRules rules;
};

constexpr size_t kRulesKeptAtHand = 8;
std::array<RulesAtHand, kRulesKeptAtHand> rulesAtHand;
size_t nextRulesAtHand = 0;

bool AreRulesOf(const RulesAtHand& kept, const TimeZone& zone, int32_t year) {
    return kept.year == year && kept.lines == zone.rules.data() && kept.lineCount == zone.rules.size() &&
           kept.standardOffset == zone.standardOffset;
}

}  // namespace

// A year has one stretch of daylight time at most: none with a single transition, and of more than two the
// last listed is paired with the earliest of the others.
TimeZoneRules TzLoadZoneRules(const TimeZone& zone, int32_t year) {
    const TzRuleLine* earlier = nullptr;
    const TzRuleLine* later = nullptr;
    for (const TzRuleLine& line : zone.rules) {
        if (year < line.firstYear || year > line.lastYear) continue;
        (earlier ? later : earlier) = &line;
        if (later && earlier->month > later->month) std::swap(earlier, later);
    }
    if (!later) return {};

    const TzRuleLine& starting = earlier->save != 0 ? *earlier : *later;
    const TzRuleLine& ending = earlier->save != 0 ? *later : *earlier;
    return {TransitionInstant(zone, starting, year, 0), TransitionInstant(zone, ending, year, starting.save),
            starting.save};
}

// A zone without daylight saving, such as UTC, takes no place from those that have it.
TimeZoneRules TzRulesOfYear(const TimeZone& zone, int32_t year) {
    if (zone.rules.empty()) return {};
    for (const RulesAtHand& kept : rulesAtHand) {
        if (AreRulesOf(kept, zone, year)) return kept.rules;
    }
    RulesAtHand& kept = rulesAtHand[nextRulesAtHand];
    nextRulesAtHand = (nextRulesAtHand + 1) % kRulesKeptAtHand;
    kept = {zone.rules.data(), zone.rules.size(), zone.standardOffset, year, TzLoadZoneRules(zone, year)};
    return kept.rules;
}

namespace {

TimeZoneRules RulesAround(const TimeZone& zone, WideTime standardTime) {
    return TzRulesOfYear(zone, WideTimeSplit(standardTime).date.year);
}

int32_t SaveAt(const TimeZoneRules& rules, WideTime utc) {
    const bool started = utc >= rules.start;
    const bool ended = utc >= rules.end;
    const bool daylight = rules.start <= rules.end ? started && !ended : started || !ended;
    return daylight ? rules.save : 0;
}

bool IsSameZone(const TimeZone& one, const TimeZone& other) {
    return one.name == other.name && one.standardOffset == other.standardOffset;
}

}  // namespace

WideTime TzLocalToUtc(const TimeZone& zone, WideTime local) {
    const TimeZoneRules rules = RulesAround(zone, local);
    const WideTime asStandard = local - zone.standardOffset;
    return asStandard - (asStandard == rules.end ? rules.save : SaveAt(rules, asStandard));
}

WideTime TzUtcToLocal(const TimeZone& zone, WideTime utc) {
    const WideTime standardTime = utc + zone.standardOffset;
    return standardTime + SaveAt(RulesAround(zone, standardTime), utc);
}

WideTime TzLocalToUtcAsRead(const TimeZone& zone, WideTime local) {
    const WideTime asStandard = local - zone.standardOffset;
    const WideTime asDaylight = asStandard - RulesAround(zone, local).save;
    if (TzUtcToLocal(zone, asDaylight) == local) return asDaylight;  // the earlier, where the hour repeats
    return asStandard;  // also where it is skipped: standard time is what the clocks showed before
}

WideTime TzLocalTimeAsRead(const TimeZone& zone, WideTime local) {
    return TzUtcToLocal(zone, TzLocalToUtcAsRead(zone, local));
}

WideTime TzConvertTime(const TimeZone& from, const TimeZone& to, WideTime time) {
    return IsSameZone(from, to) ? time : TzUtcToLocal(to, TzLocalToUtc(from, time));
}

WideTime TzConvertTimeAsRead(const TimeZone& from, const TimeZone& to, WideTime time) {
    return IsSameZone(from, to) ? time : TzUtcToLocal(to, TzLocalToUtcAsRead(from, time));
}

}  // namespace velto
