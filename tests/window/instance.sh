#!/usr/bin/env bash
# Two starts on one data folder, as a player who clicks the launcher again: the
# second brings the first window forward (over a window in front of it, with
# the focus) and starts nothing, so the first window's kept game and files
# stay as they were and it plays on. With the first stopped, so that it cannot
# answer, the second says that Plenko is already open and, cancelled, starts
# nothing either. Two starts at once open one window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb
KEPT="$WORK/play/current.sav"
MAIN="^Plenko v.1.04$"

OTHER_PID=
SECOND_PID=
trap '[ -n "$OTHER_PID" ] && kill "$OTHER_PID" 2>/dev/null; [ -n "$SECOND_PID" ] && kill "$SECOND_PID" 2>/dev/null;
      [ -n "$GAME_PID" ] && kill -CONT "$GAME_PID" 2>/dev/null; cleanup' EXIT

# second_start: starts the game again in the same folder, in the background.
second_start() {
  (cd "$WORK/play" && exec "$GAME") >"$WORK/second.log" 2>&1 &
  SECOND_PID=$!
}

# second_ended: waits for the second start to end by itself, cleanly.
second_ended() {
  for _ in $(seq 600); do kill -0 "$SECOND_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$SECOND_PID" 2>/dev/null && { cat "$WORK/second.log" >&2; fail "the second start did not end"; }
  wait "$SECOND_PID" || { cat "$WORK/second.log" >&2; fail "the second start did not end cleanly"; }
  SECOND_PID=
}

# main_windows: how many main windows of the game are shown.
main_windows() { xdotool search --onlyvisible --name "$MAIN" 2>/dev/null | wc -l; }

# stacked_above A B: window A is above window B in the display's stacking
# order (xwininfo lists the root's children top first).
stacked_above() {
  local order a b
  order=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }')
  a=$(echo "$order" | grep -n -i -x "$(printf '0x%x' "$1")" | cut -d: -f1 | tail -n1)
  b=$(echo "$order" | grep -n -i -x "$(printf '0x%x' "$2")" | cut -d: -f1 | tail -n1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}

open_game menu
act start 275 365
drop first-drop
kept=$(words "$KEPT")
best=$(cat "$WORK/play/bestgames.txt" 2>/dev/null || true)

# Another program's window over the game's, with the focus.
xmessage -geometry 600x400+195+94 "in front of the game" &
OTHER_PID=$!
OTHER=$(wait_window "^xmessage$" "$OTHER_PID") || fail "the window in front did not appear"
xdotool windowraise "$OTHER"
xdotool windowfocus --sync "$OTHER" 2>/dev/null || xdotool windowfocus "$OTHER"
[ "$(xdotool getwindowfocus)" = "$OTHER" ] || fail "the window in front did not take the focus"
stacked_above "$OTHER" "$WIN" || fail "the window in front is not in front"

second_start
second_ended
grep -q "already open" "$WORK/second.log" || fail "the second start did not say why it ended: $(cat "$WORK/second.log")"
[ "$(main_windows)" = 1 ] || fail "$(main_windows) main windows after the second start"
[ "$(xdotool getwindowfocus)" = "$WIN" ] || fail "the first window did not get the focus: $(xdotool getwindowfocus) not $WIN; $(cat "$WORK/second.log")"
stacked_above "$WIN" "$OTHER" || fail "the first window was not brought forward"
[ "$(words "$KEPT")" = "$kept" ] || fail "the second start changed the kept game"
[ "$(cat "$WORK/play/bestgames.txt" 2>/dev/null || true)" = "$best" ] || fail "the second start changed the best games"

# The first window plays on: its next landing keeps the game as always.
grab_settled after-second
LAST=after-second
drop second-drop
[ "$(words "$KEPT")" != "$kept" ] || fail "the first window's landing after the second start was not kept"
kept=$(words "$KEPT")

# A first window that cannot answer (stopped): the second start says so.
kill -STOP "$GAME_PID"
second_start
BOX=$(wait_window "^Plenko$" "$SECOND_PID") || { cat "$WORK/second.log" >&2; fail "no box said Plenko is open"; }
import -window "$BOX" "$SHOTS/already-open.png"
grep -q "already open" "$WORK/second.log" || fail "the box's words are not on the standard error"
[ "$(main_windows)" = 1 ] || fail "the second start opened a window beside its box"
xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
sleep 0.5
# Cancel is the box's default.
xdotool key Escape
second_ended
kill -CONT "$GAME_PID"
[ "$(main_windows)" = 1 ] || fail "$(main_windows) main windows after the box was cancelled"
[ "$(words "$KEPT")" = "$kept" ] || fail "the cancelled second start changed the kept game"

# The first window's game is still its own: kept at Exit, and continued at
# the next start, which finds the folder free again.
exit_game
[ "$(words "$KEPT" | cut -d' ' -f1)" = 111111111 ] || fail "the game was not kept at Exit"
start_game
exit_game

# Two starts at once, as a double click on the launcher: the one that finds
# the folder taken waits for the other's window, brings it forward and ends.
(cd "$WORK/play" && exec "$GAME") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
second_start
WIN=$(wait_window "$MAIN") || fail "neither start opened a window"
for _ in $(seq 600); do
  kill -0 "$GAME_PID" 2>/dev/null && kill -0 "$SECOND_PID" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$GAME_PID" 2>/dev/null; then
  # The second start won: it is the game from here on.
  wait "$GAME_PID" || fail "the start that lost did not end cleanly: $(cat "$WORK/game.log")"
  GAME_PID=$SECOND_PID
  SECOND_PID=
else
  second_ended
fi
kill -0 "$GAME_PID" 2>/dev/null || fail "both starts ended"
[ "$(main_windows)" = 1 ] || fail "$(main_windows) main windows after two starts at once"
client_origin
exit_game
echo "window instance test passed"
