#!/usr/bin/env bash
# The game at a device pixel ratio of 2: the window twice as large, every
# logical pixel a 2 by 2 block of the same colour (no smoothing), the same
# picture as at ratio 1, and clicks on any physical pixel of a cell, its last
# one included, playing that cell.
# The window at ratio 2 is 1144 pixels wide and placed at twice its position.
XVFB_SCREEN=2048x1536x24
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb

# At ratio 1: the menu, then a new game, saved so that ratio 2 can show the
# very same game; left, so that the next start shows the menu.
open_game menu-1x
act game-1x 275 365
save_game "$WORK/play/hidpi.sav"
menu 0 3
grab_menu menu-1x-left
exit_game

# blocks_of_two NAME: every 2 by 2 block of physical pixels is one colour.
blocks_of_two() {
  convert "$SHOTS/$1.png" -sample 50% -sample 200% "$WORK/$1-blocks.png"
  [ "$(compare -metric AE "$SHOTS/$1.png" "$WORK/$1-blocks.png" null: 2>&1)" = 0 ]
}

export QT_SCALE_FACTOR=2
SCALE=2
start_game
client_origin
width=$(xwininfo -id "$WIN" | awk '/Width:/{print $2}')
[ "$width" -eq 1144 ] || fail "the window is $width physical pixels wide, not 1144"
[ "$WH" -gt 820 ] || fail "window height $WH leaves no room for the menu bar above 820"
grab_menu menu-2x
blocks_of_two menu-2x || fail "the menu screen at ratio 2 is not made of 2 by 2 blocks (smoothed?)"
same_shot menu-2x menu-1x || fail "the menu screen at ratio 2 is not the one at ratio 1 (shots menu-1x, menu-2x)"
load_game "$WORK/play/hidpi.sav"
grab_changed game-2x "$LAST"
LAST=game-2x
blocks_of_two game-2x || fail "the game screen at ratio 2 is not made of 2 by 2 blocks"
same_shot game-2x game-1x || fail "the game screen at ratio 2 is not the one at ratio 1 (shots game-1x, game-2x)"

# Clicks on the last physical pixel of a cell (right and bottom, 39 39) must
# play that cell, not its neighbour; the first pixel (0 0) as well.
last=39
done_side= done_fall= done_turn=
for figure_no in 1 2 3 4 5 6; do
  if [ -z "$done_side" ]; then
    sideways "f$figure_no-right" 1 $last $last
    sideways "f$figure_no-left" -1 0 0
    done_side=1
  fi
  if [ -z "$done_fall" ] && [[ $(letter "$LAST" $(fall_target "$LAST" 1)) == r ]]; then
    fall "f$figure_no-fall" 1 $last $last
    done_fall=1
  fi
  if [ -z "$done_turn" ] && [ -n "$(cells "$LAST" C)" ]; then
    turn "f$figure_no-turn" $last $last
    done_turn=1
  fi
  drop "f$figure_no-drop" $last $last
  [ -n "$done_turn" ] && [ -n "$done_fall" ] && break
done
[ -n "$done_turn" ] || fail "six figures offered no turn"
[ -n "$done_fall" ] || fail "six figures offered no fall"
blocks_of_two "$LAST" || fail "the game screen at ratio 2 is not made of 2 by 2 blocks after play"
exit_game
echo "window hidpi test passed"
