#!/usr/bin/env bash
# A first start in a fresh folder: the real window, its caption and size, the
# menu commands that need no file dialog, and the settings file written at close.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_game
client_origin

[ "$(xdotool getwindowname "$WIN")" = "Plenko v.1.04" ] || fail "caption"
width=$(xwininfo -id "$WIN" | awk '/Width:/{print $2}')
[ "$width" -eq 572 ] || fail "client width is $width, not 572"
[ "$WH" -gt 410 ] || fail "window height $WH leaves no room for the menu bar above 410"
# The window keeps its size.
hints=$(xprop -id "$WIN" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 572 by $WH" <<<"$hints" || fail "minimum size: $hints"
grep -q "program specified maximum size: 572 by $WH" <<<"$hints" || fail "maximum size: $hints"
shot start-menu

# Game > Save game on the menu screen: the save error box.
menu 0 1
box=$(wait_window "^Save error$") || fail "no Save error box"
shot start-save-error
xdotool key Return
wait_gone "^Save error$" || fail "Save error box stays"

# Game > Leave to menu on the menu screen: nothing happens.
menu 0 3
sleep 0.3
[ "$(xdotool search --onlyvisible --name '.' | wc -l)" -ge 1 ] || fail "windows vanished"

# Help > About: the About window, not modal.
menu 1 3
wait_window "^About Plenko $" >/dev/null || fail "no About window"
shot start-about

# Help > Game rules(online): the web page window with the rules page address.
menu 1 1
rules=$(wait_window "review.html$") || fail "no rules page window"
sleep 3
shot start-rules
# Help > Go to homepage.
menu 1 2
wait_window "index.html$" >/dev/null || fail "no home page window"
sleep 2
shot start-home

# Exit writes the settings file with the first-start options.
menu 2 0
for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$GAME_PID" 2>/dev/null && fail "Exit did not close the game"
wait "$GAME_PID" || fail "the game did not end cleanly"
GAME_PID=
[ -f "$WORK/play/config.ini" ] || fail "no config.ini written"
[ "$(stat -c %s "$WORK/play/config.ini")" -eq 56 ] || fail "config.ini is not 56 bytes"
[ "$(words "$WORK/play/config.ini")" = "123456789 0 0 12 22 8 0 0 0 0 1 0 1 10" ] ||
  fail "config.ini holds $(words "$WORK/play/config.ini")"
echo "window start test passed"
