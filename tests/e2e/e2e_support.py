"""Shared by the end-to-end tests that read the game through AT-SPI: counting checks and
the closing line, waiting for a condition (events arriving meanwhile), and finding the game and its
controls in the accessibility tree. Run with /usr/bin/python3, which has pyatspi."""
import os
import re
import runpy
import sys
import time
import types

import pyatspi
from gi.repository import Atspi, GLib

WAIT = 30  # seconds for anything to show up, however busy the machine is

# The windows' layout in pixels of their client areas (layout.MAIN_WIDTH and the rest), from the
# file the build writes from the windows' own, in E2E_LAYOUT_DIR (which CTest gives every test).
layout = types.SimpleNamespace(**{
    name: value for name, value in runpy.run_path(os.path.join(os.environ["E2E_LAYOUT_DIR"], "layout.py")).items()
    if name.isupper()})

passed = failed = 0


def check(ok, what):
    global passed, failed
    passed, failed = passed + bool(ok), failed + (not ok)
    print(("ok: " if ok else "FAILED: ") + what, flush=True)


def finish():
    """The closing line; ends the program, with status 1 if a check failed."""
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


def wait_until(seconds, condition, interval=0.1):
    """Asks CONDITION every INTERVAL seconds until it gives something true, for SECONDS at most;
    returns that or the last value. Events that arrive meanwhile reach their listeners."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        value = condition()
        if value or time.time() > end:
            return value
        time.sleep(interval)


def applications(name, pid=None):
    """The applications of this name in the accessibility tree (of process PID, when given)."""
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.name == name and (pid is None or app.get_process_id() == pid):
                found.append(app)
        except GLib.Error:  # gone while being asked
            pass
    return found


def find_app(name, timeout=WAIT, pid=None):
    """The game's application in the accessibility tree: the one of this name (and of process
    PID, when given) that holds a window, or None once TIMEOUT has passed. Not merely the first
    of that name: a GTK library in the process (Qt's GTK platform theme) may register an
    application of its own under the same name and process, with nothing in it."""
    def look():
        for app in applications(name, pid):
            try:
                if app.childCount > 0:
                    return app
            except GLib.Error:
                pass
        return None
    return wait_until(timeout, look, interval=0.2)


def find_game(name, timeout=WAIT, pid=None):
    """The game's application in the accessibility tree, checked to be there and to be the
    only one of its name; ends the program when it does not show up."""
    app = find_app(name, timeout, pid)
    check(app is not None, "the game shows up in the accessibility tree")
    if app is None:
        finish()
    same = applications(name, pid)
    check(len(same) == 1, f"the game is one application in the accessibility tree ({len(same)} of its name)")
    return app


# Role names as at-spi2-core 2.46 (Debian 12) gives them, for the roles a later one renamed:
# 2.56 (Debian 13) calls a push button "button".
RENAMED_ROLES = {Atspi.Role.PUSH_BUTTON: "push button"}


def role_name(acc):
    """The accessible's role by name, spelled the same under every at-spi2-core."""
    return RENAMED_ROLES.get(acc.getRole()) or acc.getRoleName()


def named(app, role, name):
    """The controls of this role whose accessible name is NAME."""
    return pyatspi.utils.findAllDescendants(app, lambda a: role_name(a) == role and (a.name or "") == name)


def matching(app, role, pattern):
    """The controls of this role whose whole accessible name matches the regular expression PATTERN."""
    return pyatspi.utils.findAllDescendants(
        app, lambda a: role_name(a) == role and re.fullmatch(pattern, a.name or "") is not None)


def starting(app, role, prefix):
    """The controls of this role whose accessible name starts with PREFIX."""
    return pyatspi.utils.findAllDescendants(
        app, lambda a: role_name(a) == role and (a.name or "").startswith(prefix))
