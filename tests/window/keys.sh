#!/usr/bin/env bash
# A whole limited game in the real window with keys only, then the same moves
# with clicks: both saved games, saved before the last move, must be the same
# file. The menu is set by keys, the game saved and loaded with Ctrl+S and
# Ctrl+O, left with Escape and the program ended with Ctrl+Q.
#
# Both games must play the same figures, and a new game draws a new sequence:
# so the key game is saved right at its start, and the click game loads that
# file. Every key that plays a turn is written down with the click that plays
# the same turn, read from the screen before the key; the click game plays
# that list. The last move ends the game, after which a game cannot be saved,
# so both are saved when the last figure has come in, before its first move;
# the moves after that are compared on screen (the end, the score).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb
open_game menu

KEY_COLOUR=ff8000

# keys NAME KEY...: presses the keys (xdotool names) and waits for the
# screen to change, keeping it as shot NAME.
keys() {
  local name=$1
  shift
  for k in "$@"; do xdotool key "$k"; sleep 0.05; done
  grab_changed "$name" "$LAST"
  LAST=$name
}

# keys_none NAME KEY...: keys that must change nothing.
keys_none() {
  local name=$1
  shift
  for k in "$@"; do xdotool key "$k"; sleep 0.05; done
  grab_settled "$name"
  same_shot "$name" "$LAST" || fail "keys $* changed the screen (shots $LAST, $name)"
  LAST=$name
}

# file_dialog TITLE PATH: fills in and accepts the file dialog that a
# shortcut opened.
file_dialog() {
  local dialog
  dialog=$(wait_window "^$1$") || fail "no $1 dialog after its shortcut"
  xdotool windowfocus "$dialog"
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 30 "$2"
  xdotool key Return
  wait_gone "^$1$" || fail "the $1 dialog stays open"
  focus_game
}

save_by_key() { xdotool key ctrl+s; file_dialog "Save game" "$1"; }
load_by_key() { xdotool key ctrl+o; file_dialog "Load Game" "$1"; }

# cursor SHOT: the board cell framed in the keys' colour, "C R".
cursor() {
  local c r
  for r in $(seq "$BOARD_ROWS"); do
    for c in $(seq "$BOARD_COLUMNS"); do
      if [ "$(pixel "$1" $(($(cell_x "$c") + 5)) $(($(cell_y "$r") + 10)))" = "$KEY_COLOUR" ]; then
        echo "$c $r"
        return 0
      fi
    done
  done
}

focus_game

# The menu by keys: the limited mode, then the figure limit by 100 and back.
# In reading order the basic page offers the mode switch, speed, level,
# rotation, figure limit and skill.
keys menu-focus Tab
expect_pixel menu-focus 237 97 "$KEY_COLOUR" "the focus frame on the mode switch"
# Left chooses the endless game, Right the limited one (framed in green).
[ "$(pixel menu-focus 504 101)" = 008000 ] && keys menu-endless Left
keys menu-limited Right
expect_pixel menu-limited 504 101 008000 "the frame of the limited box"
keys menu-figures Tab Tab Tab Tab shift+Right
expect_number menu-figures 424 213 110 "figure limit"
keys menu-figures-back shift+Left
expect_number menu-figures-back 424 213 10 "figure limit"
keys menu-advanced Next
[ -n "$(number menu-advanced 441 164)" ] || fail "Page Down did not show the advanced page"
keys menu-basic Prior
expect_number menu-basic 424 213 10 "figure limit"
keys start Return
[ -n "$(figure start)" ] || fail "Enter did not start a game"
[ "$(notes start left)" = 9 ] || fail "figures left shows '$(notes start left)', not 9"
START="$WORK/play/start.sav"
save_by_key "$START"
[ "$(words "$START" | cut -d' ' -f1)" = 111111111 ] || fail "Ctrl+S wrote no saved game"

# The first key shows the cursor on the centre of the figure's box.
keys cursor-shown Right Left
read -r CC CR <<<"$(cursor cursor-shown)"
[ -n "${CC:-}" ] || fail "no cursor after the first keys (shot cursor-shown)"
[[ $(letter cursor-shown "$CC" "$CR") == [CF] ]] || fail "the cursor starts at $CC $CR, off the figure's centre"

# go NAME C R: moves the cursor to cell (C, R) with the arrows.
go() {
  local moves=() i
  for ((i = CC; i < $2; i++)); do moves+=(Right); done
  for ((i = CC; i > $2; i--)); do moves+=(Left); done
  for ((i = CR; i < $3; i++)); do moves+=(Down); done
  for ((i = CR; i > $3; i--)); do moves+=(Up); done
  [ ${#moves[@]} -gt 0 ] || return 0
  keys "$1" "${moves[@]}"
  [ "$(cursor "$1")" = "$2 $3" ] || fail "the arrows took the cursor to $(cursor "$1"), not $2 $3"
  CC=$2 CR=$3
}

# The whole game: on every other figure a turn (R) when it can turn, a move
# sideways (Enter on a green cell the arrows lead to), then a drop (Space).
# CLICKS gets "C R DX DY" for the click of every turn, and "save" before the
# last one.
CLICKS="$WORK/clicks.txt"
: >"$CLICKS"
KEYS_SAVED="$WORK/play/keys.sav"
# Once the last figure is in, before its first move.
save_at_last_figure() {
  if [ "$(notes "$LAST" left)" = 0 ] && [ ! -s "$KEYS_SAVED" ]; then
    save_by_key "$KEYS_SAVED"
    echo save >>"$CLICKS"
  fi
}
over=
for n in $(seq 12); do
  save_at_last_figure
  if [ $((n % 2)) -eq 1 ] && [ -n "$(cells "$LAST" C)" ]; then
    echo "$(cells "$LAST" C) 10 10" >>"$CLICKS"
    keys "f$n-turn" r
  fi
  for k in $([ $((n % 2)) -eq 1 ] && echo "-2 -1" || echo "2 1"); do
    target=$(side_target "$LAST" "$k")
    if [[ $(letter "$LAST" $target 2>/dev/null) == [gG] ]]; then
      go "f$n-aim" $target
      echo "$target 15 2" >>"$CLICKS"
      keys "f$n-side" Return
      break
    fi
  done
  [ -n "$(figure "$LAST")" ] || { over=1; break; }
  # The figure cell that a click drops it by: any but the turning centre.
  drop_cell=$(cells "$LAST" F | head -n1)
  [ -n "$drop_cell" ] || fail "no figure cell to drop by (shot $LAST)"
  save_at_last_figure
  echo "$drop_cell 10 10" >>"$CLICKS"
  keys "f$n-drop" space
  [ -n "$(figure "$LAST")" ] || { over=1; break; }
done
[ -n "$over" ] || fail "the key game did not end after its ten figures"
[ -s "$KEYS_SAVED" ] || fail "the key game was not saved before its last move"
grab_settled key-game-over
LAST=key-game-over
[ "$(notes key-game-over left)" = 0 ] || fail "figures left at the end shows '$(notes key-game-over left)'"
score=$(notes key-game-over score)
# After the end keys play nothing.
keys_none over-keys Return space r Left Next
xdotool key Escape
decline_name "$score"
focus_game
grab_changed left-by-escape "$LAST"; LAST=left-by-escape
[ "$(number left-by-escape 106 87)" = "$score" ] || fail "Escape did not leave with the record $score"

# The same turns by clicks, from the same start.
load_by_key "$START"
grab_changed loaded "$LAST"
LAST=loaded
CLICKS_SAVED="$WORK/play/clicks.sav"
turn=0
while read -r c r dx dy; do
  if [ "$c" = save ]; then
    save_game "$CLICKS_SAVED"
    continue
  fi
  turn=$((turn + 1))
  click_cell "$c" "$r" "$dx" "$dy"
  grab_changed "click-$turn" "$LAST"
  LAST=click-$turn
done <"$CLICKS"
[ -z "$(figure "$LAST")" ] || fail "the click game did not end with the last click"
[ "$(notes "$LAST" score)" = "$score" ] || fail "the click game scored $(notes "$LAST" score), the key game $score"
cmp "$KEYS_SAVED" "$CLICKS_SAVED" || fail "the saved games of keys and clicks differ"
echo "  $turn turns by keys and by clicks, saved games equal, score $score"

# Ctrl+Q ends the game as Exit does: the settings file keeps the record.
focus_game
xdotool key ctrl+q
game_closes Ctrl+Q
set -- $(words "$WORK/play/config.ini")
[ "$3" = "$score" ] || fail "config.ini keeps the record score $3, not $score"
echo "window keys test passed"
