#!/usr/bin/env bash
# A screen reader's view of the real game over AT-SPI: the menu's options as
# named controls with values, the focus following Tab, the board as a table
# of cells that say what a click plays, the cursor's cell focused, and the
# counters changing after a turn. The game and the reader share one private
# D-Bus session, so the accessibility bus is the test's own.
source "$(dirname "$0")/a11y_session.sh"
export XDG_CONFIG_HOME="$WORK/config"
start_xvfb
start_game
client_origin
xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
timeout 300 /usr/bin/python3 "$SOURCE/tests/window/a11y_reader.py" || fail "the screen reader's view is not the game's"
exit_game
echo "window a11y test passed"
