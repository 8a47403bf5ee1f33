"""Prints, as JSON, what assistive technology sees of one application over
AT-SPI: every element under its top-level windows with its role, name and
states. Run with the system's Python (/usr/bin/python3), which has pyatspi.

    atspi_dump.py APPLICATION_NAME
    atspi_dump.py --name-changes APPLICATION_NAME SECONDS

The second form prints "ready" once it listens, then for SECONDS the new
names its elements announce (accessible-name property changes), one a line.
"""

import json
import sys

import pyatspi

MAX_DEPTH = 40


def states_of(node):
    s = node.getState()
    return sorted(pyatspi.stateToString(x) for x in s.getStates())


def walk(node, window, depth, out):
    if node is None or depth > MAX_DEPTH:
        return
    try:
        entry = {"window": window, "role": node.getRoleName(), "name": node.name or "",
                 "states": states_of(node), "depth": depth}
        count = node.childCount
    except Exception:  # an element gone while walked
        return
    out.append(entry)
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, window, depth + 1, out)


def name_changes(wanted, seconds):
    from gi.repository import GLib

    def on_change(event):
        try:
            if event.source.getApplication().name != wanted:
                return
            print(json.dumps(event.source.name or "", ensure_ascii=False), flush=True)
        except Exception:
            pass
    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-name")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    GLib.idle_add(lambda: print("ready", flush=True) or False)
    pyatspi.Registry.start()


def main():
    if sys.argv[1] == "--name-changes":
        name_changes(sys.argv[2], float(sys.argv[3]))
        return
    wanted = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for app in desktop:
        if app is None or app.name != wanted:
            continue
        for top in app:
            if top is None:
                continue
            walk(top, top.name or "", 1, out)
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
