#!/usr/bin/env bash
# A first start in a fresh folder: the real window, its caption and size, the
# menu commands that need no file dialog, the secondary windows' places and
# sizes, and the settings file written at close.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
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

# Game > Leave to menu on the menu screen: nothing happens. Seen on the
# advanced page with a changed option, which a reset of the screen state or
# of the options would undo; config.ini at Exit is checked below.
grab_menu menu
act advanced 460 322
act height 159 170
menu 0 3
grab_settled leave
same_shot leave height || fail "Leave to menu on the menu changed the screen (shots height, leave)"
act basic 97 322

# geometry ID: "X Y WIDTH HEIGHT" of a window's client area on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# Help > About: the About window, not modal, in its place and size.
menu 1 3
about=$(wait_window "^About Plenko $") || fail "no About window"
[ "$(geometry "$about")" = "286 187 205 120" ] || fail "the About window stands at $(geometry "$about"), not 286 187 205 120"
shot start-about

# Help > Game rules(online): the web page window, captioned with the rules
# page's address, in its place and size.
menu 1 1
rules=$(wait_window "review.html$") || fail "no rules page window"
[ "$(xdotool getwindowname "$rules")" = "file://$WORK/play/pages/review.html" ] ||
  fail "the rules page window's caption is $(xdotool getwindowname "$rules")"
[ "$(geometry "$rules")" = "100 33 594 450" ] || fail "the web page window stands at $(geometry "$rules"), not 100 33 594 450"
sleep 3
shot start-rules
# Help > Go to homepage.
menu 1 2
home=$(wait_window "index.html$") || fail "no home page window"
[ "$home" = "$rules" ] || fail "the home page opened another window"
[ "$(xdotool getwindowname "$home")" = "file://$WORK/play/pages/index.html" ] ||
  fail "the home page window's caption is $(xdotool getwindowname "$home")"
sleep 2
shot start-home

# Exit writes the settings file with the first-start options but one row less.
menu 2 0
game_closes Exit
[ -f "$WORK/play/config.ini" ] || fail "no config.ini written"
[ "$(stat -c %s "$WORK/play/config.ini")" -eq 56 ] || fail "config.ini is not 56 bytes"
[ "$(words "$WORK/play/config.ini")" = "123456789 0 0 12 21 8 0 0 0 0 1 0 1 10" ] ||
  fail "config.ini holds $(words "$WORK/play/config.ini")"
echo "window start test passed"
