"""Waits until the running game shows, over AT-SPI, a table cell whose text
is the one given, as a screen reader would read it; exits non-zero when none
comes within a minute. Run inside the game's D-Bus session."""
import sys
import time

import pyatspi


def nodes(node, depth=0):
    yield node
    if depth < 14:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from nodes(child, depth + 1)


def find(text):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name.lower() != "plenko":
            continue
        for node in nodes(app):
            if node.getRoleName() in ("table cell", "list item") and node.name == text:
                return True
    return False


wanted = sys.argv[1]
end = time.time() + 60
while time.time() < end:
    try:
        if find(wanted):
            sys.exit(0)
    except Exception:  # a window that went away while being read
        pass
    time.sleep(0.3)
print("FAIL: no table cell reads '%s'" % wanted, file=sys.stderr)
sys.exit(1)
