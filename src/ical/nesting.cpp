// The rules by which components nest.
#include "ical/nesting.h"

#include <utility>

namespace velto {
namespace {

// Checks the order of a file's BEGIN and END lines and where some properties stand, with one flag
// for each kind of open component in a Nesting that the caller keeps. ComponentOf turns a line's
// value into a Component, by which NestingBegin and NestingEnd set and clear the flags. The
// property and end-of-file checks only read them. The flags hold no depth, so one END closes a
// component however often it was begun.
constexpr std::pair<std::string_view, Component> kComponents[] = {
    {"VEVENT", Component::Event},        {"VALARM", Component::Alarm},       {"VCALENDAR", Component::Calendar},
    {"VTODO", Component::Todo},          {"VTIMEZONE", Component::TimeZone}, {"STANDARD", Component::Observance},
    {"DAYLIGHT", Component::Observance},
};

ResultCode Require(bool condition, ResultCode failure) {
    return condition ? ResultCode::Ok : failure;
}

ResultCode Open(bool& isOpen, ResultCode whenOpenAlready = ResultCode::Ok) {
    // The flag is set even when this fails; with the default code, a repeated BEGIN passes
    // unnoticed.
    return Require(!std::exchange(isOpen, true), whenOpenAlready);
}

ResultCode Close(bool& isOpen, ResultCode whenNotOpen = ResultCode::Ok) {
    return Require(std::exchange(isOpen, false), whenNotOpen);
}

// An alarm or to-do that was left open must not swallow the events after it.
ResultCode OpenEvent(Nesting& nesting) {
    if (nesting.inEvent) return ResultCode::ICalNestedEvent;
    // Assigning the whole struct also clears the time zone and observance flags.
    nesting = {.inCalendar = true, .inEvent = true};
    return ResultCode::Ok;
}

}  // namespace

Component ComponentOf(std::string_view value) {
    for (const auto& [name, component] : kComponents) {
        // Only the start has to match, in upper case. No name in the table begins another, so
        // their order does not matter.
        if (value.starts_with(name)) return component;
    }
    return Component::Other;
}

ResultCode NestingBegin(Nesting& nesting, Component component) {
    switch (component) {
        case Component::Calendar:
            return Open(nesting.inCalendar, ResultCode::ICalNestedCalendar);
        case Component::Event:
            return nesting.inCalendar ? OpenEvent(nesting) : ResultCode::ICalOutsideCalendar;
        case Component::Alarm:
            return Open(nesting.inAlarm, ResultCode::ICalNestedBlock);
        case Component::Todo:
            return Open(nesting.inTodo, ResultCode::ICalNestedBlock);
        case Component::TimeZone:
            return nesting.inCalendar ? Open(nesting.inTimeZone) : ResultCode::ICalOutsideCalendar;
        case Component::Observance:
            return nesting.inTimeZone ? Open(nesting.inObservance) : ResultCode::ICalOutsideTimeZone;
        default:
            return ResultCode::Ok;
    }
}

ResultCode NestingEnd(Nesting& nesting, Component component) {
    switch (component) {
        case Component::Calendar:
            // Refusing to close around an open event keeps the rule that inEvent implies
            // inCalendar.
            if (nesting.inEvent) return ResultCode::ICalEventNotEnded;
            return Close(nesting.inCalendar, ResultCode::ICalOutsideCalendar);
        case Component::Event:
            if (!nesting.inCalendar) return ResultCode::ICalOutsideCalendar;
            return Close(nesting.inEvent, ResultCode::ICalOutsideEvent);
        case Component::Alarm:
            // An END without an open alarm or to-do passes, since OpenEvent may have cleared the
            // flag: after BEGIN:VTODO, BEGIN:VEVENT, a late END:VTODO finds inTodo false and gives
            // Ok.
            return Close(nesting.inAlarm);
        case Component::Todo:
            return Close(nesting.inTodo);
        case Component::TimeZone:
            if (!nesting.inCalendar) return ResultCode::ICalOutsideCalendar;
            return Close(nesting.inTimeZone, ResultCode::ICalOutsideTimeZone);
        case Component::Observance:
            return nesting.inTimeZone ? Close(nesting.inObservance) : ResultCode::ICalOutsideTimeZone;
        default:
            return ResultCode::Ok;
    }
}

ResultCode NestingCheckProperty(const Nesting& nesting, std::string_view name) {
    if (name == "PRODID" || name == "VERSION" || name == "EXDATE") {
        return Require(nesting.inCalendar, ResultCode::ICalOutsideCalendar);
    }
    if (name == "LOCATION" || name == "URL") {
        // To-dos and alarms may have these too, so a LOCATION in a to-do outside any event passes.
        return Require(nesting.inEvent || NestingIsSkipping(nesting), ResultCode::ICalOutsideEvent);
    }
    if (name == "TZID") return Require(nesting.inTimeZone, ResultCode::ICalOutsideTimeZone);
    if (name == "TZOFFSETFROM" || name == "TZOFFSETTO" || name == "TZNAME") {
        return Require(nesting.inObservance, ResultCode::ICalOutsideObservance);
    }
    return ResultCode::Ok;
}

ResultCode NestingCheckEndOfFile(const Nesting& nesting) {
    // Tested first because an open event means an open calendar, whose code would hide the nearer
    // cause. Other components left open are not reported.
    if (nesting.inEvent) return ResultCode::ICalEventNotEnded;
    return Require(!nesting.inCalendar, ResultCode::ICalCalendarNotEnded);
}

bool NestingIsSkipping(const Nesting& nesting) {
    return nesting.inAlarm || nesting.inTodo || nesting.inTimeZone;
}

}  // namespace velto
