// The lines of an exported calendar and of its events.
#include "ical/export.h"

#include "core/numbers.h"
#include "core/version.h"
#include "ical/rule_entries.h"
#include "ical/text_value.h"
#include "ical/time_value.h"
#include "ical/zones/zone_names.h"
#include "model/area.h"
#include "model/series.h"
#include "platform/clock.h"

namespace velto {
namespace {

constexpr int32_t kHighestPriority = 1;
constexpr int32_t kLowestPriority = 9;

struct ExportContext {
    const TimeZone& zone;
    const bool inUtc;  // for single timed appointments; else they are written in the zone's time, with its name
    const WideTime now = ClockUtcSeconds();
    ByteArray out{};
};

// In the order of their hashes first, which are quicker to compare than the texts.
struct UidOwner {
    size_t hash;
    TextView uid;
    bool single;  // a series comes first
    int32_t place;

    auto operator<=>(const UidOwner&) const = default;
};

bool HasOwner(const DynArray<UidOwner>& owners, TextView uid) {
    const auto key = [](const UidOwner& owner) { return std::pair(owner.hash, owner.uid); };
    return std::ranges::binary_search(owners, std::pair(std::hash<TextView>{}(uid), uid), {}, key);
}

// Other programs keep only one of the events that have an empty UID, as of any that share one. So an appointment
// without a UID has one in the file made of its key, which is unique among those written and which the same calendar
// written again repeats. Should another appointment have that UID too, one of the two is renamed as below.
UString UidOfKey(int32_t key) {
    UString uid(u"KEY");
    UStringAppendInt(uid, key);
    UStringAppendCStr(uid, "@" VELTO_UID_DOMAIN);
    return uid;
}

// Other programs take the events of one UID for one item: a series, and the instances that name their original start
// in RECURRENCE-ID. Of the others, they keep only one. Instances moved by another program share their series' UID, as
// may appointments imported twice, so each one after the first, and each one beside a series, has a UID of its own in
// the file: the shared one followed by -2, -3 and so on, which the same calendar written again repeats. The
// appointments keep theirs.
UStringList FileUidsOf(const DynArray<const Appointment*>& written) {
    UStringList uids;
    for (const Appointment* appt : written) ArrayAppend(uids, appt->uid.empty() ? UidOfKey(appt->key) : appt->uid);
    DynArray<UidOwner> owners;
    for (int32_t place = 0; place < written.count; ++place) {
        const TextView uid = uids[place].view();
        ArrayAppend(owners,
                    {std::hash<TextView>{}(uid), uid, written[place]->rule.frequency == Frequency::None, place});
    }
    std::ranges::sort(owners);
    DynArray<std::pair<int32_t, UString>> renamed;
    for (int32_t first = 0, next = 0; first < owners.count; first = next) {
        int32_t suffix = 2;
        for (next = first + 1; next < owners.count && owners[next].uid == owners[first].uid; ++next) {
            UString uid;
            do {
                uid = owners[first].uid;
                UStringAppendChar(uid, u'-');
                UStringAppendInt(uid, suffix++);
            } while (HasOwner(owners, uid));
            ArrayAppend(renamed, {owners[next].place, std::move(uid)});
        }
    }
    for (auto& [place, uid] : renamed) uids[place] = std::move(uid);
    return uids;
}

void EndLine(ByteArray& out) {
    BytesAppendChars(out, "\r\n");
}

void ICalWriteLine(ByteArray& out, std::string_view line) {
    BytesAppendChars(out, line);
    EndLine(out);
}

template <class Value>
void WriteProperty(ByteArray& out, std::string_view name, void (*writeValue)(ByteArray&, Value),
                   std::type_identity_t<Value> value) {
    BytesAppendChars(out, name);
    ArrayAppend(out, ':');
    writeValue(out, value);
    EndLine(out);
}

void WriteLocalTime(ExportContext& context, std::string_view name, WideTime time) {
    BytesAppendChars(context.out, name);
    BytesAppendChars(context.out, ";TZID=");
    BytesAppendText(context.out, context.zone.name);
    WriteProperty(context.out, "", ICalFormatDateTime, time);
}

void WriteDays(ByteArray& out, const DateTimeSpan& span) {
    WriteProperty(out, "DTSTART;VALUE=DATE", ICalFormatDate, WideTimeOf(span.startDate));
    BytesAppendChars(out, "DURATION:P");
    ICalWriteNumber(out, std::max(DateDaysBetween(span.startDate, span.endDate), 0) + 1);
    ICalWriteLine(out, "D");
}

// Other programs read a time in the hour that the clocks skip as the instant at which their clocks show it later, as
// Velto reads their files, whereas an end after that hour stands as it is and would come before the start. So an
// appointment that starts in that hour is written at the time that they show, and keeps its length. One that ends when
// it starts has no end in the file, since other programs take an end that is not after the start for a fault.
void WriteSingleTimes(ExportContext& context, const DateTimeSpan& span) {
    const WideTime stored = WideTimeOf(span.startDate, span.startSeconds);
    const WideTime start = TzLocalTimeAsRead(context.zone, stored);
    const WideTime end = start + (WideTimeOf(span.endDate, span.endSeconds) - stored);
    const bool hasLength = end != start;
    if (context.inUtc) {
        WriteProperty(context.out, "DTSTART", ICalFormatUtc, TzLocalToUtcAsRead(context.zone, start));
        if (hasLength) WriteProperty(context.out, "DTEND", ICalFormatUtc, TzLocalToUtcAsRead(context.zone, end));
    } else {
        WriteLocalTime(context, "DTSTART", start);
        if (hasLength) WriteLocalTime(context, "DTEND", end);
    }
}

// A series is written in its zone's local time, as every other program keeps its hour on that clock; in UTC its hour
// would move with each change of the clocks. Its start is the time of day of every instance, so it stays as it is even
// where the clocks skip it on the first day. There an end would come before the start as other programs read them,
// so the series' length is written as a duration in seconds instead, which they add to the instant of each start.
void WriteSeriesTimes(ExportContext& context, const DateTimeSpan& span) {
    const WideTime start = WideTimeOf(span.startDate, span.startSeconds);
    const WideTime end = WideTimeOf(span.endDate, span.endSeconds);
    WriteLocalTime(context, "DTSTART", start);
    if (end == start) return;
    if (end < start || TzLocalTimeAsRead(context.zone, start) == start) {
        WriteLocalTime(context, "DTEND", end);
        return;
    }
    BytesAppendChars(context.out, "DURATION:PT");
    ICalWriteNumber(context.out, end - start);
    ICalWriteLine(context.out, "S");
}

void WriteTexts(ByteArray& out, const Appointment& appt, TextView uid) {
    WriteProperty(out, "SUMMARY", ICalWriteText, appt.title.text);
    WriteProperty(out, "DESCRIPTION", ICalWriteText, appt.description.text);
    WriteProperty(out, "UID", ICalWriteText, uid);
    if (!appt.location.empty()) WriteProperty(out, "LOCATION", ICalWriteText, appt.location);
    if (!appt.url.empty()) WriteProperty(out, "URL", ICalWriteUri, appt.url);
}

// A series of days is written with dates, and so are its exceptions at midnight, which are its instances. Any other
// exception names no instance here; written as a date it would name one, so it keeps its time of day.
void ICalWriteExdates(ExportContext& context, const RecurrenceRule& rule, bool allDay) {
    for (const Timestamp exception : rule.exceptions) {
        if (allDay && WideTimeSplit(exception).seconds == 0) {
            WriteProperty(context.out, "EXDATE;VALUE=DATE", ICalFormatDate, exception);
        } else {
            WriteLocalTime(context, "EXDATE", exception);
        }
    }
}

// ---- A start that the rule does not give ----

bool NamesDay(const YearlyEntry& entry, CalDate date) {
    const int32_t fromStart = DateDayOfYear(date);
    const int32_t fromEnd = (DateIsLeapYear(date.year) ? 366 : 365) - fromStart + 1;
    return entry.dayOfYear == (entry.fromEnd ? fromEnd : fromStart);
}

DynArray<Timestamp> StartsOfRepetitions(RecurrenceRule rule, const DateTimeSpan& first) {
    rule.exceptions = {};
    const DateTimeSpan range = SpanFromTimes(std::max<Timestamp>(first.start, 1), kLastTimestamp);
    DynArray<Timestamp> starts;
    for (const Repetition& repetition : SeriesListRepetitions(rule, first, range, INT32_MAX)) {
        ArrayAppend(starts, repetition.span.start);
    }
    return starts;
}

// Our series shows its start and then the days of its rule after it, whereas other programs read a start that the
// rule does not give each their own way: some leave it out, others add it to the rule's instances, so that the same
// COUNT shows one instance fewer or one more. A yearly series of days of the year is written with its start's day as
// one more day; each later day that this gives and the series has not is an exception, which COUNT counts too. Read
// back, the series has the same days, and written again it gives the same file.
RecurrenceRule RuleGivingItsStart(const RecurrenceRule& rule, const DateTimeSpan& first) {
    if (rule.frequency != Frequency::Yearly || rule.entries.empty() || !DateIsSet(first.startDate)) return rule;
    for (const int32_t packed : rule.entries) {
        const YearlyEntry entry = YearlyEntryUnpack(packed);
        if (!YearlyEntryIsDayOfYear(entry) || NamesDay(entry, first.startDate)) return rule;
    }
    RecurrenceRule written = rule;
    ArrayAppend(written.entries, YearlyEntryPack({false, DateDayOfYear(first.startDate)}));
    written.count = 0;
    const DynArray<Timestamp> ofSeries = StartsOfRepetitions(rule, first);
    const DynArray<Timestamp> ofWritten = StartsOfRepetitions(written, first);
    // A series that reaches its COUNT ends on its last day; one that would reach it after 2106 does not.
    const bool endsByCount = rule.count > 0 && ofSeries.count == rule.count - 1;
    int32_t added = 0;
    for (const Timestamp start : ofWritten) {
        if (endsByCount && (ofSeries.empty() || start > ofSeries[ofSeries.count - 1])) break;
        if (std::ranges::binary_search(ofSeries, start)) continue;
        if (!ArrayContains(written.exceptions, start)) ArrayAppend(written.exceptions, start);
        ++added;
    }
    // A COUNT that the series never reaches may stay out of reach at its largest.
    written.count = rule.count > 0 ? Saturate<int32_t>(int64_t{rule.count} + added) : rule.count;
    return written;
}

void WriteEntries(ByteArray& out, const DynArray<int32_t>& entries) {
    BytesAppendChars(out, kICalEntriesProperty);
    ArrayAppend(out, ':');
    for (int32_t index = 0; index < entries.count; ++index) {
        if (index > 0) ArrayAppend(out, ',');
        ICalWriteNumber(out, entries[index]);
    }
    EndLine(out);
}

void WriteSeries(ExportContext& context, const Appointment& appt) {
    const RecurrenceRule written = RuleGivingItsStart(appt.rule, appt.span);
    BytesAppendChars(context.out, "RRULE:");
    RRuleWrite(context.out, RuleToParts(written, appt.span.startDate), context.zone, appt.allDay);
    EndLine(context.out);
    if (!ListsHoldEntries(written, appt.span.startDate)) WriteEntries(context.out, written.entries);
    ICalWriteExdates(context, written, appt.allDay);
}

void ICalWriteEvent(ExportContext& context, const Appointment& appt, TextView uid) {
    ByteArray& out = context.out;
    ICalWriteLine(out, "BEGIN:VEVENT");
    WriteProperty(out, "DTSTAMP", ICalFormatUtc, context.now);
    if (appt.allDay) {
        WriteDays(out, appt.span);
    } else if (appt.rule.frequency == Frequency::None) {
        WriteSingleTimes(context, appt.span);
    } else {
        WriteSeriesTimes(context, appt.span);
    }
    WriteTexts(out, appt, uid);
    if (appt.rule.frequency != Frequency::None) WriteSeries(context, appt);
    WriteProperty(out, "SEQUENCE", ICalWriteNumber, appt.sequence);
    WriteProperty(out, "METHOD", ICalWriteText, appt.method.empty() ? u"PUBLISH" : appt.method.view());
    if (InRange(appt.priority, kHighestPriority, kLowestPriority)) {
        WriteProperty(out, "PRIORITY", ICalWriteNumber, appt.priority);
    }
    ICalWriteLine(out, "END:VEVENT");
}

void WriteHeader(ByteArray& out) {
    ICalWriteLine(out, "BEGIN:VCALENDAR");
    BytesAppendChars(out, "PRODID:-//");
    ICalWriteText(out, u"" VELTO_VENDOR);
    BytesAppendChars(out, kICalProductName);
    BytesAppendText(out, kVersionText);
    ICalWriteLine(out, "//EN");
    ICalWriteLine(out, "CALSCALE:GREGORIAN");
    ICalWriteLine(out, "VERSION:2.0");
}

}  // namespace

ByteArray ICalExport(const CalendarArea& area, int32_t calendarId) {
    const TimeZone zone = TzZoneOf(area.timeZone);
    ExportContext context{zone, area.options.exportUtc};
    WriteHeader(context.out);
    DynArray<const Appointment*> written;
    for (const Appointment* appt : area.appointments.all()) {
        if (appt->masterId == ApptId::None && appt->calendarId == calendarId) ArrayAppend(written, appt);
    }
    const UStringList uids = FileUidsOf(written);
    for (int32_t place = 0; place < written.count; ++place) {
        ICalWriteEvent(context, *written[place], uids[place].view());
    }
    ICalWriteLine(context.out, "END:VCALENDAR");
    return std::move(context.out);
}

}  // namespace velto
