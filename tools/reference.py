#!/usr/bin/env python3
"""Writes the reference in docs/ from the command table and the comments on the enumerators.

With --check it writes nothing, and fails when the files in docs/ are out of date.
"""

import itertools
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
NOTICE = "<!-- Written by tools/reference.py; change the sources and run ./dev format. -->"

KINDS = {"A": "Longint", "M": "Longint", "L": "Longint", "R": "Real", "D": "Date", "H": "Time", "T": "Text",
         "B": "Blob", "P": "Picture", "Z": "Pointer"}
ANSWERS = {"Long": "Longint", "Status": "result code", "StatusOrZero": "result code"}
THEME_TITLES = {"ICalendar": "iCalendar"}

COMMANDS_INTRODUCTION = """\
Each command's name starts with "Velto", as in `Velto AddUser`. The [guide](guide.md) shows them at work, and
[numbers](numbers.md) lists the options, properties, colour slots, events and result codes.

- `area` is the id of a calendar area and `picker` that of a date picker. With an id that does not exist a command
  changes nothing and gives empty values; its result code is then -1 where that is listed, and else 0.
- A parameter marked `←` is filled by the command.
- A failure changes nothing. A calendar area also reports its code as the CommandFailed event, which is the only
  report of a command without a result code. AddStyle, RemoveStyle, RemoveLink, GotoDate and ScrollToUser send
  no such event.
- A value out of range, or a number that a command does not know (SetView 10, SetDayCount 0, SetTimeStep 7200, an
  unknown property or colour slot), is ignored: it changes nothing, and is no failure, so no code or event tells of it.
  Dates are the exception: where -32 is listed, one that no timestamp holds is refused."""

# Title, introduction, header, enum, and the columns that the semicolons of its comments divide.
VOCABULARIES = [
    ("Views", "For SetView.", "model/view_state.h", "ViewKind", ["Shows"]),
    ("Options", "For SetOption and GetOption. Sizes are pixels. A flag is on for 1 and off for any other number.",
     "model/options.h", "AreaOption", ["Meaning", "Accepts", "At first"]),
    ("Appointment properties", "For SetAppointmentProperty and GetAppointmentProperty.",
     "model/appointment_properties.h", "ApptProperty", ["Meaning", "Accepts", "At first"]),
    ("User properties", "For SetUserProperty and GetUserProperty.",
     "commands/users.h", "UserProperty", ["Meaning", "Accepts", "At first"]),
    ("Column properties", "For SetColumnProperty and GetColumnProperty.",
     "commands/columns.h", "ColumnProperty", ["Meaning", "Accepts", "At first"]),
    ("Colour slots", "For SetColor and its kin. The item is named by its key or id.",
     "model/color_slots.h", "ColorSlot", ["Colours", "Item", "When reset"]),
    ("Text elements", "For AssignStyle and AssignKeyedStyle.", "model/styles.h", "TextElement", ["Text", "Item"]),
    ("Built-in pictures", "Every area has these picture ids.", "model/styles.h", "BuiltInPicture", ["Shows"]),
    ("Formats", "For SetFormatText and GetFormatText. The [guide](guide.md#patterns) lists the codes.",
     "model/appearance.h", "FormatSlot", ["Used for", "At first"]),
    ("Area events", "Events 1 to 10 are enabled at first. \"The appointment\" is its key as the value, its dates and "
     "times, its all-day flag as the first extra and its first user as the second. \"The point\" is the date and time "
     "under the pointer, 1 as the first extra inside the all-day band, and the user under the pointer as the second.",
     "model/area_events.h", "AreaEvent", ["Sent when", "Tells", "The method's answer"]),
    ("Parts of an area", "For GetPartRect.", "commands/hit_tests.h", "AreaPart", ["Part", "Id and row"]),
    ("Zones of an area", "From GetLastClick, and the destination of GetDropInfo.", "model/input_state.h", "HitZone", ["Where"]),
    ("Result codes", "", "core/result_code.h", "ResultCode", ["Meaning"]),
]


def source(path):
    return (ROOT / "src" / path).read_text(encoding="utf-8")


def table(columns, rows):
    return "\n".join("| " + " | ".join(cells) + " |" for cells in [columns, ["---"] * len(columns), *rows])


def describe_parameter(word):
    name, kind = word.split(":")
    return f"{'← ' if '*' in kind else ''}`{name}` {KINDS[kind[0]]}{' array' if '[' in kind else ''}"


def describe_command(selector, name, _theme, parameters, answer, codes, summary):
    result = "" if answer in ("None", "AreaEvents") else ANSWERS.get(answer, answer)
    failures = ["-1"] * (answer == "Status" and parameters.startswith(("area:", "picker:"))) + codes.split()
    return [f"**{name}** ({selector})", "<br>".join(map(describe_parameter, parameters.split())), result,
            ", ".join(failures), summary]


def commands_page():
    rows = re.findall(r'^COMMAND\((\d+), (\w+), (\w+), \w+,\s+"(.*)", (\w+),\s+"(.*)",\s+"(.*)"\)',
                      source("commands/command_list.h"), re.MULTILINE)
    assert len(rows) == source("commands/command_list.h").count("\nCOMMAND("), "a command's row has another shape"
    parts = ["# Commands", NOTICE, COMMANDS_INTRODUCTION]
    for theme, commands in itertools.groupby(rows, key=lambda row: row[2]):
        parts.append("## " + THEME_TITLES.get(theme, re.sub(r"(?<=.)[A-Z]", lambda m: " " + m[0].lower(), theme)))
        parts.append(table(["Command", "Parameters", "Result", "Codes", "What it does"],
                           [describe_command(*command) for command in commands]))
    return parts


def enumerators(header, enum, columns):
    body = re.search(rf"enum (?:class )?{enum}\b[^{{;]*{{(.*?)\n}};", source(header), re.DOTALL)[1]
    for name, number, comment in re.findall(r"^\s*(\w+) = (-?\d+),[ ]*(?:// (.*))?$", body, re.MULTILINE):
        cells = comment.rsplit("; ", len(columns) - 1)
        assert comment and len(cells) == len(columns), f"the comment on {enum}::{name} must give {columns}"
        yield [number, name.removeprefix("kPicture"), *cells]


def numbers_page():
    parts = ["# Numbers", NOTICE, "What the numbers mean that the [commands](commands.md) take and give."]
    for title, introduction, header, enum, columns in VOCABULARIES:
        parts += [f"## {title}", introduction, table(["No.", "Name", *columns], enumerators(header, enum, columns))]
    return parts


def main():
    for name, parts in (("commands.md", commands_page()), ("numbers.md", numbers_page())):
        file, text = ROOT / "docs" / name, "\n\n".join(filter(None, parts)) + "\n"
        if "--check" not in sys.argv:
            file.write_text(text, encoding="utf-8")
        elif not file.exists() or file.read_text(encoding="utf-8") != text:
            sys.exit(f"docs/{name} is out of date; run ./dev format")


if __name__ == "__main__":
    main()
