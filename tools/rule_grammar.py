#!/usr/bin/env python3
"""Draws series over the whole grammar of RRULE parts, and lists the days on which other programs show them.

    tools/rule_grammar.py [--seed N] [--count N] [FILE]    writes the cases, by default tests/ical/samples/rules.cases
    tools/rule_grammar.py --check                           fails when the cases of the tests are out of date
    tools/rule_grammar.py --exports EXPORTS [FILE]          lists the cases whose export other programs read otherwise,
                                                            and fails if there are any

Each rule has a FREQ from DAILY to YEARLY, an INTERVAL or none, a COUNT or an UNTIL, and any of the parts that a series
can hold: BYDAY with and without positions, BYMONTHDAY from both ends, BYMONTH, BYYEARDAY, BYWEEKNO and BYSETPOS, where
RFC 5545 allows them beside that FREQ. Series start on a date or at a time of day, in Berlin, New York, Kolkata, Lord
Howe or Chatham, and the area that reads them is in Berlin, or in one of the others for a start in Berlin; the hours
are chosen so that the area's clock often shows the start on another day. Some series leave out an instance with
EXDATE, or have one moved or cancelled by an event with RECURRENCE-ID, the first or a later one.

Each case is written as the zone of the area, the events of one series, and the day of each start that Python's
icalendar, dateutil and zoneinfo show on the area's clock, as tools/ical_occurrences.py lists them. The test
ICalRules.EveryRuleOfTheGrammarShowsTheDaysThatOtherProgramsShow imports each case, compares, and compares again after
reading Velto's own export back; VELTO_RULE_CASES=FILE makes it read another file of cases, such as one with more of
them. With VELTO_RULE_EXPORTS=EXPORTS the test also writes its export of each case there, and --exports lists the cases
whose export other programs read to other days than the case's own; `./dev test` does both, and fails on any.

Every case must show exactly the days that other programs show: no day that the source lacks, and none fewer. Each
case also says whether its first instance is left out or moved, as the series then starts later.
"""

import argparse
import datetime as dt
import random
import sys
import types
from pathlib import Path
from zoneinfo import ZoneInfo

import icalendar
from dateutil import rrule

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ical_occurrences  # noqa: E402

DEFAULT_FILE = Path(__file__).resolve().parent.parent / "tests/ical/samples/rules.cases"
DEFAULT_SEED = 5545
DEFAULT_COUNT = 2500

DAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]
FREQUENCIES = ["DAILY", "WEEKLY", "MONTHLY", "YEARLY"]
BERLIN = "Europe/Berlin"
OTHERS = ["America/New_York", "Asia/Kolkata", "Australia/Lord_Howe", "Pacific/Chatham"]
FIRST_YEAR_NOT_LISTED = 2035

# dateutil looks for the next day of a rule up to the year 9999, which takes seconds for a rule that has none, such as
# the second position among the one day of a daily rule. Every day listed lies before 2035, so the search may end
# much sooner.
rrule.datetime = types.SimpleNamespace(**{name: getattr(dt, name) for name in dir(dt) if not name.startswith("__")})
rrule.datetime.MAXYEAR = 2100
MOST_INSTANCES = 40


class Draw:
    def __init__(self, seed):
        self.random = random.Random(seed)

    def chance(self, probability):
        return self.random.random() < probability

    def signed(self, most):
        number = self.random.randint(1, most)
        return -number if self.chance(0.35) else number

    def some(self, count_most, make):
        return sorted({make() for _ in range(self.random.randint(1, count_most))}, key=lambda x: (abs(x), x))

    def weekdays(self, numbered):
        days = self.random.sample(DAYS, self.random.randint(1, 3))
        if not numbered:
            return days
        most = 5 if numbered == "month" else 53
        return [f"{self.signed(most) if self.chance(0.7) else ''}{day}" for day in days]

    def rule(self):
        """The parts of one rule, each where RFC 5545 allows it beside the FREQ."""
        frequency = self.random.choice(FREQUENCIES)
        parts = [f"FREQ={frequency}"]
        if self.chance(0.5):
            parts.append(f"INTERVAL={self.random.choice([1, 2, 2, 3, 4, 5, 6, 7, 12])}")
        has_weeks = frequency == "YEARLY" and self.chance(0.2)
        if has_weeks:
            parts.append("BYWEEKNO=" + ",".join(map(str, self.some(2, lambda: self.signed(53)))))
        if frequency == "YEARLY" and not has_weeks and self.chance(0.25):
            parts.append("BYYEARDAY=" + ",".join(map(str, self.some(4, lambda: self.signed(366)))))
        if self.chance(0.4):
            parts.append("BYMONTH=" + ",".join(map(str, sorted(self.random.sample(range(1, 13),
                                                                                   self.random.randint(1, 3))))))
        if frequency != "WEEKLY" and self.chance(0.4):
            parts.append("BYMONTHDAY=" + ",".join(map(str, self.some(4, lambda: self.signed(31)))))
        if self.chance(0.5):
            numbered = None
            if frequency == "MONTHLY" or (frequency == "YEARLY" and not has_weeks):
                numbered = "month" if frequency == "MONTHLY" or "BYMONTH" in "".join(parts) else "year"
            parts.append("BYDAY=" + ",".join(self.weekdays(numbered if self.chance(0.5) else None)))
        if len(parts) > 1 + any(part.startswith("INTERVAL") for part in parts) and self.chance(0.25):
            parts.append("BYSETPOS=" + ",".join(map(str, self.some(2, lambda: self.signed(4)))))
        return ";".join(parts)

    def start(self):
        """The zone of the start, the area's, whether the series is on dates, and the wall time of a wanted start."""
        all_day = self.chance(0.25)
        if self.chance(0.5):
            zone, area = BERLIN, self.random.choice(OTHERS + [BERLIN])
        else:
            zone, area = self.random.choice(OTHERS), self.random.choice([BERLIN, BERLIN, BERLIN, None])
            area = area or zone
        # Late and early hours, which another zone puts on another day, and some of the middle of the day.
        hour = self.random.choice([0, 1, 2, 6, 7, 8, 12, 18, 20, 21, 22, 23])
        minute = self.random.choice([0, 15, 30])
        wanted = dt.datetime(self.random.randint(2024, 2027), self.random.randint(1, 12), self.random.randint(1, 28),
                             hour, minute)
        return zone, area, all_day, wanted


def text_of(time, all_day):
    return time.strftime("%Y%m%d") if all_day else time.strftime("%Y%m%dT%H%M%S")


def stamp(name, time, zone, all_day):
    return f"{name};VALUE=DATE:{text_of(time, True)}" if all_day else f"{name};TZID={zone}:{text_of(time, False)}"


def first_instances(rule, zone, all_day, wanted):
    """The rule's first instances from the first of them on or after the wanted start, as dateutil finds them."""
    tzinfo = None if all_day else ZoneInfo(zone)
    if all_day:
        wanted = wanted.replace(hour=0, minute=0)
    try:
        begin = rrule.rrulestr(rule, dtstart=wanted.replace(month=1, day=1, tzinfo=tzinfo))
        start = begin.after(wanted.replace(tzinfo=tzinfo), inc=True)
        if start is None or start.year >= FIRST_YEAR_NOT_LISTED - 2:
            return []
        instances = list(rrule.rrulestr(rule, dtstart=start)[:MOST_INSTANCES])
    except (ValueError, OverflowError):
        return []
    return instances if instances and instances[0] == start else []


def day_shifts(instances, area, all_day):
    if all_day:
        return {0}
    return {(time.astimezone(ZoneInfo(area)).date() - time.date()).days for time in instances}


def event_lines(case, rule, instances, zone, all_day, draw):
    """The series and any event that moves or cancels one of its instances."""
    count = draw.random.randint(1, min(len(instances), 30))
    if draw.chance(0.3) and count > 1:
        last = instances[count - 1]
        until = text_of(last, True) if all_day else last.astimezone(dt.timezone.utc).strftime("%Y%m%dT%H%M%SZ")
        end_of_rule = f";UNTIL={until}"
    else:
        end_of_rule = f";COUNT={count}"
    start = instances[0]
    length = dt.timedelta(days=1) if all_day else dt.timedelta(hours=1)
    uid = f"case-{case}@example.com"
    series = ["BEGIN:VEVENT", f"UID:{uid}", "DTSTAMP:20250301T120000Z", stamp("DTSTART", start, zone, all_day),
              stamp("DTEND", start + length, zone, all_day), f"RRULE:{rule}{end_of_rule}"]
    chosen = instances[:count]
    first_left_out = False
    if draw.chance(0.2):
        left_out = chosen[0] if draw.chance(0.5) else draw.random.choice(chosen)
        first_left_out = left_out == chosen[0]
        series.append(stamp("EXDATE", left_out, zone, all_day))
    series += [f"SUMMARY:{rule}{end_of_rule}", "END:VEVENT"]
    events = [series]
    if draw.chance(0.2):
        moved = chosen[0] if draw.chance(0.5) else draw.random.choice(chosen)
        first_left_out = first_left_out or moved == chosen[0]
        new_start = moved + dt.timedelta(days=draw.random.choice([1, 2]))
        instance = ["BEGIN:VEVENT", f"UID:{uid}", "DTSTAMP:20250301T120000Z", stamp("RECURRENCE-ID", moved, zone, all_day),
                    stamp("DTSTART", new_start, zone, all_day), stamp("DTEND", new_start + length, zone, all_day)]
        if draw.chance(0.3):
            instance.append("STATUS:CANCELLED")
        events.append(instance + ["SUMMARY:Moved", "END:VEVENT"])
    return events, first_left_out


def days_of_file(text, area):
    """The day of each start of a file on the area's clock, as tools/ical_occurrences.py lists them for a sample."""
    ical_occurrences.AREA_ZONE = ZoneInfo(area)
    ical_occurrences.DAYS_ONLY_NOW = True
    parsed = icalendar.Calendar.from_ical(text).walk("VEVENT")
    moved = ical_occurrences.moved_instances(parsed)
    return sorted(line for event in parsed for line in ical_occurrences.occurrences(event, moved))


def expected_days(events, area):
    return days_of_file("\r\n".join(
        ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Example//Cases//EN"] + [line for event in events for line in event] +
        ["END:VCALENDAR", ""]), area)


def cases(seed, wanted_count):
    draw = Draw(seed)
    written = 0
    while written < wanted_count:
        rule = draw.rule()
        zone, area, all_day, wanted = draw.start()
        instances = first_instances(rule, zone, all_day, wanted)
        # Where the clocks change on other days, the area's clock shows some instances on another day than the
        # rest, and a series keeps its time of day on that clock: the README names that.
        if not instances or len(day_shifts(instances, area, all_day)) != 1:
            continue
        written += 1
        events, first_left_out = event_lines(written, rule, instances, zone, all_day, draw)
        yield written, area, first_left_out, events, expected_days(events, area)


def write(out, seed, count):
    out.write(f"# Written by tools/rule_grammar.py --seed {seed} --count {count}: for each case the zone of the area,\n"
              "# the events of one series, and the day of each start that other programs show on the area's clock.\n"
              "# A case whose first instance is left out or moved says first-left-out.\n")
    for number, area, first_left_out, events, days in cases(seed, count):
        out.write(f"CASE {number}{' first-left-out' if first_left_out else ''} {area}\n")
        for event in events:
            out.write("".join(line + "\n" for line in event))
        out.write("DAYS\n" + "".join(day + "\n" for day in days) + "END\n")


# As the test compares them: the days of the years that the cases list.
LISTED_UNTIL = str(FIRST_YEAR_NOT_LISTED)


def read_exports(cases_file, exports_file):
    """The cases whose export by Velto other programs read to other days than the case's."""
    listed = {}
    name = None
    for line in cases_file.read_text().splitlines():
        if line.startswith("CASE "):
            name = " ".join(line.split()[:2])
            listed[name] = []
        elif name and line[:4].isdigit() and line < LISTED_UNTIL:
            listed[name].append(line)
    differ = 0
    for block in exports_file.read_text().split("END CASE\n")[:-1]:
        header, _, text = block.partition("\n")
        words = header.split()
        name, area = " ".join(words[:2]), words[-1]
        seen = [day for day in days_of_file(text, area) if day < LISTED_UNTIL] if text.strip() else []
        if seen != sorted(listed[name]):
            differ += 1
            lacking = sorted(set(listed[name]) - set(seen))
            added = sorted(set(seen) - set(listed[name]))
            print(f"{name} in {area}: lacks {' '.join(lacking) or 'none'}; adds {' '.join(added) or 'none'}")
    print(f"{differ} of {len(listed)} exports show other days")
    return differ


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    parser.add_argument("--count", type=int, default=DEFAULT_COUNT)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--exports", type=Path, help="the exports that VELTO_RULE_EXPORTS wrote of the cases in FILE")
    parser.add_argument("file", nargs="?", type=Path, default=DEFAULT_FILE)
    arguments = parser.parse_args()
    if arguments.check:
        import io
        text = io.StringIO()
        write(text, DEFAULT_SEED, DEFAULT_COUNT)
        if not DEFAULT_FILE.exists() or DEFAULT_FILE.read_text() != text.getvalue():
            sys.exit(f"Out of date: {DEFAULT_FILE.name}; run tools/rule_grammar.py")
        return
    if arguments.exports:
        if read_exports(arguments.file, arguments.exports):
            sys.exit(1)
        return
    with arguments.file.open("w") as out:
        write(out, arguments.seed, arguments.count)


if __name__ == "__main__":
    main()
