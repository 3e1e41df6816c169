#!/usr/bin/env bash
# Game codes in the real window: the puzzle of a day the test's clock names,
# its code copied from the Game menu, and the same code given to a fresh start
# with --game brings the same board, figures and strip; Copy Result puts the
# puzzle's line and its par on the clipboard, also once it is closed and continued; a
# mistyped code given as a link starts nothing and says why.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"

# 2027-01-02, 00:00 UTC, and the code of that day's puzzle (the test vectors
# of the session's tests pin the same one).
export PLENKO_TEST_NOW=1798848000
PUZZLE=1KM2-G2T0-0BFW-3R90-A9X5-MF2
REAL_GAME=$GAME

# clipboard_is TEXT WHAT: waits until the clipboard holds TEXT.
clipboard_is() {
  local held=
  for _ in $(seq 100); do
    held=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$held" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: the clipboard holds '$held', not '$1'"
}

# result_is LINE WHAT: Game > Copy Result, again until the par, worked out
# beside the game, has come: the clipboard then holds LINE and ", par N".
result_is() {
  local held=
  for _ in $(seq 60); do
    menu 0 9
    for _ in $(seq 100); do
      held=$(xclip -o -selection clipboard 2>/dev/null || true)
      [[ "$held" =~ ^"$1, par "[0-9]+$ ]] && return 0
      [ "$held" = "$1" ] && break
      sleep 0.1
    done
    [ "$held" = "$1" ] || fail "$2: the clipboard holds '$held', not '$1' with or without its par"
    sleep 0.5
  done
  fail "$2: the clipboard holds '$held', its par never came"
}

# start_with ARGUMENTS...: the game started fresh (no kept game) with a
# command line of its own.
start_with() {
  if [ -n "$GAME_PID" ]; then
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=
  fi
  rm -f "$WORK/play/current.sav"
  {
    echo '#!/bin/sh'
    printf 'exec %q' "$REAL_GAME"
    printf ' %q' "$@"
    echo
  } >"$WORK/with-arguments"
  chmod +x "$WORK/with-arguments"
  GAME="$WORK/with-arguments"
  start_game
  client_origin
}

start_xvfb
open_game menu

# On the menu screen the entries that need a game are passed over: after the
# five first ones come Play Game Code... and Puzzle of the Day.
menu 0 7
grab_changed puzzle menu
LAST=puzzle
# In the puzzle, with nothing to take back: Copy Game Code is the sixth.
menu 0 6
clipboard_is "$PUZZLE" "Game > Copy Game Code in the puzzle of 2027-01-02"
result_is "Plenko Puzzle of 2027-01-02: 0 points, 0 rows, 0 four-row removals" "Game > Copy Result"

# Closed and started again, the kept puzzle comes back as that puzzle: its
# code and its result line are copied as before the close.
python3 "$SOURCE/tests/window/xclient.py" close "$WIN"
game_closes "the close"
start_game
client_origin
menu 0 6
clipboard_is "$PUZZLE" "Game > Copy Game Code in the puzzle continued after the close"
result_is "Plenko Puzzle of 2027-01-02: 0 points, 0 rows, 0 four-row removals" \
  "Game > Copy Result in the puzzle continued after the close"

# The copied code on the command line of a fresh start: the same screen.
start_with --game "$PUZZLE"
for _ in $(seq 120); do
  grab from-code
  same_shot from-code puzzle && break
  sleep 0.5
done
same_shot from-code puzzle || fail "--game $PUZZLE shows another game than the puzzle it was copied from (shots puzzle, from-code)"

# As a link, with one symbol mistyped: a box says why, and the menu stays.
start_with "plenko:${PUZZLE%?}3"
BOX=$(wait_window "^Game code$" "$GAME_PID") || fail "a mistyped code as a link told nothing"
grep -q "does not pass its check" "$WORK/game.log" || fail "the mistyped code's message does not say it fails its check"
xdotool windowfocus "$BOX"
xdotool key Return
wait_gone "^Game code$" || fail "the message box stays open"
grab_menu after-bad-code
echo "PASS"
