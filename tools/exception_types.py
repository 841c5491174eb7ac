#!/usr/bin/env python3
"""Writes an iCalendar file of series whose exceptions are of another value type or zone than their start.

    tools/exception_types.py > tests/ical/samples/exception_types.ics

Each series is daily, four instances from 7 January 2024: it starts on a date, at a time without a zone (at 09:00
and at midnight), in UTC, or in a zone, some of them late or early enough that Berlin, the zone of the tests, puts
the start on another day. Each leaves out its first and its third instance by EXDATE in one form: a date; a time
without a zone at the start's hour, at midnight or at 17:00; in UTC at the start's hour or at its instant; in Tokyo at
midnight or at the instant; in the start's own zone at midnight. Other series have an instance moved by an event of
its own, whose RECURRENCE-ID names the first or the third instance in one of these forms, where other programs agree
on what it names.
tools/ical_occurrences.py then lists what other programs see in the file.
"""

import datetime as dt
from zoneinfo import ZoneInfo

AREA = ZoneInfo("Europe/Berlin")
UTC = ZoneInfo("UTC")
TOKYO = ZoneInfo("Asia/Tokyo")
FIRST, THIRD = dt.date(2024, 1, 7), dt.date(2024, 1, 9)

# A name, the zone of the start (None for a date or a time without a zone), and its time of day (None for a date).
STARTS = [
    ("date", None, None),
    ("wall", None, dt.time(9)),
    ("wall-midnight", None, dt.time(0)),
    ("utc", UTC, dt.time(9)),
    ("utc-late", UTC, dt.time(23, 30)),
    ("new-york", ZoneInfo("America/New_York"), dt.time(9)),
    ("new-york-midnight", ZoneInfo("America/New_York"), dt.time(0)),
    ("new-york-late", ZoneInfo("America/New_York"), dt.time(18, 30)),
    ("tokyo-early", TOKYO, dt.time(7)),
    ("berlin-midnight", AREA, dt.time(0)),
]


def digits(day, time=None):
    return day.strftime("%Y%m%d") + ("" if time is None else time.strftime("T%H%M%S"))


def property_of(name, zone, time):
    """The line of a start, or its parameters and value, in the form that a zone and a time of day call for."""
    if time is None:
        return f"{name};VALUE=DATE:"
    if zone is None:
        return f"{name}:"
    if zone is UTC:
        return f"{name}:"
    return f"{name};TZID={zone.key}:"


def instant(day, zone, time):
    """The instant of an instance; a date or a time without a zone lies in the area's zone."""
    return dt.datetime.combine(day, time or dt.time(0), tzinfo=zone or AREA)


def forms(zone, time):
    """Each form of an exception: a name, the property's start and how it writes one day."""
    hour = time or dt.time(0)
    return [
        ("date", "VALUE=DATE:", lambda day: digits(day)),
        ("wall", ":", lambda day: digits(day, hour)),
        ("wall-midnight", ":", lambda day: digits(day, dt.time(0))),
        ("wall-17", ":", lambda day: digits(day, dt.time(17))),
        ("utc-hour", ":", lambda day: digits(day, hour) + "Z"),
        ("utc-instant", ":", lambda day: instant(day, zone, time).astimezone(UTC).strftime("%Y%m%dT%H%M%SZ")),
        ("tokyo-midnight", "TZID=Asia/Tokyo:", lambda day: digits(day, dt.time(0))),
        ("tokyo-instant", "TZID=Asia/Tokyo:", lambda day: instant(day, zone, time).astimezone(TOKYO).strftime(
            "%Y%m%dT%H%M%S")),
        ("own-midnight", f"TZID={(zone or AREA).key}:", lambda day: digits(day, dt.time(0))),
    ]


def series(uid, zone, time, extra=""):
    start = property_of("DTSTART", zone, time) + digits(FIRST, time) + ("Z" if zone is UTC else "")
    length = "P1D" if time is None else "PT1H"
    return (f"BEGIN:VEVENT\nUID:{uid}\nDTSTAMP:20250301T120000Z\n{start}\nDURATION:{length}\n"
            f"RRULE:FREQ=DAILY;COUNT=4\nSUMMARY:{uid}\n{extra}END:VEVENT\n")


def line(name, parameters, value):
    """Parameters end with the colon, which is all of them when there are none."""
    return name + ("" if parameters == ":" else ";") + parameters + value + "\n"


def moved(uid, recurrence_id):
    return (f"BEGIN:VEVENT\nUID:{uid}\nDTSTAMP:20250301T120000Z\n{recurrence_id}"
            f"DTSTART:20240120T120000Z\nDURATION:PT1H\nSUMMARY:{uid} moved\nEND:VEVENT\n")


# Where other programs agree on the instance that a RECURRENCE-ID names: one of the other value type names the
# instance on its day, and one of the same type names its instant, or beside a time without a zone, the time it
# writes. recurring_ical_events finds the instance by the day that the RECURRENCE-ID writes, so that day must be the
# instance's own in the start's zone.
def names_instance(form, zone, time, day, written):
    if not written.startswith(digits(day)):
        return False
    if time is None or form == "date":
        return True
    if zone is None:
        return form in ("wall", "utc-hour")
    return form in ("wall", "utc-instant", "tokyo-instant") or (form == "own-midnight" and time == dt.time(0))


def main():
    events = []
    for name, zone, time in STARTS:
        for form, parameters, write in forms(zone, time):
            exceptions = ",".join(write(day) for day in (FIRST, THIRD))
            events.append(series(f"{name}-exdate-{form}@example.com", zone, time, line("EXDATE", parameters, exceptions)))
            uid = f"{name}-moved-{form}@example.com"
            instances = [moved(uid, line("RECURRENCE-ID", parameters, write(day))) for day in (FIRST, THIRD)
                         if names_instance(form, zone, time, day, write(day))]
            if instances:
                events.append(series(uid, zone, time) + "".join(instances))
    text = "BEGIN:VCALENDAR\nPRODID:-//Example//Exceptions of each type//EN\nVERSION:2.0\n" + "".join(events)
    print((text + "END:VCALENDAR\n").replace("\n", "\r\n"), end="")


if __name__ == "__main__":
    main()
