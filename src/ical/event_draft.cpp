// Reading the properties of an event.
#include "ical/event_draft.h"

#include <charconv>

#include "ical/export.h"
#include "ical/text_value.h"

namespace velto {
namespace {

// Fills an EventDraft from content lines, one property a call. EventReadProperty picks the reader
// by name; times pass through ZoneOfLine for their zone and ReadTime for their value and kind,
// while plain texts go by this table. ImportZones is shared between calls: it holds the area's
// zone and the last TZID looked up. Most readers hand a failure back as a result code, but an
// unreadable RECURRENCE-ID or list of written entries is dropped and the event goes on.
constexpr std::pair<std::string_view, UString EventDraft::*> kTextProperties[] = {
    {"SUMMARY", &EventDraft::title}, {"DESCRIPTION", &EventDraft::description},
    {"UID", &EventDraft::uid},       {"LOCATION", &EventDraft::location},
    {"URL", &EventDraft::url},       {"METHOD", &EventDraft::method},
    {"DTSTAMP", &EventDraft::stamp},
};

// Nothing for a zone that we do not know.
std::optional<TimeZone> ZoneOfLine(const ContentLine& line, ImportZones& zones) {
    const std::string_view id = ICalFindParameter(line, "TZID");
    if (id.empty()) return zones.area;
    // Neighbouring lines often name the same zone, so it is parsed once for a run of them. An
    // unknown zone is remembered as well.
    if (id != zones.lastId) {
        zones.lastId = id;
        zones.last = ICalParseZone(id);
    }
    return zones.last;
}

ResultCode ReadTime(std::string_view text, const ContentLine& line, const std::optional<TimeZone>& zone,
                    const TimeZone& areaZone, ZonedTime& time) {
    const ResultCode code = ICalParseDateTime(text, areaZone, zone, time);
    // Blanks and a carriage return after the value must not hide the Z. For a text of nothing
    // else, the search gives npos, and adding 1 wraps to a length of 0.
    const bool inUtc = text.substr(0, text.find_last_not_of(" \t\r") + 1).ends_with('Z');
    const bool hasZone = inUtc || !ICalFindParameter(line, "TZID").empty();
    // A plain date stays a Date even when the line has a TZID. A time with neither Z nor TZID is
    // WallTime, although the area's zone was passed to the parser.
    time.kind = ICalIsDate(text) ? TimeKind::Date : hasZone ? TimeKind::Zoned : TimeKind::WallTime;
    return code;
}

ResultCode ICalParseDateTimeProperty(const ContentLine& line, ImportZones& zones, std::optional<ZonedTime>& time) {
    // The optional holds a time from here on, even when the parse fails; a caller that goes on
    // after a failure must reset it.
    return ReadTime(line.value, line, ZoneOfLine(line, zones), zones.area, time.emplace());
}

ResultCode ICalParseExdate(const ContentLine& line, ImportZones& zones, DynArray<ZonedTime>& exceptions) {
    const std::optional<TimeZone> zone = ZoneOfLine(line, zones);
    std::string_view values = line.value;
    // Runs at least once, so an empty value reaches the parser instead of passing as an empty
    // list.
    do {
        ZonedTime exception;
        const ResultCode code = ReadTime(ICalTakeItem(values, ','), line, zone, zones.area, exception);
        // Exceptions read before the bad one stay in the list.
        if (code != ResultCode::Ok) return code;
        ArrayAppend(exceptions, exception);
    } while (!values.empty());
    return ResultCode::Ok;
}

// A RANGE beyond the one instance is not followed: the instances after it keep the series' times. Files that were
// read before this property was known must still be read, so one that we cannot read leaves the series whole.
ResultCode ReadRecurrenceId(const ContentLine& line, ImportZones& zones, EventDraft& event) {
    event.replacesInstance = true;
    // The reset removes the time that the failed parse left behind. replacesInstance stays set, so
    // the event is still marked as a replacement.
    if (ICalParseDateTimeProperty(line, zones, event.recurrenceId) != ResultCode::Ok) event.recurrenceId.reset();
    return ResultCode::Ok;
}

ResultCode ReadDuration(std::string_view value, EventDraft& event) {
    event.duration = ICalParseDuration(value);
    return event.duration > 0 ? ResultCode::Ok : ResultCode::ICalZeroDuration;
}

ResultCode ReadSequence(std::string_view value, EventDraft& event) {
    const int64_t sequence = ICalTakeNumber(value);
    // Refused rather than saturated, unlike PRIORITY.
    if (!std::in_range<int32_t>(sequence)) return ResultCode::ICalBadSequence;
    event.sequence = static_cast<int32_t>(sequence);
    return ResultCode::Ok;
}

// Whole numbers separated by commas. A list that holds anything else is none, and the series is read from its RRULE.
void ReadWrittenEntries(std::string_view value, DynArray<int32_t>& entries) {
    // A later line replaces the entries of an earlier one instead of adding to them.
    ArrayClear(entries);
    while (!value.empty()) {
        const std::string_view item = ICalTakeItem(value, ',');
        const char* const end = item.data() + item.size();
        int32_t entry = 0;
        const auto [stop, error] = std::from_chars(item.data(), end, entry);
        // The number must fill its item: 12x stops early, a leading blank is an error, and 1,,2
        // has an empty item. Each discards the entries already read. A comma at the very end does
        // no harm, since nothing is left to read after it.
        if (item.empty() || error != std::errc{} || stop != end) return ArrayClear(entries);
        ArrayAppend(entries, entry);
    }
}

}  // namespace

ResultCode EventReadProperty(EventDraft& event, const ContentLine& line, ImportZones& zones) {
    // A copy of the views, so cutting the value below leaves the caller's line whole.
    auto [name, parameters, value] = line;
    if (name == "DTSTART") {
        event.startsOnDay = ICalIsDate(value);
        return ICalParseDateTimeProperty(line, zones, event.start);
    }
    if (name == "DTEND") return ICalParseDateTimeProperty(line, zones, event.end);
    if (name == "RECURRENCE-ID") return ReadRecurrenceId(line, zones, event);
    if (name == "DURATION") return ReadDuration(value, event);
    // The rule gets the area's zone and not one from the line.
    if (name == "RRULE") return RRuleParse(value, zones.area, event.rule);
    if (name == "EXDATE") return ICalParseExdate(line, zones, event.exceptions);
    if (name == kICalEntriesProperty) ReadWrittenEntries(value, event.writtenEntries);
    if (name == "SEQUENCE") return ReadSequence(value, event);
    // The last STATUS counts: any other value takes a cancellation back.
    if (name == "STATUS") event.cancelled = value == "CANCELLED";
    if (name == "PRIORITY") event.priority = Saturate<int32_t>(ICalTakeNumber(value));
    for (const auto& [textName, text] : kTextProperties) {
        if (name == textName) event.*text = ICalUnescapeText(value);
    }
    // A name that matches nothing ends here too, so unknown properties are passed over without an
    // error.
    return ResultCode::Ok;
}

}  // namespace velto
