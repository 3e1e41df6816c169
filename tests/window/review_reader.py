"""Reads the review window of the running game over AT-SPI, as a screen reader does.

Run by review.sh inside the game's D-Bus session once the review is shown at
its first figure; steps a figure on with the Right key, and exits non-zero
with a message at the first thing a listener would not hear.
"""
import subprocess

from atspi_tree import children, fail, game_app, wait_for, walk

GRADES = ("Best", "Good", "Inaccuracy", "Mistake", "Blunder")


def review_window(app):
    for window in children(app):
        if window is not None and window.name == "Review":
            return window
    return None


def described(window):
    """The description of every named part of the window, by name; the board,
    which the game's own screen reader names for its game ("Game", "Game
    over, ..."), as "Board"."""
    parts = {}
    for node in walk(window):
        if node is None or not node.name:
            continue
        if node.name.startswith("Game") and node.getRoleName() in ("filler", "panel", "client"):
            parts["Board"] = node.description
        elif node.name not in parts:
            parts[node.name] = node.description
    return parts


app = wait_for("game on the accessibility bus", game_app)
review = wait_for("review window", lambda: review_window(app))
unnamed = [node.getRoleName() for node in walk(review)
           if node is not None and node.getRoleName() in ("push button", "label", "progress bar") and not node.name
           and node.getState().contains(__import__("pyatspi").STATE_SHOWING)]
if unnamed:
    fail("controls of the review without a name: %r" % unnamed)
parts = wait_for("the first figure's words", lambda: (lambda d: d if d.get("Figure", "").startswith("Figure 1 of") else None)(described(review)))
print("the review reads:", {k: parts.get(k) for k in ("Figure", "Grade", "Points", "Score and par", "Board")})
if parts.get("Grade") not in GRADES:
    fail("the grade reads %r" % parts.get("Grade"))
for word in ("Your place", "The hint's place", "Lost"):
    if word not in parts.get("Points", ""):
        fail("the points read %r, without %r" % (parts.get("Points"), word))
if "Score:" not in parts.get("Score and par", ""):
    fail("the counters read %r" % parts.get("Score and par"))
board = parts.get("Board", "")
if not board.startswith("Figure 1: " + parts["Grade"]) or "points" not in board:
    fail("the board reads %r" % board)

subprocess.run(["xdotool", "key", "Right"], check=True)
after = wait_for("the second figure's words",
                 lambda: (lambda d: d if d.get("Figure", "").startswith("Figure 2 of") else None)(described(review)))
if not after.get("Board", "").startswith("Figure 2: "):
    fail("after Right the board reads %r" % after.get("Board"))
print("after Right:", after.get("Figure"), "/", after.get("Grade"))
