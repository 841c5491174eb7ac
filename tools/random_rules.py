#!/usr/bin/env python3
"""Writes an iCalendar file of series with random rules of the shapes that Velto holds only in some way of its own.

    tools/random_rules.py > tests/ical/samples/rules.ics

It holds daily rules limited by days of the month and months, weeks counted from either end and with weekdays, days of
the year with weekdays, the n-th weekday of a year, positions among days, months and one weekday, lists that limit
each other, and monthly and yearly rules from London late in the evening, which Berlin, the zone of the tests, moves
to the next day.

Each series starts on one of its instances, as dateutil finds them, so that every program counts its start alike.
Rules that choose some day that is not the same date in every year, such as the day after 29 February, are left out:
no series of Velto can hold them. tools/ical_occurrences.py then lists what other programs see in the files.
"""

import datetime as dt
import random
import sys
from zoneinfo import ZoneInfo

from dateutil import rrule

RANDOM = random.Random(5545)
DAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]
AREA = ZoneInfo("Europe/Berlin")
MONTHS = list(range(1, 13))


def pick(count, items):
    return RANDOM.sample(items, count)


def signed(most):
    return RANDOM.choice([1, -1]) * RANDOM.randint(1, most)


def numbers(items):
    return ",".join(map(str, items))


def daily_in_months():
    days = sorted({signed(31) if RANDOM.random() < 0.3 else RANDOM.randint(1, 31) for _ in range(RANDOM.randint(1, 3))})
    rule = "FREQ=DAILY;BYMONTHDAY=" + numbers(days)
    if RANDOM.random() < 0.5:
        rule += ";BYMONTH=" + numbers(sorted(pick(RANDOM.randint(1, 3), MONTHS)))
    return rule


def weeks():
    rule = "FREQ=YEARLY;BYWEEKNO=" + ",".join(
        str(signed(53) if RANDOM.random() < 0.5 else RANDOM.randint(1, 53)) for _ in range(RANDOM.randint(1, 2)))
    if RANDOM.random() < 0.7:
        rule += ";BYDAY=" + ",".join(pick(RANDOM.randint(1, 3), DAYS))
    if RANDOM.random() < 0.3:
        rule = rule.replace("YEARLY", "YEARLY;INTERVAL=2")
    return rule


def days_of_year():
    return ("FREQ=YEARLY;BYYEARDAY=" + ",".join(str(signed(366)) for _ in range(RANDOM.randint(2, 8))) + ";BYDAY=" +
            ",".join(pick(RANDOM.randint(1, 3), DAYS)))


def weekdays_of_year():
    days = pick(1, DAYS)
    return "FREQ=YEARLY;BYDAY=" + ",".join(f"{signed(53)}{day}" for day in days)


def positions_among_one_weekday():
    return "FREQ=MONTHLY;BYDAY=" + RANDOM.choice(DAYS) + ";BYSETPOS=" + ",".join(
        str(signed(5)) for _ in range(RANDOM.randint(1, 2)))


def positions_among_days():
    days = sorted({RANDOM.choice([RANDOM.randint(1, 31), -RANDOM.randint(1, 31)]) for _ in range(RANDOM.randint(2, 4))})
    return "FREQ=MONTHLY;BYMONTHDAY=" + numbers(days) + ";BYSETPOS=" + str(signed(2))


def positions_among_months():
    rule = "FREQ=YEARLY;BYMONTH=" + numbers(sorted(pick(RANDOM.randint(2, 4), MONTHS)))
    return rule + ";BYSETPOS=" + str(signed(3))


def weekday_on_days():
    return "FREQ=MONTHLY;BYDAY=" + RANDOM.choice(DAYS) + ";BYMONTHDAY=" + ",".join(
        str(RANDOM.randint(1, 31)) for _ in range(RANDOM.randint(3, 8)))


def lists_in_months():
    rule = "FREQ=YEARLY;BYMONTH=" + numbers(sorted(pick(RANDOM.randint(1, 3), MONTHS)))
    return rule + RANDOM.choice([";BYYEARDAY=" + ",".join(str(signed(366)) for _ in range(RANDOM.randint(3, 12))),
                                 ";BYDAY=" + RANDOM.choice(["1", "2", "-1", ""]) + RANDOM.choice(DAYS), ""])


def days_of_month():
    return "FREQ=MONTHLY" + RANDOM.choice(["", ";INTERVAL=2", ";INTERVAL=3"]) + RANDOM.choice(
        ["", ";BYMONTHDAY=" + str(RANDOM.choice([28, 29, 30, 31, -1, 15]))])


SHAPES = [daily_in_months, weeks, days_of_year, weekdays_of_year, positions_among_one_weekday, positions_among_days,
          positions_among_months, weekday_on_days, days_of_month, lists_in_months]


def is_from_london(shape, rule):
    """Weeks that move to other days would need their days of the year on several weekdays, which no RRULE gives."""
    if "BYWEEKNO" in rule:
        return False
    return (rule.startswith("FREQ=MONTHLY") or shape in (lists_in_months, weekdays_of_year)) and RANDOM.random() < 0.5


def is_holdable(rule, start):
    """Whether each day that the rule chooses in the area, over 28 years, is named from one end of the year."""
    earlier = start.replace(year=start.year - 28)
    chosen = {instance.astimezone(AREA).date() for instance in rrule.rrulestr(rule, dtstart=earlier).between(
        dt.datetime(2000, 12, 25, tzinfo=AREA), dt.datetime(2029, 1, 7, tzinfo=AREA))}
    by_weekday = "BYDAY" in rule or "BYWEEKNO" in rule

    def date_of(year, place, from_end):
        first, end = dt.date(year, 1, 1), dt.date(year + 1, 1, 1)
        day = end - dt.timedelta(days=place) if from_end else first + dt.timedelta(days=place - 1)
        return day if first <= day < end else None

    def names_only_chosen(day, place, from_end):
        for year in range(2001, 2029):
            other = date_of(year, place, from_end)
            if other and (not by_weekday or other.weekday() == day.weekday()) and other not in chosen:
                return False
        return True

    for day in chosen:
        if not 2001 <= day.year <= 2028:
            continue
        places = [(day.timetuple().tm_yday, False), ((dt.date(day.year + 1, 1, 1) - day).days, True)]
        if not any(names_only_chosen(day, *place) for place in places):
            return False
    return True


def event(number, rule, start, end_of_rule, zone):
    times = [time.strftime("%Y%m%dT%H%M%S") for time in (start, start + dt.timedelta(hours=1))]
    return ["BEGIN:VEVENT", f"UID:rule-{number}@example.com", "DTSTAMP:20250301T120000Z",
            f"DTSTART;TZID={zone}:{times[0]}", f"DTEND;TZID={zone}:{times[1]}", f"RRULE:{rule}{end_of_rule}",
            f"SUMMARY:{number}: {rule}", "END:VEVENT"]


def main():
    lines = ["BEGIN:VCALENDAR", "PRODID:-//Example//Rules of every shape//EN", "VERSION:2.0"]
    written = 0
    for _ in range(75):
        shape = SHAPES[RANDOM.randrange(len(SHAPES))]
        rule = shape()
        zone = "Europe/London" if is_from_london(shape, rule) else "Europe/Berlin"
        hour, minute = (23, 30) if zone == "Europe/London" else (RANDOM.randint(8, 20), 0)
        wanted = dt.datetime(RANDOM.randint(2024, 2027), RANDOM.randint(1, 12), RANDOM.randint(1, 28), hour, minute,
                             tzinfo=ZoneInfo(zone))
        start = rrule.rrulestr(rule, dtstart=wanted.replace(month=1, day=1)).after(wanted, inc=True)
        if start is None or start.year >= 2034 or not is_holdable(rule, start):
            continue
        count = RANDOM.randint(4, 25)
        instances = list(rrule.rrulestr(rule, dtstart=start)[:count])
        if not instances or instances[0] != start:
            continue
        if RANDOM.random() < 0.3 and len(instances) == count:
            end_of_rule = ";UNTIL=" + instances[-1].astimezone(dt.timezone.utc).strftime("%Y%m%dT%H%M%SZ")
        else:
            end_of_rule = f";COUNT={count}"
        written += 1
        lines += event(written, rule, start, end_of_rule, zone)
    lines.append("END:VCALENDAR")
    sys.stdout.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
