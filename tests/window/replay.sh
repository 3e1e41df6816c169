#!/usr/bin/env bash
# Replays in the real window: Game > Replays... lists a kept replay, Enter
# watches it, End and Home step it, and Play from Here goes on from the shown
# position as a game of its own, whose replay is kept when it is left and
# names the replay it came from.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"

viewer_shot() { window_shot "$VIEWER" "$1"; }
viewer_is() { window_is "$VIEWER" "$@"; }

# A replay of five drops of the puzzle of 2027-01-02 (its code is pinned by
# the session's test vectors).
printf 'plenko-replays 1\nreplay\t2027-01-02T10:00:00Z 0 0 5 0\tcode 1KM2-G2T0-0BFW-3R90-A9X5-MF2\tDDDDD\n' \
  >"$WORK/play/replays.txt"

start_xvfb
open_game menu
LAST=menu

# On the menu screen Replays... is the eighth entry the keys reach.
menu 0 8
LIST=$(wait_window "^Replays$" "$GAME_PID") || fail "Game > Replays... opened no window"
focus_on "$LIST"
xdotool key Return
VIEWER=$(wait_window "^Replay$" "$GAME_PID") || fail "Enter on the list's row opened no viewer"
focus_on "$VIEWER"
import -window "$VIEWER" "$SHOTS/viewer-start.png"
viewer_shot start
xdotool key End
viewer_is end start different
import -window "$VIEWER" "$SHOTS/viewer-end.png"
xdotool key Home
viewer_is home start same

# Play from Here at the start: the viewer goes, the game comes.
xdotool key alt+h
wait_gone "^Replay$" || fail "Play from Here left the viewer open"
grab_changed from-here "$LAST"; LAST=from-here
menu 0 3
for _ in $(seq 100); do
  [ "$(grep -c '^replay' "$WORK/play/replays.txt")" = 2 ] && break
  sleep 0.1
done
grep -q "$(printf '\tloaded ')" "$WORK/play/replays.txt" ||
  fail "the game played from the replay kept no replay of its own: $(cat "$WORK/play/replays.txt")"
# It says where it came from: the start of the replay watched, at its turn 0.
[ "$(tail -n 1 "$WORK/play/replays.txt" | awk -F'\t' '{print $5}')" = "from 0 code 1KM2-G2T0-0BFW-3R90-A9X5-MF2" ] ||
  fail "the game played from the replay does not say where it came from: $(tail -n 1 "$WORK/play/replays.txt" | cut -c1-80)"
exit_game
echo "PASS"
