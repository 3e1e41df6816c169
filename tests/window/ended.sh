#!/usr/bin/env bash
# A game's end in the real window, counted once however the game is left:
# a game in which a turn was taken back is entered in the best games marked,
# and the table reads "(turn taken back)" beside its name; a finished game
# that the window is closed on (Exit) instead of left asks for its name
# before the window goes, sets the record in config.ini, and is neither asked
# for nor counted again at the next start; a game with a turn taken back,
# closed and continued at the next start, is still entered marked. The games
# with points are saved
# games whose score is raised in the file, so no bot has to earn it.
source "$(dirname "$0")/a11y_session.sh"
source "$(dirname "$0")/play.sh"
start_xvfb
open_game menu

source "$(dirname "$0")/best_games.sh"
games() { game_lines marked; }

# A saved game at its first figure, its score raised in the file (the sixth word).
act start 275 365
SAVED="$WORK/play/points.sav"
save_game "$SAVED"
menu 0 3
grab_changed left-saved "$LAST"; LAST=left-saved
with_score() {
  cp "$SAVED" "$WORK/play/score$1.sav"
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) 0 0)" |
    dd of="$WORK/play/score$1.sav" bs=1 seek=24 conv=notrunc status=none
}

# load_scored N: loads a copy of the saved game raised to N points and waits
# for it on the screen.
load_scored() {
  with_score "$1"
  load_game "$WORK/play/score$1.sav"
  grab_changed "loaded-$1" "$LAST"; LAST=loaded-$1
}

# drop_to_end PREFIX: drops figures until the game-over banner hides the falling one.
drop_to_end() {
  local n
  for n in $(seq 12); do
    [ -z "$(figure "$LAST")" ] && return 0
    drop "$1-$n"
  done
  [ -z "$(figure "$LAST")" ] || fail "the game did not end after 12 drops"
}

# ask_name: waits for the name dialog and takes the name it offers.
ask_name() {
  local dialog
  dialog=$(wait_window "^New best game$" "$GAME_PID") || fail "$1 asked for no name"
  xdotool windowfocus "$dialog"
  # The dialog maps before its field has the keys; keys sent too soon go nowhere.
  sleep 1.5
  xdotool key Return
  wait_gone "^New best game$" || fail "the name dialog stays open"
}

# close_table: Escape in the table window $TABLE, which closes it.
close_table() {
  xdotool windowfocus "$TABLE"
  sleep 0.5
  xdotool key Escape
  wait_gone "^Best games$" || fail "the Best games window stays open"
}

# A turn taken back, then played to the end and left: the entry is marked.
load_scored 300
drop first
focus_game
xdotool key ctrl+z
grab_changed undone "$LAST"; LAST=undone
drop_to_end undone
menu 0 3
ask_name "a game of 300 points with a turn taken back"
TABLE=$(wait_window "^Best games$" "$GAME_PID") || fail "no table after the name was given"
[ "$(games | cut -d' ' -f1,2)" = "300 1" ] || fail "the best games hold '$(games)', not the 300 marked as taken back"
NAME=$(games | cut -d' ' -f3-)
timeout 120 /usr/bin/python3 "$SOURCE/tests/window/table_cell.py" "$NAME (turn taken back)" ||
  fail "the table does not show '$NAME (turn taken back)'"
import -window "$TABLE" "$SHOTS/table-taken-back.png"
close_table
[ "$(stats)" = "2 1 0 300 300" ] || fail "after the marked game the statistics are '$(stats)'"

# A game played to its end and closed with Exit instead of left: the name is
# asked before the window goes, and the record and the table keep the game.
grab_changed menu-again "$LAST"; LAST=menu-again
load_scored 500
drop_to_end closed
menu 2 0
ask_name "a finished game closed with Exit"
game_closes "Exit after the name"
[ "$(games | cut -d' ' -f1,2 | tr '\n' '/')" = "500 0/300 1/" ] || fail "after the close the best games hold '$(games | tr '\n' '/')'"
[ "$(stats)" = "3 2 0 800 500" ] || fail "after the close the statistics are '$(stats)'"
set -- $(words "$WORK/play/config.ini")
[ "$3" = 500 ] || fail "config.ini keeps the record score $3, not 500"
[ -e "$WORK/play/current.sav" ] && fail "an ended game was kept for the next start"

# The next start offers the ended game neither to play on nor to name, and
# closing again counts nothing more.
open_game next-start
xdotool search --onlyvisible --name "^New best game$" >/dev/null 2>&1 && fail "the next start asked for a name again"
exit_game
[ "$(stats)" = "3 2 0 800 500" ] || fail "the next run counted the game again: '$(stats)'"
# A turn taken back, the window closed in the game and the game continued at
# the next start: its entry is still marked, and a fresh game after it is not.
# Regression guard: the mark was lost with the close, since the kept game's
# layout has no room for it.
open_game resumed-menu
load_scored 200
drop kept-first
focus_game
xdotool key ctrl+z
grab_changed kept-undone "$LAST"; LAST=kept-undone
exit_game
[ -s "$WORK/play/current.sav" ] || fail "the game in play was not kept at Exit"
grep -qx 'taken-back=1' "$WORK/play/current.txt" || fail "the notes beside the kept game hold no mark"
start_game
client_origin
grab_changed kept-resumed resumed-menu; LAST=kept-resumed
drop_to_end kept
menu 0 3
ask_name "a game continued after a turn taken back"
TABLE=$(wait_window "^Best games$" "$GAME_PID") || fail "no table after the continued game's name"
close_table
[ "$(games | cut -d' ' -f1,2 | tr '\n' '/')" = "500 0/300 1/200 1/" ] ||
  fail "the continued game is not marked: '$(games | tr '\n' '/')'"
grab_changed menu-fresh "$LAST"; LAST=menu-fresh
load_scored 150
drop_to_end fresh
menu 0 3
ask_name "a fresh game after the marked one"
[ "$(games | cut -d' ' -f1,2 | tr '\n' '/')" = "500 0/300 1/200 1/150 0/" ] ||
  fail "the fresh game after the marked one is entered as '$(games | tr '\n' '/')'"
[ ! -e "$WORK/play/current.txt" ] || fail "notes stay after the ends were settled: $(cat "$WORK/play/current.txt")"
echo "window ended-game test passed"
