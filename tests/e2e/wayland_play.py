"""Drives the game on a Wayland compositor through AT-SPI and checks what the
compositor holds of it (weston's scene graph): that its windows are Wayland
surfaces of this process, their client size, and which one is in front.

  wayland_play.py play PID   the windows, About opened and closed, moves, "Exit"
  wayland_play.py about PID  opens About and leaves it open (for a signal to end the game)
"""
import re
import subprocess
import sys

import pyatspi

from e2e_support import WAIT, check, find_game, finish, layout, matching, named, starting, wait_until

MAIN = 'Игра "Равносум"'  # the title
MAIN_NAME = "Игра Равносум"  # what a screen reader calls the window (no quotes to read out)
# A digit button is named by its digit and its cell: "5, ряд 2, столбец 2".
DIGIT = r"[1-9], ряд [1-3], столбец [1-3]"
ABOUT = "О программе"


VIEW = re.compile(r"View \d+ \(role (?P<role>[^,]*), PID (?P<pid>\d+), .*?top-level window '(?P<title>.*)' of")
OPAQUE = re.compile(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]")


def toplevels(pid):
    """The mapped top-level windows of process PID, front first: (title, role, client size)."""
    dump = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True, timeout=10).stdout
    windows = []
    for block in re.split(r"\n(?=\s*View )", dump):
        view = VIEW.search(block)
        if not view or int(view["pid"]) != pid:
            continue
        opaque = OPAQUE.search(block)
        size = (int(opaque[3]) - int(opaque[1]), int(opaque[4]) - int(opaque[2])) if opaque else None
        windows.append((view["title"], view["role"], size))
    return windows


def titles(pid):
    return [w[0] for w in toplevels(pid)]


def press(control):
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def showing(app, title):
    return any(w.name == title and w.getState().contains(pyatspi.STATE_SHOWING) for w in app)


def filled(cells):
    return sorted(c.name for c in cells if ", пусто" not in c.name)


mode, pid = sys.argv[1], int(sys.argv[2])
app = find_game("ravnosum", pid=pid)

main = wait_until(WAIT, lambda: [w for w in toplevels(pid) if w[0] == MAIN and w[2]])
check(len(main) == 1 and main[0][1] == "xdg_toplevel",
      f"the main window is an xdg toplevel of the game's own process on the compositor: {main}")
MAIN_SIZE = (layout.MAIN_WIDTH, layout.MAIN_HEIGHT)
ABOUT_SIZE = (layout.ABOUT_WIDTH, layout.ABOUT_HEIGHT)
check(main and main[0][2] == MAIN_SIZE, f"its client area is {MAIN_SIZE} on the compositor: {main and main[0][2]}")
frame = [w for w in app if w.name == MAIN_NAME]
extents = frame[0].queryComponent().getExtents(pyatspi.WINDOW_COORDS) if frame else None
check(extents is not None and (extents.width, extents.height) == MAIN_SIZE,
      f"the game reports the same client size: {extents}")

about_button = named(app, "push button", "О программе")
check(len(about_button) == 1, "\"?\" is found by its name")
if mode == "about":
    press(about_button[0])
    check(wait_until(WAIT, lambda: ABOUT in titles(pid)), "About is shown")
    finish()

digits = matching(app, "push button", DIGIT)
check(len(digits) == 81, f"81 digit buttons are listed by name ({len(digits)})")
cells = starting(app, "label", "Клетка, ")
check(len(cells) == 9, f"the nine cells are listed ({len(cells)})")
new_game = named(app, "push button", "New Game, новая игра")
exit_button = named(app, "push button", "Exit, выход")
check(len(new_game) == 1 and len(exit_button) == 1, "\"New Game\" and \"Exit\" are found by their names")
centre = [b for b in digits if b.name == "5, ряд 2, столбец 2"]
if not (about_button and centre and len(cells) == 9 and new_game and exit_button):
    finish()

press(centre[0])
after_move = wait_until(WAIT, lambda: (lambda f: f if len(f) == 2 else None)(filled(cells)))
check(after_move and "Клетка, ряд 2, столбец 2, 5" in after_move,
      f"a digit press gets the computer's reply, two cells filled: {filled(cells)}")

spare = [b for b in digits if b.getState().contains(pyatspi.STATE_SHOWING)
         and b.getState().contains(pyatspi.STATE_ENABLED)]
press(about_button[0])
check(wait_until(WAIT, lambda: showing(app, ABOUT)), "\"?\" opens About")
front = wait_until(WAIT, lambda: (lambda t: t if t[:1] == [ABOUT] else None)(titles(pid)))
check(front == [ABOUT, MAIN], f"About is in front of the main window on the compositor: {titles(pid)}")
about = wait_until(WAIT, lambda: [w for w in toplevels(pid) if w[0] == ABOUT and w[2]])
check(about and about[0][2] == ABOUT_SIZE, f"About's client area is {ABOUT_SIZE}: {about and about[0][2]}")

# While About is shown, the main window's buttons cannot be pressed: a digit that could
# be placed, "New Game" and "Exit" are not sensitive and offer no press.
board = filled(cells)
blocked = spare[:1] + new_game + exit_button
wait_until(WAIT, lambda: not any(c.getState().contains(pyatspi.STATE_SENSITIVE) for c in blocked))
check(len(blocked) == 3 and not any(c.getState().contains(pyatspi.STATE_SENSITIVE) or c.queryAction().nActions
                                    for c in blocked),
      f"while About is shown a digit, \"New Game\" and \"Exit\" are not sensitive and offer no press: "
      f"{[(c.name, c.getState().contains(pyatspi.STATE_SENSITIVE), c.queryAction().nActions) for c in blocked]}")
check(filled(cells) == board, f"the board is unchanged while About is shown: {filled(cells)}")
check(showing(app, ABOUT) and titles(pid) == [ABOUT, MAIN], f"both windows are still open: {titles(pid)}")

ok = named(app, "push button", "OK, закрыть окно О программе")
check(len(ok) == 1, "OK is found by its name")
if ok:
    press(ok[0])
check(wait_until(WAIT, lambda: titles(pid) == [MAIN]), f"OK closes About: {titles(pid)}")
check(not showing(app, ABOUT), "About is no longer shown")
check(filled(cells) == board, "OK changes nothing on the board")

spare = [b for b in digits if b.getState().contains(pyatspi.STATE_SHOWING)
         and b.getState().contains(pyatspi.STATE_ENABLED)]
if spare:
    press(spare[0])
check(wait_until(WAIT, lambda: len(filled(cells)) == 4), f"after OK a press moves again: {filled(cells)}")

press(exit_button[0])
finish()
