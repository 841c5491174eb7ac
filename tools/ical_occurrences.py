#!/usr/bin/env python3
"""Writes, beside each iCalendar sample of the tests, the appointments that other programs see in it.

    tools/ical_occurrences.py [--check]

For tests/ical/samples/NAME.ics it writes NAME.expected: one line for each appointment and for each instance of a
series, its start and end in the time of the area that the test imports it into, in order; its first line names that
zone. Python's icalendar reads the file, dateutil expands the series
and zoneinfo converts the times, so the lists come from code that we did not write. The tests import each sample and
compare what Velto makes of it with these lines. With --check nothing is written: the script fails when a list is out
of date. It needs python3-icalendar and python3-dateutil.

Instances are listed while they start before 2035. A series keeps its time of day on the area's clock, so the area
is in Berlin unless a sample has a series from a zone whose clocks change on other days. The instance that an event with RECURRENCE-ID replaces is left out
of its series; a RANGE parameter is taken, as Velto takes it, to mean that one instance alone. Such an event with
STATUS:CANCELLED is not shown at all: it only leaves its instance out.

Other programs take two events with the same UID and the same RECURRENCE-ID, or both without one, for one item, and
keep only one of them; a sample that has such a pair is refused.
"""

import datetime as dt
import sys
from pathlib import Path
from zoneinfo import ZoneInfo

import icalendar
from dateutil import rrule

SAMPLES = Path(__file__).resolve().parent.parent / "tests/ical/samples"
AREA_ZONES = {"outlook.ics": "America/New_York", "clock_changes.ics": "America/New_York"}
HEADER = "# Written by tools/ical_occurrences.py from {name}, in the time of {zone}: each start and end.\n"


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
    return time.astimezone(AREA_ZONE) if aware else time.replace(tzinfo=AREA_ZONE)


def window_end():
    return dt.datetime(2035, 1, 1, tzinfo=AREA_ZONE)


def show(time):
    return time.strftime("%Y-%m-%d %H:%M:%S")


def line_of(start, length, aware, whole_days):
    """Velto's form: a day ends with its last second, and the end keeps the start's zone."""
    end = start + length
    if whole_days:
        end -= dt.timedelta(seconds=1)
    return f"{show(in_area(start, aware))} to {show(in_area(end, aware))}"


def length_of(event, start, whole_days):
    """On the clock of the start's zone."""
    if "DURATION" in event:
        return event["DURATION"].dt
    if "DTEND" not in event:
        return dt.timedelta(days=1) if whole_days else dt.timedelta()
    end, aware, _ = as_local(event["DTEND"].dt)
    if aware:
        end = end.astimezone(start.tzinfo)
    return end.replace(tzinfo=None) - start.replace(tzinfo=None)


def listed(values):
    """The times of an EXDATE or RECURRENCE-ID property, which may be given once or several times."""
    properties = values if isinstance(values, list) else [values]
    for prop in properties:
        for item in getattr(prop, "dts", [prop]):
            yield as_local(item.dt)[0]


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
        return [line_of(start, length, aware, whole_days)]
    series = rrule.rruleset()
    series.rrule(rrule.rrulestr(event["RRULE"].to_ical().decode(), dtstart=start))
    for left_out in list(listed(event.get("EXDATE", []))) + moved.get(str(event.get("UID")), []):
        series.exdate(left_out.astimezone(start.tzinfo) if aware else left_out.replace(tzinfo=None))
    lines = []
    for instance in series:
        if in_area(instance, aware) >= window_end():
            break
        lines.append(line_of(instance, length, aware, whole_days))
    return lines


def expected_for(sample):
    global AREA_ZONE
    zone = AREA_ZONES.get(sample.name, "Europe/Berlin")
    AREA_ZONE = ZoneInfo(zone)
    calendar = icalendar.Calendar.from_ical(sample.read_bytes().removeprefix(b"\xef\xbb\xbf"))
    events = calendar.walk("VEVENT")
    check_items(sample, events)
    moved = moved_instances(events)
    lines = sorted(line for event in events for line in occurrences(event, moved))
    return HEADER.format(name=sample.name, zone=zone) + "".join(line + "\n" for line in lines)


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
