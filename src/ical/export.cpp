// The lines of an exported calendar and of its events.
#include "ical/export.h"

#include "core/version.h"
#include "ical/rule_entries.h"
#include "ical/text_value.h"
#include "ical/time_value.h"
#include "ical/zones/zone_names.h"
#include "model/area.h"
#include "platform/clock.h"

namespace velto {
namespace {

constexpr int32_t kHighestPriority = 1;
constexpr int32_t kLowestPriority = 9;

struct ExportContext {
    const TimeZone& zone;
    const bool inUtc;  // for single timed appointments; else they are written as they stand, with the zone's name
    const WideTime now = ClockUtcSeconds();
    ByteArray out{};
};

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

// A series is written in its zone's local time, as every other program keeps its hour on that clock; in UTC its
// hour would move with each change of the clocks.
void WriteTimes(ExportContext& context, const Appointment& appt) {
    const DateTimeSpan& span = appt.span;
    const WideTime start = WideTimeOf(span.startDate, span.startSeconds);
    const WideTime end = WideTimeOf(span.endDate, span.endSeconds);
    if (!context.inUtc || appt.rule.frequency != Frequency::None) {
        WriteLocalTime(context, "DTSTART", start);
        WriteLocalTime(context, "DTEND", end);
        return;
    }
    const WideTime utcStart = TzLocalToUtc(context.zone, start);
    WideTime utcEnd = TzLocalToUtc(context.zone, end);
    if (utcEnd < utcStart) utcEnd = utcStart + (end - start);  // it ends in the hour that the clocks skip
    WriteProperty(context.out, "DTSTART", ICalFormatUtc, utcStart);
    WriteProperty(context.out, "DTEND", ICalFormatUtc, utcEnd);
}

void WriteTexts(ByteArray& out, const Appointment& appt) {
    WriteProperty(out, "SUMMARY", ICalWriteText, appt.title.text);
    WriteProperty(out, "DESCRIPTION", ICalWriteText, appt.description.text);
    WriteProperty(out, "UID", ICalWriteText, appt.uid);
    if (!appt.location.empty()) WriteProperty(out, "LOCATION", ICalWriteText, appt.location);
    if (!appt.url.empty()) WriteProperty(out, "URL", ICalWriteUri, appt.url);
}

void ICalWriteExdates(ExportContext& context, const Appointment& appt) {
    for (const Timestamp exception : appt.rule.exceptions) {
        if (appt.allDay) {
            WriteProperty(context.out, "EXDATE;VALUE=DATE", ICalFormatDate, exception);
        } else {
            WriteLocalTime(context, "EXDATE", exception);
        }
    }
}

void WriteSeries(ExportContext& context, const Appointment& appt) {
    BytesAppendChars(context.out, "RRULE:");
    RRuleWrite(context.out, RuleToParts(appt.rule, appt.span.startDate), context.zone, appt.allDay);
    EndLine(context.out);
    ICalWriteExdates(context, appt);
}

void ICalWriteEvent(ExportContext& context, const Appointment& appt) {
    ByteArray& out = context.out;
    ICalWriteLine(out, "BEGIN:VEVENT");
    WriteProperty(out, "DTSTAMP", ICalFormatUtc, context.now);
    if (appt.allDay) {
        WriteDays(out, appt.span);
    } else {
        WriteTimes(context, appt);
    }
    WriteTexts(out, appt);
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
    ExportContext context{TzZoneOf(area.timeZone), area.options.exportUtc};
    WriteHeader(context.out);
    for (const Appointment* appt : area.appointments.all) {
        if (appt->masterId == ApptId::None && appt->calendarId == calendarId) ICalWriteEvent(context, *appt);
    }
    ICalWriteLine(context.out, "END:VCALENDAR");
    return std::move(context.out);
}

}  // namespace velto
