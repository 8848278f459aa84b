#!/usr/bin/env python3
"""Checks that includes point down the layers.

Scans the #include lines of player/, common/ and menucontrol/ (skipping
build* folders) and prints one line per include that breaks a rule,
"file:line: includes X: reason", then "layers: N files checked, M problems".
Exits 1 when there is a problem.

The rules:
- a portable file (one whose name does not end in _win.h or _win.cpp)
  includes no Windows header and no _win.h header;
- player/core/ includes nothing of player/ outside player/core/;
- common/ includes nothing of player/ or menucontrol/;
- menucontrol/ includes nothing of player/;
- player/ui/ includes nothing of player/ but player/ui/ and player/core/;
- a subsystem folder (any other folder of player/ but app/) includes no
  _win.h header of another subsystem;
- only player/app/ includes headers of player/app/.

--root DIR checks another tree; --self-test checks the rules themselves on
a small tree made for the purpose.
"""

import argparse
import os
import re
import sys
import tempfile

SCANNED = ("player", "common", "menucontrol")
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".c")
WIN32_ENDINGS = ("_win.h", "_win.cpp")
NOT_SUBSYSTEMS = ("app", "core", "ui")
WINDOWS_HEADERS = {
    "windows.h", "windowsx.h", "winbase.h", "winuser.h", "wingdi.h", "winreg.h", "winver.h",
    "winerror.h", "ole2.h", "oleidl.h", "olectl.h", "oleauto.h", "oaidl.h", "ocidl.h",
    "objbase.h", "objidl.h", "unknwn.h", "combaseapi.h", "shellapi.h", "shlobj.h", "shlwapi.h",
    "commdlg.h", "commctrl.h", "mmsystem.h", "mmreg.h", "dshow.h", "strmif.h", "vfw.h",
    "gdiplus.h", "comdef.h", "tchar.h",
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """'player/<folder>' for a path under player/, else its top folder."""
    parts = path.split("/")
    if parts[0] == "player" and len(parts) > 2:
        return "player/" + parts[1]
    return parts[0]


def is_subsystem(folder):
    return folder.startswith("player/") and folder[len("player/"):] not in NOT_SUBSYSTEMS


def resolve(root, including, name):
    """The root-relative path of a quoted include, as the compiler finds it."""
    local = os.path.normpath(os.path.join(os.path.dirname(including), name)).replace(os.sep, "/")
    if not os.path.exists(os.path.join(root, name)) and os.path.exists(os.path.join(root, local)):
        return local
    return os.path.normpath(name).replace(os.sep, "/")


def problems_of(path, quoted, target):
    """The reasons why `path` may not include `target` (root-relative)."""
    reasons = []
    portable = not path.endswith(WIN32_ENDINGS)
    base = os.path.basename(target).lower()
    if portable and not quoted and base in WINDOWS_HEADERS:
        reasons.append("a portable file includes no Windows header")
    if not quoted:
        return reasons
    if portable and base.endswith("_win.h"):
        reasons.append("a portable file includes no _win.h header")
    source, wanted = folder_of(path), folder_of(target)
    into_player = target.startswith("player/")
    if source == "player/core" and into_player and wanted != "player/core":
        reasons.append("player/core/ includes nothing of the player outside player/core/")
    if source == "common" and (into_player or target.startswith("menucontrol/")):
        reasons.append("common/ includes nothing of player/ or menucontrol/")
    if source == "menucontrol" and into_player:
        reasons.append("menucontrol/ depends on common/ only, never on player/")
    if source == "player/ui" and into_player and wanted not in ("player/ui", "player/core"):
        reasons.append("player/ui/ includes only player/ui/, player/core/ and common/")
    if (is_subsystem(source) and is_subsystem(wanted) and wanted != source
            and base.endswith("_win.h")):
        reasons.append("only player/app/ includes another subsystem's _win.h header")
    if wanted == "player/app" and source != "player/app":
        reasons.append("only player/app/ includes headers of player/app/")
    return reasons


def source_files(root):
    for top in SCANNED:
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders[:] = sorted(d for d in subfolders if not d.startswith("build"))
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def check(root):
    """(number of files checked, list of problem lines)."""
    checked, problems = 0, []
    for path in source_files(root):
        checked += 1
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quoted = match.group(1) == '"'
                name = match.group(2).strip()
                target = resolve(root, path, name) if quoted else name
                reasons = problems_of(path, quoted, target)
                if reasons:
                    problems.append(f"{path}:{number}: includes {name}: {'; '.join(reasons)}")
    return checked, problems


# (file, the include it makes, the reason it is refused or None when allowed)
SELF_TEST_CASES = [
    ("player/core/state.h", "<windows.h>", "no Windows header"),
    ("player/core/state.h", '"player/playlist/playlist.h"', "outside player/core/"),
    ("player/core/state.h", '"common/paths.h"', None),
    ("player/core/port_win.cpp", "<ole2.h>", None),
    ("common/paths.cpp", '"player/core/trace.h"', "common/ includes nothing"),
    ("common/paths.cpp", '"menucontrol/layout.h"', "common/ includes nothing"),
    ("menucontrol/layout.cpp", '"player/core/trace.h"', "never on player/"),
    ("menucontrol/menu_win.cpp", '"common/handles_win.h"', None),
    ("player/ui/form_win.cpp", '"player/playback/transport.h"', "player/ui/ includes only"),
    ("player/ui/form_win.cpp", '"player/core/trace.h"', None),
    ("player/playlist/list.cpp", '"player/ui/form_win.h"', "no _win.h header"),
    ("player/playlist/window_win.cpp", '"player/playback/engine_win.h"', "another subsystem's"),
    ("player/playlist/window_win.cpp", '"player/playback/transport.h"', None),
    ("player/playlist/window_win.cpp", '"player/ui/form_win.h"', None),
    ("player/playlist/window_win.cpp", '"player/app/owner_win.h"', "headers of player/app/"),
    ("player/app/owner_win.cpp", '"player/playback/engine_win.h"', None),
    ("player/build-x/stray.cpp", "<windows.h>", None),
]


def self_test():
    """0 when every case of SELF_TEST_CASES is judged as expected."""
    failures = 0
    for path, include, reason in SELF_TEST_CASES:
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, os.path.dirname(path)))
            with open(os.path.join(root, path), "w", encoding="utf-8") as source:
                source.write(f"// a case\n#include {include}\n")
            _, problems = check(root)
            judged = len(problems) == 1 and reason in problems[0] if reason else not problems
            if not judged:
                failures += 1
                print(f"self-test: {path} including {include}: expected {reason}, got {problems}")
    print(f"layers self-test: {len(SELF_TEST_CASES)} cases, {failures} failed")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--self-test", action="store_true")
    arguments = parser.parse_args()
    if arguments.self_test:
        return self_test()
    checked, problems = check(arguments.root)
    for problem in problems:
        print(problem)
    print(f"layers: {checked} files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
