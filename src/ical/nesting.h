// Which components of an iCalendar file are open, and which lines may stand there.
#pragma once

#include "core/result_code.h"
#include "ical/content_line.h"

namespace velto {

enum class Component { Other, Calendar, Event, Alarm, Todo, TimeZone, Observance };

struct Nesting {
    bool inCalendar = false;
    bool inEvent = false;
    bool inAlarm = false;
    bool inTodo = false;
    bool inTimeZone = false;
    bool inObservance = false;  // STANDARD or DAYLIGHT
};

// By the value of a BEGIN or END line.
Component ComponentOf(std::string_view value);

ResultCode NestingBegin(Nesting& nesting, Component component);
ResultCode NestingEnd(Nesting& nesting, Component component);
ResultCode NestingCheckProperty(const Nesting& nesting, std::string_view name);
ResultCode NestingCheckEndOfFile(const Nesting& nesting);

// Within an alarm, a to-do or a time zone, none of which is imported.
bool NestingIsSkipping(const Nesting& nesting);

}  // namespace velto
