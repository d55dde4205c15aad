#!/usr/bin/python3
"""Reads the New XI window through AT-SPI: the search field, the players' table with each
player's side and averages, the XI's list and the buttons must be found by their names, and
"Pick", pressed through its action, must put the marked player in the XI's list."""

import subprocess
import sys
import time

import pyatspi


def find_application(name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(accessible, found):
    for child in accessible:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            found.append(child)
            walk(child, found)


def shown(app):
    found = []
    walk(app, found)
    return found


def main():
    probe = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, text=True)
    try:
        for line in probe.stdout:
            if line.rstrip("\n") == "ready":
                break
        app = find_application("newxi_probe")
        if app is None:
            print("the New XI window never showed on the accessibility bus")
            return 1
        objects = {(each.getRoleName(), each.name): each for each in shown(app)}
        names = {name for _, name in objects}
        faults = []
        for role, name in [("text", "Find a player"), ("table", "Players"), ("list", "The XI in batting order"),
                           ("text", "Name of the XI"), ("push button", "Pick"), ("push button", "Drop"),
                           ("push button", "Add XI"), ("push button", "Cancel")]:
            if (role, name) not in objects:
                faults.append(f"no {role} named {name!r}")
        for cell in ["JE Mills", "1931 New Zealand (in Eng)", "22.75"]:
            if cell not in names:
                faults.append(f"no cell {cell!r} in the players' table")
        pick = objects.get(("push button", "Pick"))
        if pick is not None:
            pick.queryAction().doAction(0)
            deadline = time.monotonic() + 5
            xi = objects[("list", "The XI in batting order")]
            while time.monotonic() < deadline and xi.childCount == 0:
                time.sleep(0.1)
            picked = [xi[i].name for i in range(xi.childCount)]
            if picked != ["JE Mills (1931 New Zealand (in Eng))"]:
                faults.append(f"Pick put {picked!r} in the XI")
        for fault in faults:
            print(fault)
        return 1 if faults else 0
    finally:
        probe.terminate()
        probe.wait()


if __name__ == "__main__":
    sys.exit(main())
