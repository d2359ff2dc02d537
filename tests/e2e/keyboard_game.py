"""Plays one whole game with the keyboard alone, as a person would: Tab until the focus is on
a digit button, then Space, until the game ends. The keys go through xdotool to the X server
in DISPLAY, with no window named, to where the keyboard's focus is (there a compositor takes
them and hands them to the game); what they did is read back through AT-SPI.

  keyboard_game.py PID          the game of process PID, on the board it shows at the start
  keyboard_game.py PID to NAME  Shift+Tab alone (backwards, which from the board is shorter), until
                                the control named NAME has the focus
"""
import subprocess
import sys
import time

import pyatspi

from e2e_support import check, find_game, finish, starting, until

KEYS_PER_MOVE = 100  # a Tab past every other control of the window and back, with room to spare


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def focused(app):
    found = pyatspi.utils.findDescendant(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
    return found.name if found is not None else ""


def filled(cells):
    return sorted(c.name for c in cells if ", цифра " in c.name)


pid = int(sys.argv[1])
app = find_game("ravnosum", pid=pid)
if sys.argv[2:3] == ["to"]:
    for _ in range(KEYS_PER_MOVE):
        now = focused(app)
        if now == sys.argv[3]:
            break
        key("shift+Tab")
        if not until(lambda: focused(app) != now, timeout=5, interval=0.02):
            break  # the keys do not reach the game
    check(focused(app) == sys.argv[3], f"Shift+Tab brings the focus to {sys.argv[3]}: {focused(app)}")
    finish()
cells = starting(app, "label", "Клетка: ")
result = starting(app, "label", "Результат: ")
check(len(cells) == 9 and len(result) == 1, f"the nine cells and the result are listed ({len(cells)}, {len(result)})")
if len(cells) != 9 or len(result) != 1:
    finish()
check(until(lambda: focused(app).startswith("Цифра ")), f"a digit button has the focus at the start: {focused(app)}")
check(not filled(cells) and result[0].name == "Результат: ?", f"the board starts empty: {filled(cells)}")

moves = keys = 0
unanswered = []
while result[0].name == "Результат: ?" and keys < 9 * KEYS_PER_MOVE:
    now = focused(app)
    if not now.startswith("Цифра "):
        before = now
        key("Tab")
        keys += 1
        until(lambda: focused(app) != before, timeout=5, interval=0.02)
        continue
    # "Цифра 5 в клетку: строка 2, столбец 2": the cell this press fills.
    place = now.split(": ", 1)[1]
    board = filled(cells)
    key("space")
    keys += 1
    moves += 1
    # The move shows, and then the computer's reply or the end of the game.
    answered = until(lambda: any(place in c for c in filled(cells))
                     and (len(filled(cells)) >= len(board) + 2 or result[0].name != "Результат: ?"),
                     timeout=10, interval=0.02)
    if not answered:
        unanswered.append(now)
        break

check(not unanswered, f"every Space on a digit button placed its digit, the computer answering: {unanswered}")
check(result[0].name in ("Результат: Вы выиграли", "Результат: Вы проиграли", "Результат: Ничья"),
      f"the game ended with a result after {moves} moves and {keys} keys: {result[0].name}, {filled(cells)}")
finish()
