#!/usr/bin/env python3
"""Checks that includes under src/ go one way, and that Windows stays in its own folders."""

import re
import sys
from pathlib import Path

# From the top down. A folder includes only itself and the rows below it.
LAYERS = [["plugin"], ["commands"], ["monthcal"], ["interaction"], ["views", "ical"], ["model"], ["render"],
          ["core"], ["platform"]]
DEPTH = {folder: depth for depth, row in enumerate(LAYERS) for folder in row}
WINDOWS_SIDE = ("platform/windows/", "render/direct2d/", "plugin/dll_main.cpp")


def faults_in(path, text):
    folder = path.split("/")[0]
    portable = not path.startswith(WINDOWS_SIDE)
    if "_WIN32" in text:
        yield "tests for _WIN32; the linker picks the side"
    for bracket, header in re.findall(r'^\s*#\s*include\s*([<"])([^>"]+)', text, re.MULTILINE):
        if portable and (header.startswith(WINDOWS_SIDE) or (bracket == "<" and header.endswith(".h"))):
            yield f"includes {header}, which only the Windows side may"
        target = header.split("/")[0]
        if bracket == '"' and target != folder and DEPTH.get(target, -1) <= DEPTH[folder]:
            yield f"includes {header}, which does not lie below {folder}/"


def main():
    source = Path(__file__).resolve().parent.parent / "src"
    faults = [f"src/{file.relative_to(source)}: {fault}"
              for file in sorted(source.rglob("*")) if file.suffix in (".h", ".cpp")
              for fault in faults_in(file.relative_to(source).as_posix(), file.read_text(encoding="utf-8"))]
    sys.exit("\n".join(faults) if faults else 0)


if __name__ == "__main__":
    main()
