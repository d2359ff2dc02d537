"""Shared by the end-to-end tests that read the game through AT-SPI: counting checks and
the closing line, waiting for a condition or for events, and finding the game and its
controls in the accessibility tree. Run with /usr/bin/python3, which has pyatspi."""
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT = 30  # seconds for anything to show up, however busy the machine is

passed = failed = 0


def check(ok, what):
    global passed, failed
    passed, failed = passed + bool(ok), failed + (not ok)
    print(("ok: " if ok else "FAILED: ") + what, flush=True)


def finish():
    """The closing line; ends the program, with status 1 if a check failed."""
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


def until(condition, timeout=WAIT, interval=0.1):
    """Polls CONDITION until it gives something true; returns that or the last value."""
    end = time.time() + timeout
    while True:
        value = condition()
        if value or time.time() > end:
            return value
        time.sleep(interval)


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def find_app(name, timeout=WAIT):
    """The application of this name in the accessibility tree, or None once TIMEOUT has passed."""
    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return until(look, timeout, interval=0.2)


def find_game(name, timeout=WAIT):
    """The game's application in the accessibility tree, checked to be there; ends the
    program when it does not show up."""
    app = find_app(name, timeout)
    check(app is not None, "the game shows up in the accessibility tree")
    if app is None:
        finish()
    return app


def named(app, role, name):
    """The controls of this role whose accessible name is NAME."""
    return pyatspi.utils.findAllDescendants(app, lambda a: a.getRoleName() == role and (a.name or "") == name)


def starting(app, role, prefix):
    """The controls of this role whose accessible name starts with PREFIX."""
    return pyatspi.utils.findAllDescendants(
        app, lambda a: a.getRoleName() == role and (a.name or "").startswith(prefix))
