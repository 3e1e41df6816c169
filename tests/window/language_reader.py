"""Reads the running game's menu bar, a message box and the screen's names
over AT-SPI, in the language the test started it in.

    language_reader.py LANGUAGE

Run by language.sh inside the game's D-Bus session; leaves the box open for
the script to close, and exits non-zero with a message at the first text that
is not the language's.
"""
import subprocess
import sys

from atspi_tree import children, fail, game_app, screen, wait_for, walk

# What each start shows: the menu bar's titles, the box Save game answers on
# the menu screen (caption, text, button), the screen reader's name of the
# menu screen and of its speed option.
EXPECTED = {
    "de": {
        "bar": ["Spiel", "Ansicht", "Hilfe", "Beenden"],
        "box": ("Fehler beim Speichern",
                "Beginnen Sie ein neues Spiel und versuchen Sie dann erneut zu speichern.", "OK"),
        "screen": "Menü",
        "speed": "Tempo",
    },
    "en": {
        "bar": ["Game", "View", "Help", "Exit"],
        "box": ("Save error", "Begin new game and try to save game again.", "OK"),
        "screen": "Menu",
        "speed": "Speed",
    },
}


def find(app, role, name=None):
    for node in walk(app):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def main():
    expected = EXPECTED[sys.argv[1]]
    app = wait_for("game on the accessibility bus", game_app)
    bar = wait_for("menu bar", lambda: find(app, "menu bar"))
    titles = [item.name for item in children(bar)]
    print("menu bar:", titles)
    if titles != expected["bar"]:
        fail("the menu bar reads %s, not %s" % (titles, expected["bar"]))
    menu = wait_for("menu screen named %s" % expected["screen"], lambda: screen(app, expected["screen"]))
    options = [c.name for c in children(menu)]
    print("menu screen:", menu.name, options)
    if expected["speed"] not in options:
        fail("the menu screen's options are %s, without %s" % (options, expected["speed"]))

    # Save game on the menu screen answers with its box.
    subprocess.run(["xdotool", "key", "ctrl+s"], check=True)
    caption, text, button = expected["box"]
    box = wait_for("box \"%s\"" % caption,
                   lambda: next((n for n in walk(app) if n.getRoleName() in ("dialog", "alert") and n.name == caption), None))
    texts = [n.name for n in walk(box) if n.getRoleName() == "label"]
    buttons = [n.name for n in walk(box) if n.getRoleName() == "push button"]
    print("box:", box.name, texts, buttons)
    if text not in texts:
        fail("the box says %s, not \"%s\"" % (texts, text))
    if buttons != [button]:
        fail("the box's buttons are %s, not [%s]" % (buttons, button))


main()
