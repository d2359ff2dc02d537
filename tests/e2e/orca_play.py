"""What a blind player hears from Orca (orca.sh starts it all): one whole game played by the
keyboard alone, a new game opened by the computer, and the About window. After each key
the test reads from the accessibility tree what the game did (the focus, the cells, the
line sum, the result), as the screen shows it, and checks that Orca said it: the digit and
cell of the player's move and of the computer's reply, the line sum once known, the result
in the window's words, the new focus; each complete, once, and nothing of an earlier turn."""
import os
import random
import re
import shutil
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, Gio, GLib

from e2e_support import check, find_app, finish, layout, role_name, wait_until
from orca_speech import Speech, press

# Words speech-dispatcher puts for punctuation at Orca's level: not part of what a text says.
PUNCTUATION = {"двоеточие", "кавычка", "тире", "длинное", "короткое", "дефис", "точка", "запятая",
               "левая", "правая", "елочка"}  # « and » are «левая/правая кавычка ёлочка»


def bus_account():
    """The accessibility bus's switches as its launcher gives them (Qt 6.4 turns its
    accessibility on from them), and the processes connected to that bus."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(bus, name, path, interface, method, args=None):
        return bus.call_sync(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()
    status = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "GetAll",
                  GLib.Variant("(s)", ("org.a11y.Status",)))[0]
    address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")[0]
    a11y = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    bus = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
    pids = sorted(call(a11y, *bus, "GetConnectionUnixProcessID", GLib.Variant("(s)", (n,)))[0]
                  for n in call(a11y, *bus, "ListNames")[0] if n.startswith(":"))
    return f"{status}, processes connected {pids}"


def show_missing_game():
    """What can be told of a game that did not show up: the applications in the tree, the
    game's process, and where each of its threads stands (with gdb, where it is installed)."""
    listed = []
    for a in pyatspi.Registry.getDesktop(0):
        try:
            listed.append((a.name, a.get_process_id(), a.childCount))
        except Exception as error:
            listed.append(("?", "?", str(error)[:80]))
    print(f"the applications in the tree (name, process, windows): {listed}", flush=True)
    try:
        print(f"the accessibility bus: {bus_account()}", flush=True)
    except GLib.Error as error:
        print(f"the accessibility bus does not answer: {error}", flush=True)
    try:
        with open(f"/proc/{game_pid}/stat") as f:
            print(f"the game's process {game_pid}: state {f.read().split(') ')[1].split()[0]}", flush=True)
    except OSError:
        print(f"the game's process {game_pid} has ended", flush=True)
        return
    if shutil.which("gdb"):
        subprocess.run(["gdb", "-p", str(game_pid), "-batch", "-ex", "thread apply all bt 12"],
                       stdin=subprocess.DEVNULL, timeout=60)


began = time.time()
speech = Speech()
game_pid = int(os.environ["GAME_PID"])
app = find_app(os.environ["GAME_NAME"], pid=game_pid)
check(app is not None, "the game shows up in the accessibility tree")
if app is None:
    show_missing_game()
    finish()
# Every property read live from the game: this process runs no loop for the events that keep
# AT-SPI's cache of names and states up to date, so a cached name could be a move old.
app.set_cache_mask(Atspi.Cache.NONE)

# How long to wait for something to be said; shorter once something was not, so that a game
# that says nothing fails in a few seconds instead of waiting out every step. Longer when the
# speech is slower than the test's own rate (SPEECH_WPM, 900 words a minute).
slowness = max(1.0, 900 / float(os.environ.get("SPEECH_WPM", "900")))
patience = 10.0 * slowness


def words(text):
    """A text as heard: its words in lower case, punctuation and its spoken names left out."""
    text = text.lower().replace("ё", "е").replace("точка с запятой", " ")  # ";"
    return " ".join(w for w in re.findall(r"\w+", text) if w not in PUNCTUATION)


def contains(utterance_words, phrase_words):
    return f" {phrase_words} " in f" {utterance_words} "


def names(u):
    return words(u.text)


def states(acc):
    try:
        return acc.getState()
    except Exception:
        return None


# Every control of each window, walked once (a walk of the tree takes a while over D-Bus);
# the About window's controls are made when it is first shown, so a window is walked again
# when what is looked for is not found.
controls_of = {}


def controls(window, fresh=False):
    key = window.path
    if fresh or key not in controls_of:
        try:
            controls_of[key] = pyatspi.utils.findAllDescendants(window, lambda a: True)
        except Exception:
            controls_of[key] = []
    return controls_of[key]


def descendants(pred, window=None):
    return [a for a in controls(window or main_window()) if pred(a)]


def active_window():
    for window in app:
        s = states(window)
        if s is not None and s.contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def focused():
    """The control with the keyboard's focus, in the active window."""
    window = active_window()
    if window is None:
        return None
    for fresh in (False, True):
        found = [a for a in controls(window, fresh) if states(a) is not None and states(a).contains(pyatspi.STATE_FOCUSED)]
        if found:
            # The deepest one with a name: a text field's inner part may say it has the focus too.
            named = [f for f in found if name(f)]
            return (named or found)[-1]
    return None


def role(acc):
    try:
        return role_name(acc)
    except Exception:
        return ""


def name(acc):
    try:
        return acc.name or ""
    except Exception:
        return ""


def main_window():
    return app[0]


def extents(acc):
    return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def digit_button(acc):
    """(digit, row, column) of a digit button from where it stands on the board, or None."""
    if acc is None or role(acc) != "push button" or not same(window_of(acc), main_window()):
        return None
    try:
        w, b = extents(main_window()), extents(acc)
    except Exception:
        return None
    x, y = b.x - w.x, b.y - w.y
    if not (0 <= x < 3 * layout.CELL_PITCH and 0 <= y < 3 * layout.CELL_PITCH):
        return None
    col, row = x // layout.CELL_PITCH + 1, y // layout.CELL_PITCH + 1
    kx = (x % layout.CELL_PITCH - layout.PAD_INSET) // layout.KEY_PITCH
    ky = (y % layout.CELL_PITCH - layout.PAD_INSET) // layout.KEY_PITCH
    return 3 * ky + kx + 1, row, col


cells = []


def board():
    """{(row, column): digit} of the filled cells, read from the cells' accessible names
    (their row, column and digit, in that order), and the cell marked as the computer's move.
    The names are read one by one, and the game may move between two reads: the board is
    read until two readings agree."""
    if not cells:
        cells.extend(descendants(lambda a: name(a).startswith("Клетка")))
    last = None
    for _ in range(10):
        now = board_once()
        if now == last:
            break
        last = now
    return now


def board_once():
    filled, computers = {}, None
    for cell in cells:
        numbers = [int(n) for n in re.findall(r"\d+", name(cell))]
        if len(numbers) == 3:
            filled[numbers[0], numbers[1]] = numbers[2]
            if "последний ход компьютера" in name(cell):
                computers = (numbers[0], numbers[1])
    return filled, computers


fields = {}


def field(caption):
    """What a side field shows after its caption ("Сумма", "Результат"): '' while unknown."""
    if caption not in fields:
        fields[caption] = descendants(lambda a: name(a).startswith(caption))
    found = sorted((name(a) for a in fields[caption]), key=len)
    value = found[-1][len(caption):].strip(" :,") if found else ""
    return "" if value in ("?", "пока нет") else value


def game_over():
    return field("Результат") != ""


# The eight lines in line order, as cells (row, column), and as the game names them after the sum.
LINES = ([[(r, c) for c in (1, 2, 3)] for r in (1, 2, 3)] + [[(r, c) for r in (1, 2, 3)] for c in (1, 2, 3)] +
         [[(1, 1), (2, 2), (3, 3)], [(1, 3), (2, 2), (3, 1)]])
LINE_WORDS = ["по ряду 1", "по ряду 2", "по ряду 3", "по столбцу 1", "по столбцу 2", "по столбцу 3",
              "по диагонали из левого верхнего угла", "по диагонали из правого верхнего угла"]


def first_complete(filled):
    return next((i for i, line in enumerate(LINES) if all(cell in filled for cell in line)), None)


def sum_source(filled, reply):
    """Which side's move made the line sum known, and its line, from the board after the turn
    and the computer's reply (None when it made none): the sum is the first complete line's."""
    mine = {cell: d for cell, d in filled.items() if not reply or cell != (reply[1], reply[2])}
    line = first_complete(mine)
    if line is not None:
        return "player", line
    return "computer", first_complete(filled)


def said_after(mark, wanted, what):
    """Waits until every phrase of WANTED (word strings) is in an utterance after MARK that
    has been heard to its end or cut off; returns the utterances after MARK."""
    global patience

    def all_heard():
        done = [u for u in speech.since(mark) if u.ended or u.cut]
        return all(any(contains(names(u), w) for u in done) for w in wanted)

    ok = wait_until(patience, all_heard, interval=0.02)
    if not ok:
        patience = 4.0 * slowness
    said = speech.since(mark)
    print(f"  {time.time() - began:4.1f} s, heard after {what}: {said}", flush=True)
    return said


def one_complete(said, phrase, what):
    """Checks that PHRASE was said in exactly one utterance, heard to its end; returns its index."""
    having = [i for i, u in enumerate(said) if contains(names(u), phrase)]
    check(len(having) == 1, f"{what}: «{phrase}» said once ({len(having)} times)")
    if having:
        check(said[having[0]].ended, f"{what}: «{phrase}» heard to its end, not cut off")
        return having[0]
    return None


def no_colon(said, what):
    spoken = [u.text for u in said if re.search(r"двоеточие|тире", u.text)]
    check(not spoken, f"{what}: no colon or dash spoken {spoken}")


def move_words(digit, row, col):
    return f"{digit} в ряд {row} столбец {col}"


def focus_words(acc):
    return words(name(acc))


def key_then_focus(key, what, lands=None):
    """Presses KEY and checks that the name of the control the focus lands on is said, and
    for a digit its own digit and cell (from where the button stands). The focus lands where
    LANDS (a function of the focused control) says, by default on any other control: the game
    may take the key some time after it was sent, as Qt's accessibility hands it to the screen
    reader first and waits for its answer, so what has the focus at once may be the focus the
    key leaves."""
    before = focused()
    mark = speech.mark()
    press(key)

    def moved():
        f = focused()
        return f if f is not None and (lands(f) if lands else not same(f, before)) else None
    now = wait_until(10, moved)
    said = said_after(mark, [focus_words(now)] if now is not None else [], what)
    check(now is not None and any(contains(names(u), focus_words(now)) for u in said),
          f"{what}: the focused control's name is said ({name(now)!r})")
    no_colon(said, what)
    button = digit_button(now)
    if button:
        digit, row, col = button
        check(any(re.search(rf"\b{digit}\b.*\b(ряд|строка) {row} столбец {col}\b", names(u)) for u in said),
              f"{what}: the focused digit's own digit and cell are said ({digit}, ряд {row}, столбец {col})")
    return now, said


def window_of(acc):
    """The top-level window holding ACC."""
    try:
        while acc is not None and acc.parent is not None and role(acc.parent) != "application":
            acc = acc.parent
    except Exception:
        return None
    return acc


def same(a, b):
    try:
        return a is not None and b is not None and a.path == b.path
    except Exception:
        return False


def hear_start():
    """The start: the window, its title and its role, then the focused control."""
    wait_until(30, focused)
    start_focus = focused()
    said = said_after(0, [focus_words(start_focus)] if start_focus else [], "the start")
    titled = [i for i, u in enumerate(said) if "равносум" in names(u)]
    check(titled and "рамка" in names(said[titled[0]]), "the start: the window's title is said with its role «рамка»")
    check(titled and start_focus is not None and
          any(contains(names(u), focus_words(start_focus)) for u in said[titled[0]:]),
          "the start: the focused control is said after the window")
    no_colon(said, "the start")


def play_game():
    """One whole game: Space on the focused digit, with a Tab first on the second move."""
    placed = []  # (digit, row, column) of every move so far, for what would be stale
    turn = 0
    while not game_over() and turn < 9:
        turn += 1
        if turn == 2:
            # Tab to the next free digit, back with Shift+Tab when Tab left the board.
            now, _ = key_then_focus("Tab", f"move {turn}, Tab")
            if not digit_button(now):
                key_then_focus("shift+Tab", f"move {turn}, Shift+Tab")
        mine = digit_button(focused())
        check(mine is not None, f"move {turn}: the focus is on a digit ({name(focused())!r})")
        if mine is None:
            break
        placed += press_digit(turn, mine, placed)
    check(game_over(), f"the game ended by the keyboard alone ({field('Результат')!r})")
    return placed


def press_digit(turn, mine, placed):
    """Space on the digit MINE: what the board shows then is what must be heard. Returns
    the moves made."""
    digit, row, col = mine
    before, _ = board()
    sum_before = field("Сумма")
    mark = speech.mark()
    press("space")
    what = f"move {turn}, {digit} to ряд {row}, столбец {col}"

    def settled():
        filled, computers = board()
        if (row, col) not in filled:
            return None
        if game_over() or (computers is not None and computers not in before and computers != (row, col)):
            return filled, computers
        return None
    state = wait_until(10, settled)
    check(state is not None, f"{what}: the board shows the move, and the computer's reply or the end")
    if state is None:
        return [mine]
    filled, computers = state
    check(filled.get((row, col)) == digit, f"{what}: the cell holds the digit pressed")
    reply = None
    if computers is not None and computers not in before and computers != (row, col):
        reply = (filled[computers], *computers)
    total, result = field("Сумма"), field("Результат")
    now = wait_until(5, focused)
    wanted = [move_words(*mine)] + ([move_words(*reply)] if reply else [])
    sum_words = None
    if total and not sum_before:
        side, line = sum_source(filled, reply)
        sum_words = words(f"сумма {total} {LINE_WORDS[line]}")
        wanted.append(sum_words)
    if result:
        wanted.append(words(result))
    focus_now = focus_words(now) if now is not None else None
    said = said_after(mark, wanted + ([focus_now] if focus_now else []), what)

    at_mine = one_complete(said, move_words(*mine), f"{what}: the player's move")
    if reply:
        at_reply = one_complete(said, move_words(*reply), f"{what}: the computer's reply {reply}")
        if at_mine is not None and at_reply is not None:
            order = at_mine < at_reply or (at_mine == at_reply and names(said[at_mine]).index(move_words(*mine)) <
                                           names(said[at_mine]).index(move_words(*reply)))
            check(order, f"{what}: the player's move is said before the computer's reply")
    if sum_words:
        at_sum = one_complete(said, sum_words, f"{what}: the line sum, now known, with its line")
        if at_sum is not None:
            check_sum_place(names(said[at_sum]), sum_words, mine, reply, side, what)
    if result:
        one_complete(said, words(result), f"{what}: the result, as the window shows it ({result})")
    if focus_now:
        check(any(contains(names(u), focus_now) for u in said), f"{what}: the new focus is said ({name(now)!r})")
    if not result:
        check(digit_button(now) is not None, f"{what}: the game goes on, the focus stays on a digit ({name(now)!r})")
    stale = [u.text for u in said for m in placed if contains(names(u), move_words(*m))]
    check(not stale, f"{what}: nothing of an earlier turn is said {stale}")
    texts = [names(u) for u in said]
    check(len(texts) == len(set(texts)), f"{what}: nothing is said twice")
    no_colon(said, what)
    return [mine] + ([reply] if reply else [])


def check_sum_place(text, sum_words, mine, reply, side, what):
    """The sum is said right after the move that made it: the player's, before the reply; the
    computer's, after it."""
    at = text.find(sum_words)
    after_mine = text.find(move_words(*mine)) < at
    before_reply = reply is None or at < text.find(move_words(*reply))
    check(after_mine and (before_reply if side == "player" else not before_reply),
          f"{what}: the sum is said right after the {side}'s move that made it")
    sums_made[side] += 1


sums_made = {"player": 0, "computer": 0}  # line sums checked, by the side that made them


def new_game_button(acc):
    return role(acc) == "push button" and re.search(r"new game|новая игра", words(name(acc)))


def new_game(placed):
    """A new game opened by the computer: the box cleared, then New Game."""
    for _ in range(6):
        now, _ = key_then_focus("Tab", "to the box «Вы делаете первый ход»")
        if role(now) == "check box":
            break
    check(role(now) == "check box", "the check box is reached by Tab")
    if role(now) == "check box" and states(now).contains(pyatspi.STATE_CHECKED):
        mark = speech.mark()
        press("space")
        wait_until(10, lambda: not states(now).contains(pyatspi.STATE_CHECKED))
        said = said_after(mark, ["не отмечено"], "Space on the check box")
        check(any(contains(names(u), "не отмечено") for u in said), "the box is said cleared")
    for _ in range(6):
        now, _ = key_then_focus("Tab", "to New Game")
        if new_game_button(now):
            break
    check(new_game_button(now), f"New Game is reached by Tab ({name(now)!r})")
    check("new game" in words(name(now)),
          f"New Game's name holds its caption, as a sighted helper reads it ({name(now)!r})")
    mark = speech.mark()
    press("space")
    # One digit on the board, marked as the computer's.
    opening = wait_until(10, lambda: (lambda b: b if len(b[0]) == 1 and b[1] in b[0] else None)(board()))
    check(opening is not None, "New Game: the computer opens the game on the board")
    wanted = ["новая игра"]
    if opening:
        (cell, digit), = opening[0].items()
        wanted.append(move_words(digit, *cell))
    said = said_after(mark, wanted, "New Game")
    one_complete(said, "новая игра", "New Game: a new game is announced")
    if opening:
        one_complete(said, move_words(digit, *cell), f"New Game: the computer's opening move ({digit} to {cell})")
    # The last game's moves, but for one the computer happens to open this game with.
    old = [m for m in placed if not opening or m != (digit, *cell)]
    stale = [u.text for u in said for m in old if contains(names(u), move_words(*m))]
    check(not stale, f"New Game: nothing of the last game is said {stale}")
    no_colon(said, "New Game")


def about_button(acc):
    return "о программе" in words(name(acc)) and same(window_of(acc), main_window())


def about_focus():
    f = focused()
    return f if f is not None and window_of(f) is not None and not same(window_of(f), main_window()) else None


def about():
    """About: "?" takes no keyboard focus (the window's design), so it is pressed through its
    accessible action, as an assistive tool can; then the window's title and role, the
    rules line by line with the Down arrow, the links as links, OK."""
    buttons = descendants(about_button)
    check(len(buttons) == 1, f"the About button is found by its name ({[name(b) for b in buttons]})")
    if not buttons:
        return
    mark = speech.mark()
    action = buttons[0].queryAction()
    action.doAction(0)
    inside = wait_until(10, about_focus)
    said = said_after(mark, ["диалог"] + ([focus_words(inside)] if inside else []), "opening About")
    first_titles = len([u for u in speech.wait_quiet(mark, quiet=0.5) if "о программе диалог" in names(u)])
    titled = [u for u in said if "о программе" in names(u)]
    check(any("диалог" in names(u) for u in titled), "About: its title is said with its role «диалог»")
    check(inside is not None and any(contains(names(u), focus_words(inside)) for u in said),
          f"About: the focused control is said ({name(inside)!r})")
    no_colon(said, "opening About")
    if inside is None:
        return
    window = window_of(inside)

    # The rules, line by line with the Down arrow.
    for _ in range(4):
        now, _ = key_then_focus("Tab", "to the rules")
        if role(now) in ("text", "paragraph", "entry"):
            break
    rules = now if role(now) in ("text", "paragraph", "entry") else None
    check(rules is not None, "About: the rules' field is reached by Tab")
    if rules is not None:
        text = rules.queryText()
        lines = []
        # Down to the line that starts with a Latin "c" on the screen, which reads as the
        # Russian «с» of «сможет» and is to be heard as it.
        for n in range(16):
            if lines and "может сделать" in lines[-1]:
                break
            offset = text.caretOffset
            mark = speech.mark()
            press("Down")
            wait_until(5, lambda: text.caretOffset != offset)
            line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
            said = said_after(mark, [words(line)] if words(line) else [], f"Down {n + 1} in the rules")
            check(text.caretOffset > offset and words(line) and
                  any(contains(names(u), words(line)) and u.ended for u in said),
                  f"About: Down {n + 1} reads the next line of the rules, to its end ({line!r})")
            lines.append(line)
        check(len(set(lines)) == len(lines), "About: each Down reads a new line")
        heard = [u.text for u in said if "может сделать" in u.text]
        check(heard and "\u0441может" in heard[0] and "cможет" not in heard[0],
              f"About: the rules' «cможет» is heard with the Russian letter it shows ({heard})")

    # The links: no Tab stops (labels in the window's design), but links to a screen reader,
    # which presents them as such in its review of the window.
    links = [(role(a), name(a)) for a in controls(window, fresh=True) if re.search(r"сайт|почта", words(name(a)))]
    check(len(links) == 2 and all(r == "link" for r, _ in links), f"About: both links are links {links}")

    # OK, and back in the game.
    for _ in range(4):
        now, _ = key_then_focus("Tab", "to OK")
        if role(now) == "push button":
            break
    check(role(now) == "push button" and "ok" in words(name(now)), f"About: OK is reached by Tab ({name(now)!r})")
    if role(now) == "push button":
        now, said = key_then_focus("space", "OK", lands=lambda f: same(window_of(f), main_window()))
        check(now is not None, f"OK closes About, the focus is back in the game, and its name is said ({name(now)!r})")

    check(first_titles == 1, f"About: its title is said once ({first_titles} times)")


def about_five_times():
    """About opened five times with a click on "?" held as a hand holds it, each closed with
    Space on OK: its title said once each time."""
    titles = []
    for n in range(1, 6):
        mark = speech.mark()
        press(f"click:{layout.HELP_X},{layout.HELP_Y}")
        inside = wait_until(10, about_focus)
        said_after(mark, ["диалог"] + ([focus_words(inside)] if inside else []), f"opening About ({n})")
        titles.append(len([u for u in speech.wait_quiet(mark, quiet=0.5) if "о программе диалог" in names(u)]))
        if inside is None:
            break
        mark = speech.mark()
        press("space")
        back = wait_until(10, lambda: (lambda f: f if f is not None and same(window_of(f), main_window()) else None)(
            focused()))
        said_after(mark, [focus_words(back)] if back is not None else [], f"OK ({n})")
        check(back is not None, f"OK ({n}) closes About, the focus back in the game")
    check(titles == [1] * 5, f"About: its title is said once in each of five openings {titles}")


digit_buttons = []  # (button, digit, row, column) of all 81, their names fixed


def free_digits():
    """{(row, column): [digits]} of the digit buttons shown and enabled, by cell."""
    if not digit_buttons:
        for acc in descendants(lambda a: role(a) == "push button"):
            m = re.fullmatch(r"(\d), ряд (\d), столбец (\d)", name(acc))
            if m:
                digit_buttons.append((acc, *map(int, m.groups())))
    free = {}
    for acc, digit, row, col in digit_buttons:
        s = states(acc)
        if s is not None and s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_SENSITIVE):
            free.setdefault((row, col), []).append((digit, acc))
    return free


PRESS_AGAIN = 2.0  # seconds of quiet after the window's title before the command is pressed again


def read_status_bar(what):
    """Orca's "read status bar": the utterance it gives, heard to its end, or None. Orca counts
    the command's two presses as a double press only when it gets them within half a second of
    each other by its own clock; busy longer than that between them with the events of the key
    before (seen under load), it takes them for two single presses and says the window's title
    (once or twice: the second may cut off the first before it is heard). A player who hears the
    title and then nothing presses the command again, and so does the test, once, after
    PRESS_AGAIN (longer than Orca's half second, so that the next press is a new one)."""
    title = words(name(main_window()))
    for attempt in (1, 2):
        mark = speech.mark()
        press("statusbar")

        def answered():
            said = speech.since(mark)
            done = [u for u in said if u.ended or u.cut]
            titled = [u for u in done if names(u) == title]
            quiet = len(done) == len(said) and time.time() - speech.changed > PRESS_AGAIN
            return next((u for u in done if "Свободн" in u.text), None) or (quiet and titled and titled[-1])
        heard = wait_until(patience, answered, interval=0.02) or None
        if heard is None or "Свободн" in heard.text or attempt == 2:
            break
        print(f"  {time.time() - began:4.1f} s, Orca took the status bar command for two single presses"
              f" after {what}: {speech.since(mark)}", flush=True)
    if heard is not None and "Свободн" not in heard.text:
        heard = None
    print(f"  {time.time() - began:4.1f} s, the status bar after {what}: {heard}", flush=True)
    check(heard is not None and heard.ended, f"{what}: Orca reads the status bar to its end")
    return heard.text if heard is not None else ""


ROWS = {"первый": 1, "второй": 2, "третий": 3}
restricted_cells = 0  # empty cells read as taking one digit only or none


def check_cells(reading, filled, free, what):
    """Each empty cell in the reading says what its pad lets it take: «пусто» any free digit,
    «только N» one, «закрыто» none."""
    global restricted_cells
    free_count = 9 - len(filled)
    said = {}
    for row_name, cells in re.findall(r"(Первый|Второй|Третий) ряд, ([^.]*)\.", reading):
        for col, word in enumerate(cells.split(", "), 1):
            said[ROWS[row_name.lower()], col] = word
    wrong = []
    for row in (1, 2, 3):
        for col in (1, 2, 3):
            if (row, col) in filled:
                expected = str(filled[row, col])
            else:
                takes = sorted(d for d, _ in free.get((row, col), []))
                if not takes:
                    expected = "закрыто"
                elif len(takes) == free_count and free_count > 1:
                    expected = "пусто"
                else:
                    expected = "только " + " или ".join(map(str, takes))
                restricted_cells += expected != "пусто"
            if said.get((row, col)) != expected:
                wrong.append(f"({row},{col}) «{said.get((row, col))}», not «{expected}»")
    check(not wrong, f"{what}: the status bar says each cell as its pad shows it {wrong}")


def fast_move(turn, target, what):
    """Space on TARGET (digit, row, column, button), and Tab 0.5 s after it, as a fast player
    presses them, then Orca's "read status bar": the exchange the Tab cut off, whole, in the
    report's words, then the board. Returns the side that made the line sum now, or None."""
    digit, row, col, button = target
    button.queryComponent().grabFocus()
    wait_until(5, lambda: digit_button(focused()) == (digit, row, col))
    before, _ = board()
    sum_before = field("Сумма")
    key_at = time.time()
    press("space")
    time.sleep(max(0.0, key_at + 0.5 - time.time()))
    press("Tab")

    def settled():
        filled, computers = board()
        if (row, col) in filled and (game_over() or (computers is not None and computers not in before)):
            return filled, computers
        return None
    state = wait_until(10, settled)
    check(state is not None, f"{what}: the board shows the move, and the computer's reply or the end")
    if state is None:
        return None
    filled, computers = state
    reply = (filled[computers], *computers) if computers is not None and computers not in before else None
    total, result = field("Сумма"), field("Результат")
    side = None
    expected = f"Вы поставили {digit} в ряд {row}, столбец {col}."
    replied = f" Компьютер поставил {reply[0]} в ряд {reply[1]}, столбец {reply[2]}." if reply else ""
    if total and not sum_before:
        side, line = sum_source(filled, reply)
        found = f" Сумма {total} {LINE_WORDS[line]}."
        expected += found + replied if side == "player" else replied + found
        sums_made[side] += 1
    else:
        expected += replied
    if result:
        expected += f" {result}."
    reading = read_status_bar(what)
    check(words(reading).startswith(words(expected)),
          f"{what}: the status bar gives back the exchange first, whole («{expected}»)")
    check_cells(reading, filled, free_digits(), what)
    return side


def fast_games(wanted):
    """Games of a fast player, each from a new game, until the WANTED side ("player" or
    "computer") makes the line sum: the player completes a line whenever it can, or never
    when the computer is to; then on until an empty cell takes one digit or none."""
    made = None
    for game in range(1, 5):
        buttons = descendants(new_game_button)
        mark = speech.mark()
        buttons[0].queryAction().doAction(0)
        said_after(mark, ["новая игра"], f"game {game}: New Game")
        reading = read_status_bar(f"game {game}: New Game")
        check(words(reading).startswith("новая игра"), f"game {game}: the status bar says first that a game is new")
        made = None
        turn = 0
        while not game_over() and turn < 9:
            turn += 1
            filled, _ = board()
            free = free_digits()
            choices = [(d, r, c, acc) for (r, c), ds in free.items() for d, acc in ds]
            if made is None:
                completing = [t for t in choices if any(
                    (t[1], t[2]) in line and all(cell in filled for cell in line if cell != (t[1], t[2]))
                    for line in LINES)]
                preferred = completing if wanted == "player" else [t for t in choices if t not in completing]
                choices = preferred or choices
            side = fast_move(turn, random.choice(choices), f"game {game}, move {turn}")
            made = made or side
            # On until an empty cell was read as taking one digit or none, or the game is over.
            if made and (made != wanted or restricted_cells > 0):
                break
        if made == wanted:
            break
    check(made == wanted, f"the {wanted}'s move made the line sum in one of the games ({made})")
    check(restricted_cells > 0, f"some empty cell was read as taking one digit or none ({restricted_cells})")


# "game": the start, a whole game and a new game; "about": the start and About; "about-five":
# About opened five times; "fast-player"
# and "fast-computer": a fast player's games, the line sum made by that side.
part = sys.argv[1] if len(sys.argv) > 1 else "game"
hear_start()
if part == "game":
    new_game(play_game())
elif part == "about-five":
    about_five_times()
elif part.startswith("fast-"):
    random.seed(part)
    fast_games(part[len("fast-"):])
else:
    about()
finish()
