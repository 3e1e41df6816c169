#!/usr/bin/env bash
# The best games in the real window: a game left without a point asks for no
# name; one that makes the table asks when it is left, offering the account's
# name first and then the last name entered, and shows the table with the new
# row marked; a cancelled one stays out of the table while its statistics
# count it. The games with points are saved games whose score is raised in
# the file, so no bot has to earn it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb
open_game menu

source "$(dirname "$0")/best_games.sh"
games() { game_lines; }

# close_table: Escape in the table window, which closes it.
close_table() {
  xdotool windowfocus "$TABLE"
  sleep 0.5
  xdotool key Escape
  wait_gone "^Best games$" || fail "the Best games window stays open"
}

# marked_rows NAME: the table window's shot NAME, and the rows of its pixels
# in the selection colour, "first last".
marked_rows() {
  import -window "$TABLE" "$SHOTS/$1.png"
  convert "$SHOTS/$1.png" txt:- | awk -F'[,:]' -v c="$MARK" 'index($0, c) { y[$2] = 1 }
    END { lo = -1; for (r in y) { if (lo < 0 || r + 0 < lo) lo = r + 0; if (r + 0 > hi) hi = r + 0 } if (lo >= 0) print lo, hi }'
}

# A game without a point: started and left at once. It counts as played and
# asks for nothing; Game > Best games... shows the empty table.
act start 275 365
menu 0 3
grab_changed left-at-once "$LAST"; LAST=left-at-once
[ "$(stats)" = "1 0 0 0 0" ] || fail "after a game left without a point the statistics are '$(stats)'"
menu 0 5
TABLE=$(wait_window "^Best games$" "$GAME_PID") || fail "Game > Best games... opened no window"
xdotool search --onlyvisible --name "^New best game$" >/dev/null 2>&1 && fail "a game without a point asked for a name"
import -window "$TABLE" "$SHOTS/table-empty.png"
[ -z "$(games)" ] || fail "a game without a point is in the table: $(games)"
close_table

# A saved game with its score raised in the file (the sixth word).
act start2 275 365
SAVED="$WORK/play/points.sav"
save_game "$SAVED"
menu 0 3
grab_changed left-saved "$LAST"; LAST=left-saved

ROUND=0
# play_and_leave SCORE: loads the game with SCORE points, leaves it, and
# waits for the name dialog.
play_and_leave() {
  with_score "$SAVED" "$1"
  ROUND=$((ROUND + 1))
  # The menu after the game before, so that the loaded game is a change.
  [ "$ROUND" -gt 1 ] && { grab_changed "menu-$ROUND" "$LAST"; LAST=menu-$ROUND; }
  load_game "$WORK/play/score$1.sav"
  grab_changed "loaded-$ROUND" "$LAST"; LAST=loaded-$ROUND
  menu 0 3
  DIALOG=$(wait_window "^New best game$" "$GAME_PID") || fail "a game of $1 points asked for no name"
  xdotool windowfocus "$DIALOG"
  # The dialog maps before its field has the keys; keys sent too soon go nowhere.
  sleep 1.5
}

# Cancel: the game stays out of the table, its statistics count it.
play_and_leave 500
shot name-dialog
xdotool key Escape
wait_gone "^New best game$" || fail "the name dialog stays open after Escape"
[ -z "$(games)" ] || fail "a cancelled game is in the table: $(games)"
[ "$(stats)" = "3 0 0 500 500" ] || fail "after a cancelled game the statistics are '$(stats)'"
xdotool search --onlyvisible --name "^Best games$" >/dev/null 2>&1 && fail "Cancel showed the table"

# The account's name is offered first; Return takes it.
ACCOUNT=$(getent passwd "$(id -u)" | cut -d: -f5 | cut -d, -f1)
[ -n "$ACCOUNT" ] || ACCOUNT=$(id -un)
play_and_leave 500
xdotool key Return
TABLE=$(wait_window "^Best games$" "$GAME_PID") || fail "no table after the name was given"
[ "$(games)" = "500 $ACCOUNT" ] || fail "the table holds '$(games)', not '500 $ACCOUNT'"
sleep 1
import -window "$TABLE" "$SHOTS/table-first.png"
# The selection colour, found in the shot: the new game is the only row, so
# it is the one strong colour that covers a row's width (thousands of pixels;
# the icons' colours cover a few hundred).
MARK=$(convert "$SHOTS/table-first.png" -format %c histogram:info:- | awk '
  match($0, /\(([0-9]+),([0-9]+),([0-9]+)/) {
    n = $1 + 0
    split(substr($0, RSTART + 1, RLENGTH - 1), c, ",")
    hi = c[1] + 0; lo = c[1] + 0
    for (i = 2; i <= 3; i++) { if (c[i] + 0 > hi) hi = c[i] + 0; if (c[i] + 0 < lo) lo = c[i] + 0 }
    for (i = 1; i <= NF; i++) if ($i ~ /^#[0-9A-Fa-f]+$/) hex = substr($i, 1, 7)
    if (hi - lo > 60 && n > 2000 && n > best) { best = n; mark = hex }
  }
  END { print mark }')
[ -n "$MARK" ] || fail "the table shows no marked row (shot table-first)"
first_top= first_bottom=
read -r first_top first_bottom <<<"$(marked_rows table-first)"
# One row, not a frame around the whole table.
[ -n "$first_top" ] && [ $((first_bottom - first_top)) -lt 40 ] ||
  fail "the new game's row is not marked (rows '$first_top'-'$first_bottom' in $MARK, shot table-first)"
close_table

# A name typed in; the new game ranks second and its row is marked one row lower.
play_and_leave 300
xdotool key ctrl+a
xdotool type --delay 30 "Ada Lovelace"
xdotool key Return
TABLE=$(wait_window "^Best games$" "$GAME_PID") || fail "no table after the name was typed"
[ "$(games | tr '\n' '/')" = "500 $ACCOUNT/300 Ada Lovelace/" ] || fail "the table holds '$(games | tr '\n' '/')'"
sleep 1
second_top= second_bottom=
read -r second_top second_bottom <<<"$(marked_rows table-second)"
[ -n "$second_top" ] && [ "$second_top" -gt "$first_bottom" ] ||
  fail "the second row is not the marked one (rows $first_top-$first_bottom, then $second_top-$second_bottom)"
close_table

# The last name entered is offered next.
play_and_leave 200
xdotool key Return
TABLE=$(wait_window "^Best games$" "$GAME_PID") || fail "no table after the third game"
[ "$(games | tail -n1)" = "200 Ada Lovelace" ] || fail "the last name was not offered: '$(games | tail -n1)'"
[ "$(stats)" = "6 0 0 1500 500" ] || fail "the statistics are '$(stats)'"
close_table

# The record of config.ini is the one of the menu, as before.
exit_game
set -- $(words "$WORK/play/config.ini")
[ "$3" = 500 ] || fail "config.ini keeps the record score $3, not 500"
grep -q "^plenko-best-games 1$" "$BEST" || fail "the table file has no version line"
echo "window best games test passed"
