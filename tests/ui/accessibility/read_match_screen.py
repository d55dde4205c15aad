#!/usr/bin/python3
"""Reads a played match screen through AT-SPI, as a screen reader does: every field the probe
names must be found with what it is and what it shows, every cell it names must be read as a
table cell of the Figures window, and "Fall of Wickets" must read enabled
while quick play can be given and disabled at the end of the Test."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


# What a screen reader reads: the objects shown on the screen, hidden controls left out.
def walk(accessible, found):
    for child in accessible:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            state = child.getState()
            enabled = state.contains(pyatspi.STATE_ENABLED) and state.contains(pyatspi.STATE_SENSITIVE)
            found.append((child.getRoleName(), child.name, child.description, enabled))
            walk(child, found)


# Whether the shown object named `name` reads as enabled; None when it is not shown.
def reads_enabled(app, name):
    found = []
    walk(app, found)
    for _, each, _, enabled in found:
        if each == name:
            return enabled
    return None


# The names that change while the probe presses BOWL once more, as a screen reader hears of them.
def names_changed_by_a_ball(probe):
    heard = []

    def hear(event):
        heard.append(event.source.name)

    def bowl():
        probe.stdin.write("bowl\n")
        probe.stdin.flush()
        return False

    pyatspi.Registry.registerEventListener(hear, "object:property-change:accessible-name")
    GLib.timeout_add(200, bowl)
    GLib.timeout_add(3000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(hear, "object:property-change:accessible-name")
    return heard


def main():
    probe = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        expected = []
        for line in probe.stdout:
            line = line.rstrip("\n")
            if line == "ready":
                break
            expected.append(line)
        app = find_application("matchscreen_probe")
        if app is None:
            print("the match screen never showed on the accessibility bus")
            return 1
        found = []
        walk(app, found)
        in_play = next((enabled for _, name, _, enabled in found if name == "Fall of Wickets"), None)
        heard = names_changed_by_a_ball(probe)
        probe.stdin.write("end\n")
        probe.stdin.flush()
        for line in probe.stdout:
            if line.rstrip("\n") == "over":
                break
        time.sleep(0.5)
        test_over = reads_enabled(app, "Fall of Wickets")
    finally:
        probe.terminate()
        probe.wait()
    for role, name, description, enabled in found:
        shown = f"{role}: {name}" + (f"  [{description}]" if description else "")
        print(shown + ("" if enabled else "  (disabled)"))
    names = {name for _, name, _, _ in found}
    cells = [(role, name) for role, name, _, _ in found if role == "table cell"]
    missing = [name for name in expected if not name.startswith("cell ") and name not in names]
    missing += [name for name in expected if name.startswith("cell ") and ("table cell", name[5:]) not in cells]
    if missing:
        print("not read:", "; ".join(missing))
        return 1
    print("heard after one more ball:", "; ".join(heard))
    if not any(name.startswith("Ball of the over") for name in heard):
        print("the ball of the over changed unheard")
        return 1
    print(f"Fall of Wickets reads enabled in play: {in_play}; at the end of the Test: {test_over}")
    if in_play is not True or test_over is not False:
        print("Fall of Wickets must read enabled in play and disabled, yet shown, at the end of the Test")
        return 1
    print(f"all {len(expected)} fields read, the change heard, and Fall of Wickets disabled at the end")
    return 0


sys.exit(main())
