// The reading loop, and how an event becomes an appointment.
#include "ical/import.h"

#include <unordered_set>

#include "ical/event_draft.h"
#include "ical/export.h"
#include "ical/nesting.h"
#include "ical/rule_entries.h"
#include "ical/series_clock.h"
#include "ical/zones/zone_names.h"
#include "model/area.h"
#include "model/series.h"

namespace velto {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A series of the file, with its rule as read, and an instance of one that an event of its own replaces or cancels.
struct SeriesOfFile {
    TextView uid;  // that of the appointment, which outlives the import
    ZonedTime start;
    ApptId id;
    RuleParts parts{};
    RuleOrigin origin{};
    int64_t moved = 0;                                 // onto the time of day of most instances
    std::vector<std::pair<WideTime, ApptId>> apart{};  // instances shown apart: where the series would show each
};

struct MovedInstance {
    UString uid;
    ZonedTime originalStart;
};

struct ImportContext {
    CalendarArea& area;
    const int32_t calendarId;
    ImportZones zones;
    Nesting nesting{};
    bool ownFile = false;
    EventDraft event{};
    DynArray<ApptId> created{};
    DynArray<SeriesOfFile> series{};
    DynArray<MovedInstance> moved{};
};

// In the area's zone; nothing for an event that ends before it starts. Without an end, an event on a day lasts that
// day, and one at a time of day ends when it starts, as anniversaries and reminders are written.
std::optional<WideTime> EndOf(const EventDraft& event, WideTime start, const TimeZone& areaZone) {
    if (event.duration > 0) return start + event.duration;
    if (!event.end) return event.startsOnDay ? start + kSecondsPerDay : start;
    if (const WideTime end = ZonedTimeIn(*event.end, areaZone); end >= start) return end;
    // The area's clocks may have been put back in between.
    const int64_t elapsed = ZonedTimeIn(*event.end, kUtcZone) - ZonedTimeIn(*event.start, kUtcZone);
    return elapsed >= 0 ? std::optional(start + elapsed) : std::nullopt;
}

WideTime LastWritableTime() {
    return WideTimeOf(kICalLastDate, kLastSecondOfDay);
}

// From midnight to midnight is whole days, which here end with their last second.
DateTimeSpan SpanOfEvent(WideTime start, WideTime end) {
    if (start % kSecondsPerDay == 0 && end % kSecondsPerDay == 0 && end > start) --end;
    return SpanMake(WideTimeSplit(start), WideTimeSplit(std::min(end, LastWritableTime())));
}

// Other programs compare an exception with the instances of its series as times of the start's zone: an exception
// that is a wall time is taken there, and beside a start that is a wall time, the exception's own zone is left aside.
// So an exception of the other value type, a date beside a time of day or the reverse, names an instance only where
// the instance starts at midnight.
ZonedTime BesideStart(ZonedTime exception, const ZonedTime& start) {
    if (exception.kind != TimeKind::Zoned || start.kind != TimeKind::Zoned) exception.zone = start.zone;
    return exception;
}

// A series keeps its time of day on the area's clock, whereas that of the file keeps it on a clock that may change on
// other days. An exception that names an instance of the file's series must go on naming it.
// `moved` is by how much the series has moved from where its start lies on the area's clock.
WideTime ExceptionInArea(const ZonedTime& named, const ZonedTime& start, const TimeZone& areaZone, int64_t moved) {
    const ZonedTime exception = BesideStart(named, start);
    const WideTime sinceStart = ZonedTimeIn(exception, start.zone) - start.time;
    const bool followsStart = exception.zone.name != areaZone.name && sinceStart % kSecondsPerDay == 0;
    return followsStart ? ZonedTimeIn(start, areaZone) + moved + sinceStart : ZonedTimeIn(exception, areaZone);
}

void AddException(Appointment& appt, WideTime start) {
    if (std::in_range<Timestamp>(start)) ArrayAppend(appt.rule.exceptions, static_cast<Timestamp>(start));
}

// UNTIL is the last moment at which an instance may start. It is compared with the instances in the zone of the start,
// where they keep their time of day, and that day of the file is the last; the area's zone moves it with the start.
CalDate LastDayOf(std::string_view until, const ZonedTime& start, const TimeZone& areaZone, int64_t dayShift) {
    constexpr size_t kDateDigits = 8;
    ZonedTime last;
    if (until.empty() || ICalParseDateTime(until, areaZone, start.zone, last) != ResultCode::Ok) return {};
    const bool hasTime = until.size() > kDateDigits;
    const DateTime lastInFile = WideTimeSplit(hasTime ? ZonedTimeIn(last, start.zone) : last.time);
    const bool startsLater = hasTime && lastInFile.seconds < WideTimeSplit(start.time).seconds;
    return DateAddDays(lastInFile.date, dayShift - (startsLater ? 1 : 0));
}

// A value named twice in a list of the rule is that value once, and so a day that two entries name is named by one:
// the file that we write of it names it once.
void KeepEachEntryOnce(DynArray<int32_t>& entries) {
    std::unordered_set<int32_t> seen;
    int32_t kept = 0;
    for (const int32_t entry : entries) {
        if (seen.insert(entry).second) entries[kept++] = entry;
    }
    ArraySetCount(entries, kept);
}

// Where a series stands on the area's clock, and the last day of its rule there.
RuleOrigin OriginOf(ImportContext& context, WideTime start) {
    const EventDraft& event = context.event;
    const DateTime inArea = WideTimeSplit(start);
    const int64_t dayShift = DateToDayNumber(inArea.date) - WideTimeDayNumber(event.start->time);
    RuleParts& parts = context.event.rule;
    if (!parts.untilText.empty()) parts.until = LastDayOf(parts.untilText, *event.start, context.zones.area, dayShift);
    return {inArea.date, dayShift, context.ownFile, inArea.seconds};
}

// The exceptions that the series needs to show its rule's days, ascending, and then those of the file, as it gives
// them.
void StoreSeries(ImportContext& context, Appointment& appt, const RuleOrigin& origin, RecurrenceRule rule,
                 int64_t moved) {
    EventDraft& event = context.event;
    appt.rule = std::move(rule);
    KeepEachEntryOnce(appt.rule.entries);
    const int32_t needed = appt.rule.exceptions.count;
    for (const ZonedTime& exception : event.exceptions) {
        const WideTime time = ExceptionInArea(exception, *event.start, context.zones.area, moved);
        const Timestamp* ofRule = appt.rule.exceptions.begin();
        if (!std::binary_search(ofRule, ofRule + needed, time)) AddException(appt, time);
    }
    ApptMarkForExpansion(context.area, appt);
    ArrayAppend(context.series, {appt.uid.view(), *event.start, appt.id, std::move(event.rule), origin, moved});
}

Appointment* ICalStoreEvent(ImportContext& context, const DateTimeSpan& span) {
    EventDraft& event = context.event;
    Appointment* appt = ApptAdd(context.area, {.key = --context.area.appointments.lastImportedKey,
                                               .span = span,
                                               .allDay = span.startSeconds == 0 && span.endSeconds == kLastSecondOfDay,
                                               .uid = event.uid,
                                               .calendarId = context.calendarId});
    if (!appt) return nullptr;
    ArrayAppend(context.created, appt->id);
    appt->title.text = std::move(event.title);
    appt->description.text = std::move(event.description);
    appt->location = std::move(event.location);
    appt->url = std::move(event.url);
    appt->method = std::move(event.method);
    appt->extraText = std::move(event.stamp);
    appt->priority = event.priority;
    appt->sequence = event.sequence.value_or(appt->sequence);
    if (event.recurrenceId) ArrayAppend(context.moved, {appt->uid, *event.recurrenceId});
    return appt;
}

// Its first instance from 1970 on: timestamps begin there, and 0 stands for no date.
std::optional<LaterStart> StartInTheDates(ImportContext& context, const RuleOrigin& origin) {
    const int32_t firstDay = origin.startSeconds == 0 ? 1 : 0;
    return RuleFromLaterDay(context.event.rule, origin, firstDay, {});
}

// An instance that the series' time of day cannot show where other programs do is an appointment of its own, as one
// that another program moved: it shares its series' texts and UID.
void StoreApart(ImportContext& context, Appointment& series, const InstanceApart& instance) {
    if (ArrayContains(series.rule.exceptions, instance.inSeries)) return;  // the file leaves it out
    const int64_t length = int64_t{series.span.end} - series.span.start;
    // As an event of the file that starts and ends there would be: from midnight to midnight is whole days.
    const DateTimeSpan span = SpanOfEvent(instance.own, instance.own + length);
    Appointment* appt = ApptAdd(context.area, {.key = --context.area.appointments.lastImportedKey,
                                               .span = span,
                                               .allDay = span.startSeconds == 0 && span.endSeconds == kLastSecondOfDay,
                                               .title = series.title.text.view(),
                                               .description = series.description.text.view(),
                                               .location = series.location.view(),
                                               .uid = series.uid.view(),
                                               .calendarId = context.calendarId});
    if (!appt) return;  // then the series goes on showing it, at its own time of day
    AddException(series, instance.inSeries);
    ArrayAppend(context.created, appt->id);
    context.series[context.series.count - 1].apart.emplace_back(instance.inSeries, appt->id);
    appt->url = series.url;
    appt->method = series.method;
    appt->extraText = series.extraText;
    appt->priority = series.priority;
    appt->sequence = series.sequence;
}

struct SeriesPlace {
    RuleOrigin origin;
    std::optional<LaterStart> from;  // where it starts later than the file
    RecurrenceRule rule;
    int64_t moved = 0;  // from the file's start to the series'
};

SeriesPlace PlaceSeries(ImportContext& context, WideTime start) {
    SeriesPlace place{OriginOf(context, start)};
    if (start < 0) {
        place.from = StartInTheDates(context, place.origin);
        if (!place.from) return place;
        place.moved = int64_t{DateDaysBetween(place.origin.start, place.from->start)} * kSecondsPerDay;
        place.rule = place.from->rule;
    } else {
        place.rule = RuleFromParts(context.event.rule, place.origin);
    }
    return place;
}

// A series keeps the time of day that most of its instances have on the area's clock.
void ReadSeries(ImportContext& context, WideTime start, WideTime end) {
    const EventDraft& event = context.event;
    SeriesPlace place = PlaceSeries(context, start);
    if (start < 0 && !place.from) return;
    SeriesClock clock;
    if (event.start->kind == TimeKind::Zoned) {
        const WideTime first = start + place.moved;
        clock = SeriesClockOf(place.rule, SpanOfEvent(first, end + place.moved), event.start->zone, context.zones.area,
                              start - event.start->time);
    }
    if (clock.moved != 0) {
        start += clock.moved;
        end += clock.moved;
        place = PlaceSeries(context, start);
        if (start < 0 && !place.from) return;
    }
    Appointment* appt = ICalStoreEvent(context, SpanOfEvent(start + place.moved, end + place.moved));
    if (!appt) return;
    StoreSeries(context, *appt, place.origin, std::move(place.rule), clock.moved);
    const ApptId id = appt->id;
    for (const InstanceApart& instance : clock.apart) {
        if (Appointment* series = ApptFindById(context.area, id)) StoreApart(context, *series, instance);
    }
}

// An event without a start, or with one that the area's zone puts before 1970 or after the last timestamp, is skipped;
// a series from before 1970 shows its instances from then on. A cancelled instance of a series is shown by no
// program: it only leaves that instance out of its series, and without its series in the file, or with a
// RECURRENCE-ID that we cannot read, it leaves nothing.
ResultCode FinishEvent(ImportContext& context) {
    EventDraft& event = context.event;
    if (event.cancelled && event.replacesInstance) {
        if (event.recurrenceId) ArrayAppend(context.moved, {std::move(event.uid), *event.recurrenceId});
        return ResultCode::Ok;
    }
    if (!context.event.start) return ResultCode::Ok;
    const WideTime start = ZonedTimeIn(*context.event.start, context.zones.area);
    const bool series = event.rule.frequency != Frequency::None;
    if ((start < 0 && !series) || start > kLastTimestamp) return ResultCode::Ok;
    if (start == 0) return ResultCode::ICalStartAtZero;
    const std::optional<WideTime> end = EndOf(context.event, start, context.zones.area);
    if (!end) return ResultCode::ICalBadEnd;
    if (series) {
        if (context.ownFile) event.rule.writtenEntries = std::move(event.writtenEntries);
        ReadSeries(context, start, *end);
    } else {
        ICalStoreEvent(context, SpanOfEvent(start, *end));
    }
    return ResultCode::Ok;
}

ResultCode ReadBegin(ImportContext& context, Component component) {
    if (component == Component::Calendar) context.ownFile = false;
    if (component == Component::Event) context.event = {};
    return NestingBegin(context.nesting, component);
}

ResultCode ReadEnd(ImportContext& context, Component component) {
    const ResultCode code = NestingEnd(context.nesting, component);
    return code == ResultCode::Ok && component == Component::Event ? FinishEvent(context) : code;
}

ResultCode ReadProperty(ImportContext& context, const ContentLine& line) {
    const ResultCode code = NestingCheckProperty(context.nesting, line.name);
    if (code != ResultCode::Ok) return code;
    if (line.name == "PRODID") context.ownFile = line.value.find(kICalProductName) != line.value.npos;
    if (!context.nesting.inEvent || NestingIsSkipping(context.nesting)) return ResultCode::Ok;
    return EventReadProperty(context.event, line, context.zones);
}

// Other programs find the instance that a RECURRENCE-ID of the other value type names by its day: a date names the
// instance that starts on that day, and beside a series of days a time names the day that it writes.
ZonedTime OriginalStart(const ZonedTime& recurrenceId, const ZonedTime& start) {
    if ((recurrenceId.kind == TimeKind::Date) == (start.kind == TimeKind::Date)) return recurrenceId;
    const WideTime onDay = WideTimeOf(WideTimeSplit(recurrenceId.time).date, WideTimeSplit(start.time).seconds);
    return {onDay, start.zone, start.kind};
}

// An instance that an event of its own replaces or cancels is not shown by its series, wherever the two stand in the
// file.
void LeaveOutMovedInstances(ImportContext& context) {
    if (context.moved.empty()) return;
    struct ByUid {
        bool operator()(const SeriesOfFile& series, TextView uid) const { return series.uid < uid; }
        bool operator()(TextView uid, const SeriesOfFile& series) const { return uid < series.uid; }
    };
    std::sort(context.series.begin(), context.series.end(),
              [](const SeriesOfFile& one, const SeriesOfFile& other) { return one.uid < other.uid; });
    DynArray<ApptId> replaced;
    for (const MovedInstance& moved : context.moved) {
        const auto [first, last] =
            std::equal_range(context.series.begin(), context.series.end(), moved.uid.view(), ByUid{});
        for (const SeriesOfFile* master = first; master != last; ++master) {
            Appointment* appt = ApptFindById(context.area, master->id);
            if (!appt) continue;
            const WideTime original = ExceptionInArea(OriginalStart(moved.originalStart, master->start), master->start,
                                                      context.zones.area, master->moved);
            if (!ArrayContains(appt->rule.exceptions, original)) AddException(*appt, original);
            // An instance shown apart that an event of the file replaces is shown by that event alone.
            for (const auto& [inSeries, apart] : master->apart) {
                if (inSeries == original) ArrayAppend(replaced, apart);
            }
            ApptMarkForExpansion(context.area, *appt);
        }
    }
    ApptRemoveMany(context.area, replaced);
}

// Other programs show no instance that an exception names, the first among them, whereas a series always shows its
// own start. So a series starts at its first instance that is left, with one instance fewer to come; a series that
// has none left is not imported. Where the days of its rule would follow a new start, the series is made again from
// the days of the file's rule that are left.
bool StartsWithException(const Appointment& appt) {
    return ArrayContains(appt.rule.exceptions, appt.span.start);
}

bool SameRepetitions(const RecurrenceRule& rule, const DateTimeSpan& first, const RecurrenceRule& later,
                     const DateTimeSpan& next) {
    constexpr int32_t kCompared = 60;
    for (int32_t number = 1; number <= kCompared; ++number) {
        const std::optional<DateTimeSpan> expected = SeriesFindRepetition(rule, first, number + 1);
        if (expected != SeriesFindRepetition(later, next, number)) return false;
        if (!expected) break;
    }
    return true;
}

enum class FirstInstance { Moved, Kept, NoneLeft };

FirstInstance StartAfterException(Appointment& appt) {
    RecurrenceRule& rule = appt.rule;
    const std::optional<DateTimeSpan> next = SeriesFindRepetition(rule, appt.span, 1);
    if (rule.count == 1 || !next) return FirstInstance::NoneLeft;
    RecurrenceRule later = rule;
    later.count = std::max(rule.count - 1, 0);
    if (!SameRepetitions(rule, appt.span, later, *next)) return FirstInstance::Kept;
    ArrayRemoveIf(rule.exceptions, [&](Timestamp exception) { return exception == appt.span.start; });
    rule.count = later.count;
    appt.span = *next;
    return FirstInstance::Moved;
}

// The days whose instances the series leaves out, on the area's clock.
DynArray<int32_t> DaysLeftOut(const Appointment& appt) {
    DynArray<int32_t> days;
    for (const Timestamp exception : appt.rule.exceptions) {
        const DateTime time = DateFromSeconds(exception);
        if (time.seconds == appt.span.startSeconds) ArrayAppend(days, DateToDayNumber(time.date));
    }
    std::ranges::sort(days);
    return days;
}

// From the day of the first instance that is left, with the exceptions that remain after it.
bool StartFromDaysLeft(Appointment& appt, const SeriesOfFile& series) {
    const std::optional<LaterStart> from =
        RuleFromLaterDay(series.parts, series.origin, DateToDayNumber(series.origin.start), DaysLeftOut(appt));
    if (!from) return false;
    const int64_t moved = int64_t{DateDaysBetween(appt.span.startDate, from->start)} * kSecondsPerDay;
    appt.span = SpanShifted(appt.span, moved);
    RecurrenceRule rule = from->rule;
    for (const Timestamp exception : appt.rule.exceptions) {
        if (exception > appt.span.start && !ArrayContains(rule.exceptions, exception)) {
            ArrayAppend(rule.exceptions, exception);
        }
    }
    std::ranges::sort(rule.exceptions);
    appt.rule = std::move(rule);
    return true;
}

void LeaveOutFirstInstances(ImportContext& context) {
    DynArray<ApptId> empty;
    for (const SeriesOfFile& series : context.series) {
        Appointment* appt = ApptFindById(context.area, series.id);
        FirstInstance outcome = FirstInstance::Moved;
        while (appt && outcome == FirstInstance::Moved && StartsWithException(*appt)) {
            outcome = StartAfterException(*appt);
        }
        if (outcome == FirstInstance::Kept && !StartFromDaysLeft(*appt, series)) outcome = FirstInstance::NoneLeft;
        if (outcome == FirstInstance::NoneLeft) ArrayAppend(empty, appt->id);
    }
    ApptRemoveMany(context.area, empty);
}

ResultCode ReadLines(ImportContext& context, LineReader reader) {
    while (!reader.rest.empty()) {
        const ContentLine line = ICalReadLine(reader);
        const ResultCode code = line.name == "BEGIN" ? ReadBegin(context, ComponentOf(line.value))
                                : line.name == "END" ? ReadEnd(context, ComponentOf(line.value))
                                                     : ReadProperty(context, line);
        if (code != ResultCode::Ok) return code;
    }
    return NestingCheckEndOfFile(context.nesting);
}

}  // namespace

ResultCode ICalImport(CalendarArea& area, int32_t calendarId, std::string_view utf8) {
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
    ImportContext context{area, calendarId, {TzZoneOf(area.timeZone)}};
    const ResultCode code = ReadLines(context, {utf8});
    if (code != ResultCode::Ok) {
        ApptRemoveMany(area, context.created);
    } else {
        LeaveOutMovedInstances(context);
        LeaveOutFirstInstances(context);
    }
    return code;
}

}  // namespace velto
