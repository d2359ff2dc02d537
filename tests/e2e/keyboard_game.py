"""Plays one whole game with the keyboard alone, as a person would: Tab until the focus is on
a digit button, then Space, until the game ends. The keys go through xdotool to the X server
in DISPLAY, with no window named, to where the keyboard's focus is (there a compositor takes
them and hands them to the game); what they did is read back through AT-SPI.

  keyboard_game.py PID          the game of process PID, on the board it shows at the start
  keyboard_game.py PID to NAME  Shift+Tab alone (backwards, which from the board is shorter), until
                                the control named NAME has the focus
"""
import re
import subprocess
import sys

import pyatspi

from e2e_support import WAIT, check, find_game, finish, wait_until

KEYS_PER_MOVE = 100  # a Tab past every other control of the window and back, with room to spare


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def focused(app):
    found = pyatspi.utils.findDescendant(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
    return found.name if found is not None else ""


# The accessible names, read loosely: a digit button says its digit and its cell ("Цифра 5 в
# клетку: строка 2, столбец 2", or "5, ряд 2, столбец 2"), a cell its place and digit once
# filled ("Клетка: строка 2, столбец 2, цифра 5", or "Клетка, ряд 2, столбец 2, 5"), the result
# field its heading and the result.
DIGIT = re.compile(r"^(Цифра )?[1-9]\b")
PLACE = re.compile(r"(строка|ряд) [1-3], столбец [1-3]")
FILLED = re.compile(r"(строка|ряд) [1-3], столбец [1-3], (цифра )?[1-9]\b")
RESULTS = ("Вы выиграли", "Вы проиграли", "Ничья")


def is_digit(name):
    return bool(DIGIT.match(name)) and bool(PLACE.search(name))


def filled(cells):
    return sorted(c.name for c in cells if FILLED.search(c.name))


def outcome(field):
    return next((r for r in RESULTS if r in field.name), None)


pid = int(sys.argv[1])
app = find_game("ravnosum", pid=pid)
if sys.argv[2:3] == ["to"]:
    target = sys.argv[3].lower()
    for _ in range(KEYS_PER_MOVE):
        now = focused(app)
        if target in now.lower():
            break
        key("shift+Tab")
        if not wait_until(5, lambda: focused(app) != now, interval=0.02):
            break  # the keys do not reach the game
    check(target in focused(app).lower(), f"Shift+Tab brings the focus to {sys.argv[3]}: {focused(app)}")
    finish()
def called(prefix):
    """The controls, of any role, whose accessible name starts with PREFIX."""
    return pyatspi.utils.findAllDescendants(app, lambda a: (a.name or "").startswith(prefix))


cells = [c for c in called("Клетка") if PLACE.search(c.name)]
# The field, not its heading: the name goes on after the heading's word.
result = [f for f in called("Результат") if len(f.name.rstrip(":")) > len("Результат")]
check(len(cells) == 9 and len(result) == 1, f"the nine cells and the result are listed ({len(cells)}, {len(result)})")
if len(cells) != 9 or len(result) != 1:
    finish()
check(wait_until(WAIT, lambda: is_digit(focused(app))), f"a digit button has the focus at the start: {focused(app)}")
check(not filled(cells) and not outcome(result[0]), f"the board starts empty: {filled(cells)}, {result[0].name}")

moves = keys = 0
unanswered = []
while not outcome(result[0]) and keys < 9 * KEYS_PER_MOVE:
    now = focused(app)
    if not is_digit(now):
        before = now
        key("Tab")
        keys += 1
        wait_until(5, lambda: focused(app) != before, interval=0.02)
        continue
    place = PLACE.search(now)[0]  # the cell this press fills
    board = filled(cells)
    key("space")
    keys += 1
    moves += 1
    # The move shows, and then the computer's reply or the end of the game.
    answered = wait_until(10, lambda: any(place in c for c in filled(cells))
                          and (len(filled(cells)) >= len(board) + 2 or outcome(result[0])),
                          interval=0.02)
    if not answered:
        unanswered.append(now)
        break

check(not unanswered, f"every Space on a digit button placed its digit, the computer answering: {unanswered}")
check(outcome(result[0]) is not None,
      f"the game ended with a result after {moves} moves and {keys} keys: {result[0].name}, {filled(cells)}")
finish()
