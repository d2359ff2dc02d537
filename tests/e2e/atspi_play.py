"""Plays one move through the accessibility tree, as a screen reader user would:
lists the digit buttons by name, presses one through its accessible action, and
reads the computer's reply back from the tree and from the name-change events.
Then opens About through "?" and finds the main window's controls not sensitive, and
each one as it was once About is closed through its OK."""
import sys

import pyatspi

from e2e_support import WAIT, check, find_game, finish, matching, role_name, starting, wait_until

# A digit button is named by its digit and its cell: "5, ряд 2, столбец 2".
DIGIT = r"[1-9], ряд [1-3], столбец [1-3]"

renamed = []
pyatspi.Registry.registerEventListener(
    lambda event: renamed.append(event.source.name or ""), "object:property-change:accessible-name")
# (control, sensitive) for each change of a control's sensitivity a screen reader is told of.
sensitivity = []
pyatspi.Registry.registerEventListener(
    lambda event: sensitivity.append((event.source.name or "", bool(event.detail1))),
    "object:state-changed:sensitive")

app = find_game(sys.argv[1], timeout=15)

digits = matching(app, "push button", DIGIT)
check(len(digits) == 81, f"81 digit buttons are listed by name ({len(digits)})")
centre = [b for b in digits if b.name == "5, ряд 2, столбец 2"]
check(len(centre) == 1, "the centre's 5 is found by its name")
cells = starting(app, "label", "Клетка, ")
check(len(cells) == 9, f"the nine cells are listed ({len(cells)})")

if centre:
    action = centre[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"the button offers a press ({names})")
    action.doAction(names.index("Press") if "Press" in names else 0)


def filled_cells():
    return [c.name for c in cells if ", пусто" not in c.name]


def announced():
    return any(n.endswith(", последний ход компьютера") for n in renamed)


# The move and the reply on the board, and the reply's name change heard.
wait_until(WAIT, lambda: len(filled_cells()) == 2 and announced())
filled = filled_cells()
check(len(filled) == 2, f"two cells are filled: {filled}")
check("Клетка, ряд 2, столбец 2, 5" in filled, "the centre holds the 5")
reply = [n for n in filled if n.endswith(", последний ход компьютера")]
check(len(reply) == 1, f"the computer's reply is marked as its move: {reply}")
check(announced(), f"the reply was announced by a name change ({len(renamed)} name changes)")

# The main window's controls by name, and whether each is reported sensitive and enabled.
controls = pyatspi.utils.findAllDescendants(app[0], lambda a: role_name(a) in ("push button", "check box"))


def reported():
    return {c.name: (c.getState().contains(pyatspi.STATE_SENSITIVE), c.getState().contains(pyatspi.STATE_ENABLED))
            for c in controls}


def pressed(control, what):
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(("Press" in names), f"{what} offers a press ({names})")
    if "Press" in names:
        action.doAction(names.index("Press"))


before = reported()
check(len(controls) == 85 and len(before) == 85, f"the main window's 85 buttons and check box are listed ({len(before)})")
sensitive_before = sorted(n for n, s in before.items() if s == (True, True))
check(0 < len(sensitive_before) < 85, f"the rules left {len(sensitive_before)} controls sensitive, the others not")
about_button = [c for c in controls if c.name == "О программе"]
if about_button:
    del sensitivity[:]
    pressed(about_button[0], '"?"')
    about = wait_until(WAIT, lambda: [w for w in app if w.name == "О программе"])
    check(bool(about), "About is shown")
    # While it is shown: nothing of the main window is sensitive, and nothing can be pressed.
    wait_until(WAIT, lambda: all(s == (False, False) for s in reported().values()))
    blocked = reported()
    check(all(s == (False, False) for s in blocked.values()),
          f"while About is shown no control of the main window is sensitive or enabled "
          f"({sorted(n for n, s in blocked.items() if s != (False, False))[:5]} still are)")
    pressable = [c.name for c in controls if c.queryAction().nActions > 0]
    check(not pressable, f"nothing of the main window offers an action ({pressable[:5]})")
    wait_until(WAIT, lambda: len(sensitivity) >= len(sensitive_before))
    check(sorted(n for n, s in sensitivity if not s) == sensitive_before and all(not s for _, s in sensitivity),
          f"the screen reader is told of each control that was sensitive ({len(sensitivity)} changes)")
    # OK through its action: each control as it was, those the rules disabled still not sensitive.
    ok = pyatspi.utils.findAllDescendants(about[0], lambda a: role_name(a) == "push button") if about else []
    del sensitivity[:]
    if ok:
        pressed(ok[0], "OK")
    wait_until(WAIT, lambda: reported() == before)
    check(reported() == before, "after OK every control of the main window is reported as it was before About")
    wait_until(WAIT, lambda: len(sensitivity) >= len(sensitive_before))
    check(sorted(n for n, s in sensitivity if s) == sensitive_before and all(s for _, s in sensitivity),
          f"the screen reader is told of each control that is sensitive again ({len(sensitivity)} changes)")
finish()
