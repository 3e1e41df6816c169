"""Waits until the running game's coach strip, read over AT-SPI as a screen
reader reads it, is named "Coach" and its description holds the text given
(or, given "--silent", is empty); exits non-zero when that does not come
within a minute. Run inside the game's D-Bus session."""
import sys
import time

from atspi_tree import game_app, walk

wanted = sys.argv[1]


def strip_description():
    app = game_app()
    if app is None:
        return None
    for node in walk(app):
        # The View menu's entry has the same name.
        if node.name == "Coach" and "menu" not in node.getRoleName():
            return node.description
    return None


end = time.time() + 60
heard = None
while time.time() < end:
    try:
        heard = strip_description()
        if heard is not None and ((wanted == "--silent" and heard == "") or (wanted != "--silent" and wanted in heard)):
            sys.exit(0)
    except Exception:  # a window that went away while being read
        pass
    time.sleep(0.3)
print("FAIL: the coach's strip reads %r, not %r" % (heard, wanted), file=sys.stderr)
sys.exit(1)
