#!/usr/bin/env bash
# The review in the real window: a game dropped to its end, Game > Review
# Game opens the review, whose analysis is kept in reviews.txt when it is
# done; the keys step through the figures, a click on the graph jumps to the
# figure under it, and Play from Here goes on from the figure shown as a game
# of its own, whose replay is kept when it is left. A screen reader hears
# the figure's grade, points and counters, and the next figure's after Right.
source "$(dirname "$0")/a11y_session.sh"
source "$(dirname "$0")/play.sh"

review_shot() { window_shot "$REVIEW" "$1"; }
review_is() { window_is "$REVIEW" "$@"; }

# review_settled NAME: the review's picture once two shots in a row agree.
review_settled() {
  review_shot "$1"
  for _ in $(seq 100); do
    sleep 0.2
    cp "$WORK/$1.rgb" "$WORK/$1.before"
    review_shot "$1"
    cmp -s "$WORK/$1.rgb" "$WORK/$1.before" && return 0
  done
  fail "the review's picture $1 does not settle"
}

# review_click X Y: a click at a point of the review window.
review_click() {
  xdotool mousemove --window "$REVIEW" "$1" "$2" click 1
  sleep 0.15
}

# last_game_entry: Game > its last entry, Review Game, by the keyboard (Up
# in the open menu wraps to the last entry), so that no count of the entries
# above it is needed.
last_game_entry() {
  open_game_menu
  xdotool key Up
  sleep 0.1
  xdotool key Return
  sleep 0.5
}

start_xvfb
open_game menu

# A game of the default settings, dropped until the game-over banner hides
# the falling figure.
act start 275 365
for n in $(seq 14); do
  [ -z "$(figure "$LAST")" ] && break
  drop "drop-$n"
done
[ -z "$(figure "$LAST")" ] || fail "the game did not end after 14 drops"

last_game_entry
REVIEW=$(wait_window "^Review$" "$GAME_PID") || fail "Game > Review Game opened no window"
import -window "$REVIEW" "$SHOTS/review-analysing.png"
# The analysis is done when its review is kept.
for _ in $(seq 1200); do
  grep -q . "$WORK/play/reviews.txt" 2>/dev/null && break
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while it analysed"
  sleep 0.1
done
grep -q . "$WORK/play/reviews.txt" 2>/dev/null || fail "no review was kept in reviews.txt"
focus_on "$REVIEW"
xdotool key Home
timeout 300 /usr/bin/python3 "$SOURCE/tests/window/review_reader.py" || fail "the screen reader does not hear the review"
xdotool key Home
review_settled first
xdotool key Right
review_is second first different
import -window "$REVIEW" "$SHOTS/review-second.png"
xdotool key Left
review_is back first same
xdotool key End
review_is last first different
import -window "$REVIEW" "$SHOTS/review-last.png"

# The graph lies under the board (410 pixels high) across the window: its
# left end is the first figure, its right end the last.
read -r RW RH < <(xwininfo -id "$REVIEW" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
GRAPH_Y=$((410 + 70))
review_click 14 "$GRAPH_Y"
review_is graph-first first same
review_click $((RW - 14)) "$GRAPH_Y"
review_is graph-last last same
review_click $((RW / 2)) "$GRAPH_Y"
review_is graph-middle last different
cmp -s "$WORK/graph-middle.rgb" "$WORK/first.rgb" && fail "a click in the graph's middle showed the first figure"
import -window "$REVIEW" "$SHOTS/review-graph.png"

# Play from Here on the figure shown: the review goes, the game comes.
focus_on "$REVIEW"
xdotool key alt+h
wait_gone "^Review$" || fail "Play from Here left the review open"
grab_changed from-here "$LAST"; LAST=from-here
menu 0 3
for _ in $(seq 100); do
  grep -q "$(printf '\tloaded ')" "$WORK/play/replays.txt" 2>/dev/null && break
  sleep 0.1
done
grep -q "$(printf '\tloaded ')" "$WORK/play/replays.txt" ||
  fail "the game played from the review kept no replay of its own: $(cat "$WORK/play/replays.txt")"
exit_game
echo "PASS"
