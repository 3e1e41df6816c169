#!/usr/bin/env bash
# The coach in the real window: View > Coach grows the window by its strip
# below the game, whose picture keeps every pixel; in a loaded game whose
# bar stands over a well of four ready rows, the bar turned flat and dropped
# across the well gets a note in the strip (its words and the small board
# with the hint's place outlined), and dropping it into the well gets none;
# Ctrl+Z takes the landing back, the note goes and the game shows the screen
# from before the drop; off again, the window is as it was, to the pixel. A
# screen reader (AT-SPI, in the test's own D-Bus session) reads the note as
# the strip's description, and nothing once it has gone.
source "$(dirname "$0")/a11y_session.sh"
source "$(dirname "$0")/play.sh"
start_xvfb

STRIP=96
STRIP_COLOUR='#181818'

window_height() { xwininfo -id "$WIN" | awk '/Height:/{print $2}'; }

# wait_height PIXELS: the window takes that height within ten seconds.
wait_height() {
  for _ in $(seq 100); do [ "$(window_height)" -eq "$1" ] && return 0; sleep 0.1; done
  return 1
}

# The game's picture sits above the strip while the coach is on.
client_origin_above_strip() {
  client_origin
  CY=$((CY - STRIP * SCALE))
}

# grab_strip NAME: the strip below the game as $SHOTS/NAME.png.
grab_strip() {
  import -window root -crop "$((572 * SCALE))x$((STRIP * SCALE))+$CX+$((CY + 410 * SCALE))" +repage "$SHOTS/$1.png"
}

# strip_marks NAME: how many pixels of strip shot NAME are not its background.
strip_marks() {
  convert "$SHOTS/$1.png" -fill black -opaque "$STRIP_COLOUR" -fill white +opaque black \
    -format '%[fx:int(mean*w*h)]' info:
}

# strip_hint_cells NAME: pixels of the hint's outline (cyan) in strip shot NAME.
strip_hint_cells() {
  convert "$SHOTS/$1.png" -fill black +opaque '#00E6E6' -fill white -opaque '#00E6E6' \
    -format '%[fx:int(mean*w*h)]' info:
}

# note_shown NAME: waits up to ten seconds for a note in the strip, keeping
# the strip as shot NAME; false when none came (the landing was good enough).
note_shown() {
  for _ in $(seq 50); do
    grab_strip "$1"
    [ "$(strip_marks "$1")" -gt 0 ] && return 0
    sleep 0.2
  done
  return 1
}

# The position, written by the tests' own fixture beside the tests.
POSITION="$(dirname "$GAME")/tests/coach_position"
[ -x "$POSITION" ] || fail "no $POSITION to write the test's position"
"$POSITION" "$WORK/play/ready.sav" || fail "the test's position was not written"

open_game menu
load_game "$WORK/play/ready.sav"
grab_changed game "$LAST"
HEIGHT=$(window_height)
client_origin
grab game-before

# View > Coach: after the safe board, Zoom In and Actual Size (Zoom Out is
# passed over at actual size).
view_menu 4
wait_height $((HEIGHT + STRIP)) || fail "the coach made the window $(window_height) pixels high, not $((HEIGHT + STRIP))"
client_origin_above_strip
grab game-coach
same_shot game-coach game-before || fail "the coach changed the game's picture (shots game-before, game-coach)"
grab_strip strip-empty
[ "$(strip_marks strip-empty)" -eq 0 ] || fail "the strip says something before any landing (shot strip-empty)"
LAST=game-coach

# The bar turned flat and dropped across the well: four rows thrown away.
focus_game
xdotool key r
grab_changed turned "$LAST"
LAST=turned
xdotool key space
grab_changed across "$LAST"
before=turned
LAST=across
note_shown note || fail "no note after the bar was dropped across the well (shot note)"
[ "$(strip_hint_cells note)" -gt 0 ] || fail "the note outlines no hint's place (shot note)"
import -window "$WIN" "$SHOTS/window-with-note.png"
timeout 120 /usr/bin/python3 "$SOURCE/tests/window/coach_reader.py" "points less than the best place" ||
  fail "a screen reader does not read the note"

# Ctrl+Z takes the landing back: the screen from before the drop, the strip empty.
focus_game
xdotool key ctrl+z
grab_changed undone "$LAST"
LAST=undone
same_shot undone "$before" || fail "Ctrl+Z did not bring back the screen before the drop (shots $before, undone)"
grab_strip strip-undone
[ "$(strip_marks strip-undone)" -eq 0 ] || fail "the note stays after the undo (shot strip-undone)"
timeout 120 /usr/bin/python3 "$SOURCE/tests/window/coach_reader.py" --silent ||
  fail "a screen reader still reads the note after the undo"

# Into the well, the hint's own place: four rows go and nothing is said.
xdotool key ctrl+z
grab_changed start-again "$LAST"
LAST=start-again
xdotool key space
grab_changed into "$LAST"
LAST=into
note_shown quiet && fail "a note after the landing into the well (shot quiet)"

# Off again: the window as it was, the game's picture where it was.
view_menu 4
wait_height "$HEIGHT" || fail "the coach turned off left the window $(window_height) pixels high, not $HEIGHT"
client_origin
grab off-again
same_shot off-again into || fail "turning the coach off changed the game's picture (shots into, off-again)"
grep -qx 'Coach=false' "$XDG_CONFIG_HOME/plenko/plenko.ini" || fail "the preferences do not keep the coach off"
exit_game
echo "window coach test passed"
