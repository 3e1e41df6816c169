#!/usr/bin/env bash
# The View menu in the real window: the colour-blind-safe board on and off
# with its key, the zoom by menu and keys (the window resizes, every pixel a
# sharp square, the same picture, clicks on a cell's last physical pixel
# playing that cell), and both kept in the preferences file of the player's
# configuration folder for the next start, config.ini left at 56 bytes.
XVFB_SCREEN=2560x1920x24
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
export XDG_CONFIG_HOME="$WORK/config"
PREFERENCES="$XDG_CONFIG_HOME/plenko/plenko.ini"
start_xvfb

window_width() { xwininfo -id "$WIN" | awk '/Width:/{print $2}'; }

# wait_width PIXELS: the window takes that width within ten seconds.
wait_width() {
  for _ in $(seq 100); do [ "$(window_width)" -eq "$1" ] && return 0; sleep 0.1; done
  return 1
}

# safe_shades NAME: how many pixels of shot NAME show the safe board's shades.
safe_shades() {
  convert "$SHOTS/$1.png" -fill black +opaque '#0A3C8C' -fill white -opaque '#0A3C8C' -format '%[fx:int(mean*w*h)]' info:
}

# blocks_of SCALE NAME: every SCALE by SCALE block of physical pixels is one colour.
blocks_of() {
  convert "$SHOTS/$2.png" -sample '572x410!' -sample "$((572 * $1))x$((410 * $1))!" "$WORK/$2-blocks.png"
  [ "$(compare -metric AE "$SHOTS/$2.png" "$WORK/$2-blocks.png" null: 2>&1)" = 0 ]
}

start_game
client_origin
grab_menu menu
[ -e "$PREFERENCES" ] && fail "a first start wrote preferences before any choice"
act game 275 365
[ "$(safe_shades game)" -eq 0 ] || fail "the default board shows the safe shades (shot game)"

# The safe board, by its key, and back: the default board again to the pixel.
xdotool key ctrl+b
grab_changed safe "$LAST"
LAST=safe
[ "$(safe_shades safe)" -gt 0 ] || fail "Ctrl+B showed no safe shades (shot safe)"
same_region safe game 240 0 332 410 || fail "the safe board changed more than the board (shots game, safe)"
xdotool key ctrl+b
grab_changed default-again "$LAST"
LAST=default-again
same_shot default-again game || fail "turning the safe board off did not give the default board back"
xdotool key ctrl+b
grab_changed safe-on "$LAST"
LAST=safe-on

# zoomed ZOOM WIDTH HOW: after HOW set the zoom to ZOOM, the window is WIDTH
# pixels wide and shows the picture of zoom 1 in ZOOM by ZOOM blocks (shot zoomZOOM).
zoomed() {
  wait_width "$2" || fail "$3 made the window $(window_width) pixels wide, not $2"
  SCALE=$1
  client_origin
  grab "zoom$1"
  blocks_of "$1" "zoom$1" || fail "the screen at zoom $1 is not made of $1 by $1 blocks (shot zoom$1)"
  same_shot "zoom$1" safe-on || fail "the screen at zoom $1 is not the one at zoom 1 (shots safe-on, zoom$1)"
  LAST="zoom$1"
}

# Zoom In from the menu: twice the size, 2 by 2 blocks, the same picture.
view_menu 2
zoomed 2 1144 "Zoom In"

# Ctrl+= once more: three times.
xdotool key ctrl+equal
zoomed 3 1716 "Ctrl+="

# Ctrl+- back to two; the board in its default look, which the helpers read,
# and clicks on a cell's last physical pixel (39 39) and its first (0 0)
# playing that cell.
xdotool key ctrl+minus
wait_width 1144 || fail "Ctrl+- made the window $(window_width) pixels wide, not 1144"
SCALE=2
client_origin
xdotool key ctrl+b
grab_changed zoom2-default "$LAST"
LAST=zoom2-default
sideways zoom2-right 1 39 39
sideways zoom2-left -1 0 0
fall_cell=$(fall_target "$LAST" 1)
[[ $(letter "$LAST" $fall_cell) == r ]] && fall zoom2-fall 1 39 39

# The choices are kept: safe board on, zoom 2.
xdotool key ctrl+b
grab_changed zoom2-safe "$LAST"
LAST=zoom2-safe
exit_game
[ -f "$PREFERENCES" ] || fail "no preferences file at $PREFERENCES"
grep -qx 'SafeBoard=true' "$PREFERENCES" || fail "the preferences do not keep the safe board: $(cat "$PREFERENCES")"
grep -qx 'Zoom=2' "$PREFERENCES" || fail "the preferences do not keep zoom 2: $(cat "$PREFERENCES")"
[ "$(stat -c %s "$WORK/play/config.ini")" -eq 56 ] || fail "config.ini is no longer 56 bytes"
start_game
[ "$(window_width)" -eq 1144 ] || fail "the next start is $(window_width) pixels wide, not 1144 at zoom 2"
client_origin
# The game that Exit kept opens again, on the safe board.
for _ in $(seq 100); do
  grab restarted
  [ "$(safe_shades restarted)" -gt 0 ] && break
  sleep 0.2
done
[ "$(safe_shades restarted)" -gt 0 ] || fail "the next start's board is not the safe one"

# Actual Size with Ctrl+0; a damaged preferences file gives the defaults and a line.
# No click has given the new window the keys yet.
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+0
wait_width 572 || fail "Ctrl+0 left the window $(window_width) pixels wide"
SCALE=1
exit_game
printf '[View]\nZoom=lots\nSafeBoard=perhaps\n' >"$PREFERENCES"
start_game
[ "$(window_width)" -eq 572 ] || fail "damaged preferences did not start at actual size"
grep -q 'plenko.ini' "$WORK/game.log" || fail "damaged preferences said nothing on the standard error"
exit_game
echo "window view test passed"
