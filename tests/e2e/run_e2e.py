#!/usr/bin/env python3
"""The e2e tier: runs every test_* function of the *_e2e.py modules beside
this file, in file order, each with a fresh Desktop (a Desktop of its own
helpers and processes), and prints one line "PASS name" or "FAIL name: why"
per test ("SKIP name: why" for one that cannot run here). Expects the environment scripts/test.sh prepares: WINEPREFIX,
DISPLAY, a sound server, and TIVOLANE_WINDOWS_BUILD (the mingw build folder)."""
import importlib.util
import pathlib
import sys
import traceback

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from desktop import Desktop, Skip  # noqa: E402


def main() -> int:
    here = pathlib.Path(__file__).parent
    only = sys.argv[1:]
    failures = 0
    for path in sorted(here.glob("*_e2e.py")):
        module_spec = importlib.util.spec_from_file_location(path.stem, path)
        module = importlib.util.module_from_spec(module_spec)
        module_spec.loader.exec_module(module)
        for name in [n for n in vars(module) if n.startswith("test_")]:
            full = f"{path.stem}.{name}"
            if only and not any(o in full for o in only):
                continue
            desktop = Desktop(full)
            try:
                getattr(module, name)(desktop)
                print(f"PASS {full}", flush=True)
            except Skip as reason:
                print(f"SKIP {full}: {reason}", flush=True)
            except Exception as error:  # a failed check or a broken run: both fail the test
                failures += 1
                print(f"FAIL {full}: {error}", flush=True)
                traceback.print_exc(file=sys.stdout)
            finally:
                desktop.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
