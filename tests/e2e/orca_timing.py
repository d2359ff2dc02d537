"""How soon a move's report is heard (orca.sh GAME --timing [MOVES] starts it): Space on the
focused digit, game after game (New Game pressed in between, not timed), each press once
everything has been said; for each press the
seconds from the key to the first word of the report (the utterance that names the move), to
its last word, and what was said in between. Ends with the median of the first words."""
import os
import statistics
import sys
import time

from e2e_support import find_app, wait_until
from orca_speech import Speech, press

import pyatspi
from gi.repository import Atspi

fast = len(sys.argv) > 1 and sys.argv[1] == "fast"
moves = int(sys.argv[1]) if len(sys.argv) > 1 and not fast else 20
speech = Speech()
app = find_app(os.environ["GAME_NAME"], pid=int(os.environ["GAME_PID"]))
if app is None:
    sys.exit("the game is not in the accessibility tree")
app.set_cache_mask(Atspi.Cache.NONE)


def focused_name():
    def look():
        found = pyatspi.utils.findDescendant(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
        return found.name if found is not None else None
    return wait_until(10, look) or ""


def on_digit(name):
    return "ряд" in name


def fast_game(spacing):
    result = pyatspi.utils.findDescendant(app, lambda a: (a.name or "").startswith("Результат,"))
    speech.wait_quiet(0, quiet=1.5)
    mark = speech.mark()
    first = time.time()
    keys = 0
    while "пока нет" in result.name and keys < 9:
        press("space")
        keys += 1
        time.sleep(max(0.0, first + keys * spacing - time.time()))
    said = speech.wait_quiet(mark, quiet=1.5)
    for u in said:
        print(f"  {float(u.start) - first:5.2f} s {u}")
    mark = speech.mark()
    press("statusbar")
    print("status bar:", speech.wait_for(lambda text: "Свободн" in text, mark))


if fast:
    fast_game(float(sys.argv[2]) if len(sys.argv) > 2 else 0.5)
    sys.exit(0)
speech.wait_quiet(0, quiet=1.5)
firsts = []
over = False  # the last report ended the game
n = -1
while len(firsts) < moves and n < 3 * moves:
    n += 1
    where = focused_name()
    # On to a digit (round through the side controls), or to New Game, with keys not timed.
    for _ in range(12):
        if on_digit(where) != over:
            break
        mark = speech.mark()
        press("Tab")
        speech.wait_quiet(mark, quiet=0.5)
        where = focused_name()
    mark = speech.mark()
    key_at = time.time()
    press("space")
    report = speech.wait_for(lambda text: "поставил" in text or "Новая игра" in text, mark)
    said = speech.wait_quiet(mark, quiet=1.0)
    if report is None:
        print(f"{n + 1:2}. on «{where}»: no report; heard {said}", flush=True)
        continue
    first = float(report.start) - key_at
    last = first + report.length
    before = [u for u in said if u is not report and float(u.start) < float(report.start)]
    if "Новая игра" not in report.text:
        firsts.append(first)
    over = any(result in report.text for result in ("Вы выиграли", "Вы проиграли", "Ничья"))
    print(f"{n + 1:2}. on «{where}»: report at {first:.2f} s, ends {last:.2f} s; before it {before}; "
          f"after it {[u for u in said if float(u.start) > float(report.start)]}", flush=True)
if firsts:
    print(f"key to the report's first word, {len(firsts)} moves: median {statistics.median(firsts):.2f} s, "
          f"{min(firsts):.2f}–{max(firsts):.2f} s")
