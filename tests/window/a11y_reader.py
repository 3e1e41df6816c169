"""Reads the running game's client area over AT-SPI, as a screen reader does.

Run by a11y.sh inside the game's D-Bus session; moves the focus and plays with
xdotool keys, and exits non-zero with a message at the first thing that is not
as a sighted player would see it.
"""
import subprocess
import time

import pyatspi

from atspi_tree import children, fail, game_app, screen, wait_for, walk


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def focused(nodes):
    for node in nodes:
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def counters(game):
    return {c.name: c.description for c in children(game) if c.getRoleName() != "table"}


app = wait_for("game on the accessibility bus", game_app)
menu = wait_for("menu screen", lambda: screen(app, "Menu"))
options = {c.name: c.description for c in children(menu)}
print("menu options:", options)
for name, value in {"Speed": "8", "Game mode": "limited", "Figures": "10"}.items():
    if options.get(name) != value:
        fail("the menu's %s reads %r, not %r" % (name, options.get(name), value))
speed = [c for c in children(menu) if c.name == "Speed"][0]
if speed.queryValue().currentValue != 8:
    fail("Speed's value is %r, not 8" % speed.queryValue().currentValue)

# Tab moves the focus frame, and the focus with it.
key("Tab")
first = wait_for("focused option after Tab", lambda: focused(children(menu)))
key("Tab")
second = wait_for("second focused option", lambda: (lambda f: f if f and f.name != first.name else None)(focused(children(menu))))
print("focus went from", first.name, "to", second.name)
while True:
    now = focused(children(menu))
    if now and now.name == "Speed":
        break
    key("Tab")
    time.sleep(0.2)
key("minus")
wait_for("Speed 7 after minus", lambda: [c for c in children(menu) if c.name == "Speed" and c.description == "7"])

# Enter starts the game: the board is a table of cells saying what a click plays.
key("Return")
game = wait_for("game screen", lambda: screen(app, "Game"))
table = wait_for("board table", lambda: [c for c in children(game) if c.getRoleName() == "table"])[0].queryTable()
if (table.nRows, table.nColumns) != (20, 10):
    fail("the board reads as %d rows by %d columns, not 20 by 10" % (table.nRows, table.nColumns))
words = {table.getAccessibleAt(r, c).name for r in range(20) for c in range(10)}
print("cell words:", sorted(words))
for expected in ("empty", "drop", "move left 1", "move right 1", "fall 1"):
    if expected not in words:
        fail("no board cell says %r" % expected)
before = counters(game)
print("counters at the start:", before)
if before.get("Figures left") != "9" or before.get("Score") != "0" or before.get("Rows") != "0":
    fail("the counters at the start read %r" % before)

# The cursor's cell takes the focus as the keys move it: Home to the row's
# first column, End to its last.
key("Down")
cells = [table.getAccessibleAt(r, c) for r in range(20) for c in range(10)]
cell = wait_for("focused board cell", lambda: focused(cells))
row = table.getRowAtIndex(cell.getIndexInParent())
print("cursor cell after Down: row", row, "column", table.getColumnAtIndex(cell.getIndexInParent()), repr(cell.name))


def focused_at(column):
    found = focused(cells)
    if found and table.getColumnAtIndex(found.getIndexInParent()) == column:
        return found
    return None


key("Home")
wait_for("focus on the row's first cell after Home", lambda: focused_at(0))
key("End")
last = wait_for("focus on the row's last cell after End", lambda: focused_at(9))
if table.getRowAtIndex(last.getIndexInParent()) != row:
    fail("End moved the focus to another row")
print("Home and End moved the focus along row", row)

# A turn (Space drops) changes the counters.
key("space")
after = wait_for("figures left 8", lambda: (lambda c: c if c.get("Figures left") == "8" else None)(counters(game)))
print("counters after a drop:", after)
print("a11y reader passed")
