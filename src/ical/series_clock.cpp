// Where the instances of a series fall on the area's clock, stretch by stretch between changes of clocks.
#include "ical/series_clock.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "model/series.h"

namespace velto {
namespace {

constexpr int64_t kYear = int64_t{366} * kSecondsPerDay;
// Beyond these, the instances at another time stay in their series: each shown apart is an appointment of its own.
constexpr size_t kMostApart = 64;

// A stretch of the series' clock, the area's clock as the first instance places the series, in which the area's clock
// is `gap` seconds ahead of the file's.
struct Stretch {
    WideTime from = 0;
    WideTime to = 0;  // the first moment after it
    int64_t gap = 0;
};

// Appends the moments in UTC at which either zone changes its clocks between the two, ascending. Each year's changes
// lie within it.
void AppendChanges(std::vector<WideTime>& changes, const TimeZone& fileZone, const TimeZone& areaZone, WideTime fromUtc,
                   WideTime toUtc) {
    const auto firstChange = static_cast<std::ptrdiff_t>(changes.size());
    const int32_t firstYear = WideTimeSplit(fromUtc).date.year;
    const int32_t lastYear = WideTimeSplit(toUtc).date.year;
    for (int32_t year = firstYear; year <= lastYear; ++year) {
        for (const TimeZone* zone : {&fileZone, &areaZone}) {
            const TimeZoneRules rules = TzRulesOfYear(*zone, year);
            if (rules.save == 0) continue;
            for (const WideTime change : {rules.start, rules.end}) {
                if (change > fromUtc && change < toUtc) changes.push_back(change);
            }
        }
    }
    std::sort(changes.begin() + firstChange, changes.end());
    changes.erase(std::unique(changes.begin() + firstChange, changes.end()), changes.end());
}

// From `from` to `to` on the series' clock, whose moments are those of the file's clock moved by `startGap`.
std::vector<Stretch> StretchesOf(const TimeZone& fileZone, const TimeZone& areaZone, int64_t startGap, WideTime from,
                                 WideTime to) {
    const WideTime fromUtc = TzLocalToUtc(fileZone, from - startGap);
    const WideTime toUtc = TzLocalToUtc(fileZone, to - startGap);
    std::vector<WideTime> bounds{fromUtc};
    AppendChanges(bounds, fileZone, areaZone, fromUtc, toUtc);
    bounds.push_back(toUtc);
    std::vector<Stretch> stretches;
    for (size_t index = 0; index + 1 < bounds.size(); ++index) {
        const WideTime middle = bounds[index] + (bounds[index + 1] - bounds[index]) / 2;
        const int64_t gap = TzUtcToLocal(areaZone, middle) - TzUtcToLocal(fileZone, middle);
        const WideTime start = TzUtcToLocal(fileZone, bounds[index]) + startGap;
        if (!stretches.empty() && stretches.back().gap == gap) continue;
        if (!stretches.empty()) stretches.back().to = start;
        stretches.push_back({start, 0, gap});
    }
    if (!stretches.empty()) stretches.back().to = to;
    return stretches;
}

// The first moment on the series' clock at which its rule starts no more repetitions: the last second of its last
// day, else where timestamps end.
WideTime RuleEnd(const RecurrenceRule& rule) {
    return DateIsSet(rule.until) ? WideTimeOf(rule.until, kLastSecondOfDay) : WideTime{kLastTimestamp};
}

// The starts of the repetitions that the series leaves out, ascending, so that one is found by halving.
DynArray<Timestamp> SortedExceptions(const RecurrenceRule& rule) {
    DynArray<Timestamp> sorted = rule.exceptions;
    std::ranges::sort(sorted);
    return sorted;
}

// The instances that start in the stretch, the first included: at most `most`.
DynArray<Timestamp> StartsIn(const RecurrenceRule& rule, const DateTimeSpan& first, const Stretch& stretch,
                             int32_t most) {
    const WideTime from = std::max<WideTime>(stretch.from, 1);
    const WideTime to = std::min<WideTime>(stretch.to, kLastTimestamp);
    const bool firstIn = first.start >= from && first.start < to;
    if (firstIn && most == 1) return {first.start};
    DynArray<Timestamp> starts = SeriesStartsBetween(rule, first, from, to, firstIn ? most - 1 : most);
    if (firstIn) ArrayInsertAt(starts, 0, first.start);
    return starts;
}

// The stretches follow one another, each ending where the next begins, so that a search over all of them finds the
// instances of each in turn.
bool FollowEachOther(const std::vector<Stretch>& stretches) {
    for (size_t index = 0; index < stretches.size(); ++index) {
        if (stretches[index].from > stretches[index].to) return false;
        if (index + 1 < stretches.size() && stretches[index].to != stretches[index + 1].from) return false;
    }
    return true;
}

// How many instances start in each stretch, the first included: at most `most` in each. One search over the stretches
// finds them all, since a search costs as much as the months from the series' start to its range; where it may have
// stopped short of some, or the stretches overlap, each is searched on its own.
std::vector<int64_t> CountsIn(const RecurrenceRule& rule, const DateTimeSpan& first,
                              const std::vector<Stretch>& stretches, int32_t most) {
    std::vector<int64_t> counts(stretches.size(), 0);
    if (stretches.empty()) return counts;
    const int32_t listed = most * static_cast<int32_t>(stretches.size());
    const Stretch all{stretches.front().from, stretches.back().to, 0};
    const bool atOnce = FollowEachOther(stretches);
    const DynArray<Timestamp> starts = atOnce ? StartsIn(rule, first, all, listed) : DynArray<Timestamp>{};
    if (!atOnce || starts.count == listed) {
        for (size_t index = 0; index < stretches.size(); ++index) {
            counts[index] = StartsIn(rule, first, stretches[index], most).count;
        }
        return counts;
    }
    size_t index = 0;
    for (const Timestamp start : starts) {
        while (start >= stretches[index].to) ++index;
        if (counts[index] < most) ++counts[index];
    }
    return counts;
}

// Series that step by days and weeks spread their instances evenly, so that the length of a stretch weighs as much
// as the instances in it; others are counted, and so are those that leave some out.
std::vector<int64_t> WeightsOf(const RecurrenceRule& rule, const DateTimeSpan& first,
                               const std::vector<Stretch>& stretches) {
    constexpr int32_t kMostCounted = 400;
    const bool even = rule.frequency <= Frequency::Weekly;
    if (even && rule.exceptions.empty()) {
        std::vector<int64_t> lengths;
        for (const Stretch& stretch : stretches) lengths.push_back(stretch.to - stretch.from);
        return lengths;
    }
    const int64_t instanceWeight = even ? kYear : 1;
    std::vector<int64_t> weights = CountsIn(rule, first, stretches, kMostCounted);
    for (int64_t& weight : weights) weight *= instanceWeight;
    return weights;
}

// The gap that most instances of the first year have; the first instance's where two weigh alike, else the smallest.
// A year has a handful of stretches, and so of gaps, which a short list holds.
int64_t GapOfMost(const std::vector<Stretch>& stretches, const RecurrenceRule& rule, const DateTimeSpan& first,
                  int64_t startGap) {
    struct GapWeight {
        int64_t gap = 0;
        int64_t weight = 0;
    };
    std::vector<GapWeight> totals{{startGap, 0}};
    const std::vector<int64_t> weights = WeightsOf(rule, first, stretches);
    for (size_t index = 0; index < stretches.size(); ++index) {
        const auto total = std::ranges::find(totals, stretches[index].gap, &GapWeight::gap);
        if (total != totals.end()) {
            total->weight += weights[index];
        } else {
            totals.push_back({stretches[index].gap, weights[index]});
        }
    }
    std::ranges::sort(totals, {}, &GapWeight::gap);
    GapWeight most = *std::ranges::find(totals, startGap, &GapWeight::gap);
    for (const GapWeight& total : totals) {
        if (total.weight > most.weight) most = total;
    }
    return most.gap;
}

// The last moment at which an instance may start; nothing for a series without end.
std::optional<WideTime> LastStart(const RecurrenceRule& rule, const DateTimeSpan& first) {
    if (DateIsSet(rule.until)) return WideTime{DateToSeconds(rule.until, kLastSecondOfDay)};
    if (rule.count < 1) return std::nullopt;
    if (rule.count == 1) return WideTime{first.start};
    const std::optional<DateTimeSpan> last = SeriesFindRepetition(rule, first, rule.count - 1);
    return last ? std::optional<WideTime>(last->start) : std::nullopt;
}

std::vector<InstanceApart> InstancesApart(const RecurrenceRule& rule, const DateTimeSpan& first,
                                          const std::vector<Stretch>& stretches, int64_t startGap, int64_t gap) {
    std::vector<InstanceApart> apart;
    for (const Stretch& stretch : stretches) {
        if (stretch.gap == gap) continue;
        for (const Timestamp start : StartsIn(rule, first, stretch, kMostApart + 1)) {
            apart.push_back({start + gap - startGap, start + stretch.gap - startGap});
            if (apart.size() > kMostApart) return {};
        }
    }
    return apart;
}

// Series that step by days and weeks, leave none out and have no end take the gap of most of a year. It is kept for
// the last zones and year asked for, since a file names the same zones again and again.
int64_t GapOfMostOfAYear(const TimeZone& fileZone, const TimeZone& areaZone, int32_t year) {
    struct Kept {
        std::u16string file;
        std::u16string area;
        int32_t year = 0;
        int64_t gap = 0;
    };
    static Kept kept;
    const TextView file = fileZone.name;
    const TextView area = areaZone.name;
    if (kept.year == year && kept.file == file && kept.area == area) return kept.gap;
    const WideTime from = WideTimeOf(DateMake(1, 1, year));
    const WideTime to = WideTimeOf(DateMake(1, 1, year + 1));
    std::map<int64_t, int64_t> lengths;
    for (const Stretch& stretch : StretchesOf(fileZone, areaZone, 0, from, to)) {
        lengths[stretch.gap] += stretch.to - stretch.from;
    }
    const auto most = std::ranges::max_element(lengths, {}, [](const auto& length) { return length.second; });
    kept = {std::u16string(file), std::u16string(area), year, most == lengths.end() ? 0 : most->first};
    return kept.gap;
}

}  // namespace

// A repetition starts at the first instance's time of day on a day of the rule, so the days of the rule are enough
// to find them.
DynArray<Timestamp> SeriesStartsBetween(const RecurrenceRule& rule, const DateTimeSpan& first, WideTime from,
                                        WideTime to, int32_t most) {
    DynArray<Timestamp> starts;
    from = std::max<WideTime>(from, 1);
    to = std::min({to, WideTime{kLastTimestamp}, RuleEnd(rule)});
    if (from >= to || most < 1) return starts;
    // An import leaves them in order, and a series may have thousands: they are sorted only when they are not.
    const bool inOrder = std::ranges::adjacent_find(rule.exceptions, std::greater_equal{}) == rule.exceptions.end();
    const DynArray<Timestamp> sorted = inOrder ? DynArray<Timestamp>{} : SortedExceptions(rule);
    const DynArray<Timestamp>& exceptions = inOrder ? rule.exceptions : sorted;
    // One record for all that the visit of each day reads, so that the visit holds it without allocating. The days
    // ascend, so the exceptions are passed in turn from the first that can be left out, rather than searched each day.
    struct Walk {
        WideTime from;
        WideTime to;
        int32_t startSeconds;
        int32_t most;
        const Timestamp* nextException;
        const Timestamp* exceptionsEnd;
        DynArray<Timestamp>& starts;
    } walk{from,
           to,
           first.startSeconds,
           most,
           std::lower_bound(exceptions.begin(), exceptions.end(), from),
           exceptions.end(),
           starts};
    const auto lastDay = static_cast<int32_t>((to - 1) / kSecondsPerDay);
    SeriesVisitRepetitionDays(rule, first.startDate, lastDay, [&walk](int32_t day) {
        const WideTime start = int64_t{day} * kSecondsPerDay + walk.startSeconds;
        if (start >= walk.to) return false;
        if (start < walk.from) return true;
        const auto stamp = static_cast<Timestamp>(start);
        while (walk.nextException != walk.exceptionsEnd && *walk.nextException < stamp) ++walk.nextException;
        const bool leftOut = walk.nextException != walk.exceptionsEnd && *walk.nextException == stamp;
        if (!leftOut) ArrayAppend(walk.starts, stamp);
        return walk.starts.count < walk.most;
    });
    return starts;
}

SeriesClock SeriesClockOf(const RecurrenceRule& rule, const DateTimeSpan& first, const TimeZone& fileZone,
                          const TimeZone& areaZone, int64_t startGap) {
    if (fileZone.name == areaZone.name || rule.frequency < Frequency::Daily || first.start == 0) return {};
    const std::optional<WideTime> last = LastStart(rule, first);
    if (!last && rule.frequency <= Frequency::Weekly && rule.exceptions.empty()) {
        return {GapOfMostOfAYear(fileZone, areaZone, DateFromSeconds(first.start).date.year) - startGap};
    }
    const WideTime yearOn = std::min(WideTime{first.start} + kYear, last.value_or(kLastTimestamp) + 1);
    const std::vector<Stretch> firstYear = StretchesOf(fileZone, areaZone, startGap, first.start, yearOn);
    if (firstYear.size() <= 1 && (firstYear.empty() || firstYear[0].gap == startGap)) return {};
    const int64_t gap = GapOfMost(firstYear, rule, first, startGap);
    SeriesClock clock{gap - startGap};
    if (last)
        clock.apart = InstancesApart(rule, first, StretchesOf(fileZone, areaZone, startGap, first.start, *last + 1),
                                     startGap, gap);
    return clock;
}

}  // namespace velto
