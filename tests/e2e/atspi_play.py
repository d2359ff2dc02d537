"""Plays one move through the accessibility tree, as a screen reader user would:
lists the digit buttons by name, presses one through its accessible action, and
reads the computer's reply back from the tree and from the name-change events."""
import sys

import pyatspi

from e2e_support import WAIT, check, find_game, finish, matching, starting, wait_until

# A digit button is named by its digit and its cell: "5, ряд 2, столбец 2".
DIGIT = r"[1-9], ряд [1-3], столбец [1-3]"

renamed = []
pyatspi.Registry.registerEventListener(
    lambda event: renamed.append(event.source.name or ""), "object:property-change:accessible-name")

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
finish()
