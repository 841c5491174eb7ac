#!/usr/bin/env python3
"""Checks what a host relies on in a built bundle: one export, system imports only, and the manifest."""

import json
import re
import subprocess
import sys
from pathlib import Path

SYSTEM_LIBRARIES = {"advapi32", "d2d1", "d3d11", "dwrite", "gdi32", "gdiplus", "kernel32", "msvcrt", "ole32",
                    "oleaut32", "shell32", "shlwapi", "user32"}
COMMAND_COUNT = 223
KNOWN_ENTRIES = {1: "%Velto Calendar", 5: "Velto RemoveAppointment(&L;&L):L", 192: "Velto GetResourcesFolder:T"}


def faults_in(contents):
    headers = subprocess.check_output(
        ["x86_64-w64-mingw32-objdump", "-p", contents / "Windows64/Velto.4DX"], text=True)
    exports = re.findall(r"\] (\S+)", headers.split("[Ordinal/Name Pointer] Table")[1].split("\n\n")[0])
    if exports != ["FourDPackex"]:
        yield f"exports {exports}"
    for library in re.findall(r"DLL Name: (\S+)\.dll", headers, re.IGNORECASE):
        if library.lower() not in SYSTEM_LIBRARIES:
            yield f"imports {library}, which is no part of Windows"

    commands = json.loads((contents / "Resources/manifest.json").read_text())["commands"]
    if len(commands) != COMMAND_COUNT:
        yield f"the manifest has {len(commands)} entries"
    for selector, syntax in KNOWN_ENTRIES.items():
        if commands[selector - 1]["syntax"] != syntax:
            yield f"entry {selector} of the manifest is {commands[selector - 1]}"


if __name__ == "__main__":
    sys.exit("\n".join(faults_in(Path(sys.argv[1]) / "Contents")) or 0)
