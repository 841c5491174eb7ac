#!/usr/bin/env python3
"""Writes, beside each iCalendar sample of the tests, the appointments that other programs see in it.

    tools/ical_occurrences.py [--check]

For tests/ical/samples/NAME.ics it writes NAME.expected: one line for each appointment and for each instance of a
series, its start and end in the time of the area that the test imports it into, in order; its first line names that
zone. Python's icalendar reads the file, dateutil expands the series and zoneinfo converts the times, so the lists
come from code that we did not write; where a sample moves or cancels instances, recurring_ical_events, which follows
RECURRENCE-ID and EXDATE in its own way, must list the same starts. The tests import each sample and compare what
Velto makes of it with these lines. With --check nothing is written: the script fails when a list is out of date. It
needs python3-icalendar, python3-dateutil and python3-recurring-ical-events.

Instances are listed while they start before 2035. A series keeps its time of day on the area's clock, so the area
is in Berlin unless a sample has a series from a zone whose clocks change on other days; where such a series is the
point of a sample, only the day of each start is listed. The instance that an event with RECURRENCE-ID replaces is left
out of its series; a RANGE parameter is taken, as Velto takes it, to mean that one instance alone. Such an event with
STATUS:CANCELLED is not shown at all: it only leaves its instance out.

Other programs take two events with the same UID and the same RECURRENCE-ID, or both without one, for one item, and
keep only one of them; a sample that has such a pair is refused.
"""

import datetime as dt
import re
import sys
from pathlib import Path
from zoneinfo import ZoneInfo

import icalendar
import icalendar.prop
import recurring_ical_events
from dateutil import rrule

SAMPLES = Path(__file__).resolve().parent.parent / "tests/ical/samples"
AREA_ZONES = {
    "outlook.ics": "America/New_York",
    "apple_until.ics": "Asia/Kolkata",
    "clock_changes.ics": "America/New_York",
}
# Velto's files of the times around each change of the clocks, read in the zone that they were written in.
CLOCKS = {"new_york": "America/New_York", "berlin": "Europe/Berlin", "lord_howe": "Australia/Lord_Howe"}
for place, name in CLOCKS.items():
    AREA_ZONES.update({f"velto_clocks_{place}.ics": name, f"velto_clocks_{place}_utc.ics": name})
# Series from a zone whose clocks change on other days than the area's, where only the days are compared.
DAYS_ONLY = {"google_until.ics", "apple_until.ics", "velto_until.ics"}
# Where recurring_ical_events, which follows RECURRENCE-ID and EXDATE by itself, must list the same starts.
CROSS_CHECKED = {"outlook_first.ics", "google_series.ics", "apple_moved.ics", "outlook_moved.ics", "exception_types.ics",
                 "whole_rules.ics", "velto_whole_rules.ics",
                 *(name for name in AREA_ZONES if name.startswith("velto_clocks_"))}
# On the area's clock.
FIRST_MOMENT = dt.datetime(1970, 1, 1)
LAST_MOMENT = dt.datetime(2106, 2, 7, 6, 28, 15)
HEADER = "# Written by tools/ical_occurrences.py from {name}, in the time of {zone}: each start and end.\n"
DAYS_HEADER = "# Written by tools/ical_occurrences.py from {name}, in the time of {zone}: the day of each start.\n"

# This icalendar reads one digit of a numbered weekday, where a yearly rule may have up to 53.
icalendar.prop.WEEKDAY_RULE = re.compile(r"(?P<signal>[+-]?)(?P<relative>\d{0,2})(?P<weekday>\w{2})$")


def zone_of(tzinfo):
    """A zoneinfo zone for the zone that icalendar gives, so that dateutil keeps the hour on its clock."""
    name = getattr(tzinfo, "zone", None) or str(tzinfo)
    return ZoneInfo(name)


def as_local(value):
    """A date or date-time of the file: wall time, its zone (None for a date or a floating time) and whether a date."""
    if isinstance(value, dt.datetime):
        zone = None if value.tzinfo is None else zone_of(value.tzinfo)
        return value.replace(tzinfo=zone), value.tzinfo is not None, False
    return dt.datetime.combine(value, dt.time()), False, True


def in_area(time, aware):
    """Through UTC, since Python leaves a time that the clocks skip as it is when it is already in the area's zone."""
    return time.astimezone(dt.timezone.utc).astimezone(AREA_ZONE) if aware else time.replace(tzinfo=AREA_ZONE)


def window_end():
    return dt.datetime(2035, 1, 1, tzinfo=AREA_ZONE)


def in_the_dates(start, aware):
    """Velto's dates begin after the first second of 1970, which stands for no date, and end with February 2106."""
    return FIRST_MOMENT < in_area(start, aware).replace(tzinfo=None) <= LAST_MOMENT


def show(time):
    return time.strftime("%Y-%m-%d %H:%M:%S")


def line_of(start, length, aware, whole_days):
    """Velto's form: a day ends with its last second, and the end keeps the start's zone."""
    if DAYS_ONLY_NOW:
        return in_area(start, aware).strftime("%Y-%m-%d")
    end = start + length
    if isinstance(length, ExactLength) and aware:
        end = (start.astimezone(dt.timezone.utc) + length).astimezone(start.tzinfo)
    if whole_days:
        end -= dt.timedelta(seconds=1)
    return f"{show(in_area(start, aware))} to {show(in_area(end, aware))}"


class ExactLength(dt.timedelta):
    """A DURATION of hours, minutes or seconds, which is added to the instant of a start rather than to its clock."""


def length_of(event, start, whole_days):
    """On the clock of the start's zone, but for a DURATION of time."""
    if "DURATION" in event:
        duration = event["DURATION"].dt
        in_days = duration.seconds == 0 and duration.microseconds == 0
        return duration if in_days else ExactLength(duration.days, duration.seconds, duration.microseconds)
    if "DTEND" not in event:
        return dt.timedelta(days=1) if whole_days else dt.timedelta()
    end, aware, _ = as_local(event["DTEND"].dt)
    if aware:
        end = end.astimezone(start.tzinfo)
    return end.replace(tzinfo=None) - start.replace(tzinfo=None)


def listed(values):
    """The dates and times of an EXDATE or RECURRENCE-ID property, which may be given once or several times."""
    properties = values if isinstance(values, list) else [values]
    for prop in properties:
        for item in getattr(prop, "dts", [prop]):
            yield item.dt


def beside_start(value, start, aware):
    """An exception as recurring_ical_events compares it with the instances: a date or a time without a zone is that
    wall time in the start's zone, and beside a start without a zone, an exception's own zone is left aside."""
    time, its_aware, _ = as_local(value)
    if aware and its_aware:
        return time.astimezone(start.tzinfo)
    return time.replace(tzinfo=start.tzinfo if aware else None)


def original_start(value, start, aware, whole_days):
    """A RECURRENCE-ID of the other value type, a date beside a time of day or the reverse, names the instance on its
    day."""
    time, _, is_date = as_local(value)
    if is_date == whole_days:
        return beside_start(value, start, aware)
    return dt.datetime.combine(time.date(), start.time(), tzinfo=start.tzinfo if aware else None)


def moved_instances(events):
    moved = {}
    for event in events:
        if "RECURRENCE-ID" in event:
            moved.setdefault(str(event["UID"]), []).extend(listed(event["RECURRENCE-ID"]))
    return moved


def cancelled_instance(event):
    return "RECURRENCE-ID" in event and str(event.get("STATUS", "")).upper() == "CANCELLED"


def check_items(sample, events):
    seen = set()
    for event in events:
        item = (str(event.get("UID")), event["RECURRENCE-ID"].to_ical() if "RECURRENCE-ID" in event else None)
        if item in seen:
            sys.exit(f"{sample.name}: two events are the same item to other programs: UID {item[0]}")
        seen.add(item)


def occurrences(event, moved):
    if cancelled_instance(event):
        return []
    start, aware, whole_days = as_local(event["DTSTART"].dt)
    length = length_of(event, start, whole_days)
    if "RRULE" not in event or "RECURRENCE-ID" in event:
        return [line_of(start, length, aware, whole_days)] if in_the_dates(start, aware) else []
    series = rrule.rruleset()
    series.rrule(rrule.rrulestr(event["RRULE"].to_ical().decode(), dtstart=start))
    for left_out in listed(event.get("EXDATE", [])):
        series.exdate(beside_start(left_out, start, aware))
    for original in moved.get(str(event.get("UID")), []):
        series.exdate(original_start(original, start, aware, whole_days))
    lines = []
    for instance in series:
        if in_area(instance, aware) >= window_end():
            break
        if not in_the_dates(instance, aware):
            continue
        lines.append(line_of(instance, length, aware, whole_days))
    return lines


def cross_check(sample, calendar, lines):
    """The starts that recurring_ical_events lists, without the cancelled instances, must be ours."""
    first, last = dt.datetime(1970, 1, 1, 0, 0, 1, tzinfo=AREA_ZONE), window_end()
    # It gives the instances of a series that starts without a zone the zone of an exception that has one, and keeps
    # their wall time.
    without_zone = {str(event["UID"]) for event in calendar.walk("VEVENT")
                    if "RECURRENCE-ID" not in event and not as_local(event["DTSTART"].dt)[1]}

    def start_of(event):
        time, aware, _ = as_local(event["DTSTART"].dt)
        if str(event["UID"]) in without_zone and "RECURRENCE-ID" not in event:
            time, aware = time.replace(tzinfo=None), False
        return show(in_area(time, aware))

    theirs = sorted(start_of(event) for event in recurring_ical_events.of(calendar).between(first, last)
                    if str(event.get("STATUS", "")).upper() != "CANCELLED")
    ours = sorted(line.split(" to ")[0] for line in lines)
    if theirs != ours:
        sys.exit(f"{sample.name}: recurring_ical_events lists other starts: {theirs} against {ours}")


def expected_for(sample):
    global AREA_ZONE, DAYS_ONLY_NOW
    zone = AREA_ZONES.get(sample.name, "Europe/Berlin")
    AREA_ZONE = ZoneInfo(zone)
    DAYS_ONLY_NOW = sample.name in DAYS_ONLY
    calendar = icalendar.Calendar.from_ical(sample.read_bytes().removeprefix(b"\xef\xbb\xbf"))
    events = calendar.walk("VEVENT")
    check_items(sample, events)
    moved = moved_instances(events)
    lines = sorted(line for event in events for line in occurrences(event, moved))
    if sample.name in CROSS_CHECKED:
        cross_check(sample, calendar, lines)
    header = DAYS_HEADER if DAYS_ONLY_NOW else HEADER
    return header.format(name=sample.name, zone=zone) + "".join(line + "\n" for line in lines)


def main():
    check = sys.argv[1:] == ["--check"]
    stale = []
    for sample in sorted(SAMPLES.glob("*.ics")):
        target = sample.with_suffix(".expected")
        text = expected_for(sample)
        if check:
            if not target.exists() or target.read_text() != text:
                stale.append(target.name)
        else:
            target.write_text(text)
    if stale:
        sys.exit(f"Out of date beside the iCalendar samples: {', '.join(stale)}; run tools/ical_occurrences.py")


if __name__ == "__main__":
    main()
