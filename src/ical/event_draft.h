// An event while its lines are read.
#pragma once

#include "ical/content_line.h"
#include "ical/rule_value.h"
#include "ical/time_value.h"

namespace velto {

struct EventDraft {
    std::optional<ZonedTime> start;
    bool startsOnDay = false;  // the start is a date without a time of day
    std::optional<ZonedTime> end;
    std::optional<ZonedTime> recurrenceId;  // the original start of an instance of a series that was moved
    bool replacesInstance = false;          // has a RECURRENCE-ID, even one that we cannot read
    bool cancelled = false;                 // STATUS:CANCELLED
    int64_t duration = 0;                   // seconds; wins over the end
    UString title;
    UString description;
    UString location;
    UString url;
    UString uid;
    UString method;
    UString stamp;
    int32_t priority = 0;
    std::optional<int32_t> sequence;
    RuleParts rule;
    DynArray<int32_t> writtenEntries;  // of our own files, beside the RRULE
    DynArray<ZonedTime> exceptions;
};

// The zones of one import. A file names the same zone again and again, so the last one is remembered.
struct ImportZones {
    const TimeZone area;
    std::string lastId{};
    std::optional<TimeZone> last{};
};

// Ignores a property that an appointment has no place for.
ResultCode EventReadProperty(EventDraft& event, const ContentLine& line, ImportZones& zones);

}  // namespace velto
