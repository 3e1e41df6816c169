"""Reading the running game's accessibility tree over AT-SPI: the steps the
window tests' readers (a11y_reader.py, language_reader.py) share."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=60):
    """Polls find() until it answers something."""
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:  # an object that went away while being read
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d seconds" % seconds)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node, depth=0):
    yield node
    if depth < 12:
        for child in children(node):
            if child is not None:
                yield from walk(child, depth + 1)


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name.lower() == "plenko":
            return app
    return None


def screen(app, name):
    """The client area, known by its name: "Menu", "Game" or "Game over, ..."."""
    for node in walk(app):
        if node.name.startswith(name) and node.getRoleName() in ("filler", "panel", "client"):
            return node
    return None
