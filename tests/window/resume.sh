#!/usr/bin/env bash
# The game in play outlives the program. Left by Exit or by the window's close
# button, it comes back at the next start in the game screen exactly as it
# stood, turns since the last landing included; after a kill it comes back as
# of the last landing. Leaving to the menu removes it, and a damaged kept game
# is set aside with a message while the start goes on to the menu; a link there
# that leads to anything but a saved game is itself set aside, never what it
# leads to. The game's replay runs from its start over every run it was played in.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb
KEPT="$WORK/play/current.sav"

# game_shown NAME: shot NAME shows a falling figure on the board; the menu
# fails at once.
game_shown() {
  ! menu_shown "$1" || fail "the start showed the menu, not the game (shot $1)"
  [ -n "$(figure "$1")" ]
}

# grab_game NAME: waits until the game screen is painted and keeps it as shot NAME.
grab_game() { grab_when "$1" "the game screen (shot $1)" game_shown; }

# ended: waits for the program to end by itself, cleanly.
ended() { game_closes "the close"; }

# a_turn NAME: one turn that does not land the figure: a step sideways, or a
# row of fall.
a_turn() {
  local k
  for k in 1 -1; do
    if [[ $(letter "$LAST" $(side_target "$LAST" $k) 2>/dev/null) == [gG] ]]; then
      sideways "$1" $k
      return 0
    fi
  done
  fall "$1" 1
}

# resumed NAME AS: starts the program again; it must open in the game screen
# showing what shot AS showed.
resumed() {
  start_game
  client_origin
  grab_game "$1"
  same_shot "$1" "$2" || fail "the game came back other than it was left (shots $2, $1)"
}

# Exit during a game, a turn after a landing: the kept game is written at the
# landing and again, with that turn, at the close.
open_game menu
act start 275 365
[ -s "$KEPT" ] || fail "no kept game once the game started"
drop exit-drop
landing=$(words "$KEPT")
a_turn exit-turn
[ "$(words "$KEPT")" = "$landing" ] || fail "a turn that did not land rewrote the kept game"
exit_game
[ "$(words "$KEPT")" != "$landing" ] || fail "Exit did not keep the turn since the landing"
[ "$(words "$KEPT" | cut -d' ' -f1)" = 111111111 ] || fail "the kept game is not a saved game"
resumed exit-resumed exit-turn

# The window's close button, as a window manager sends it.
drop close-drop
a_turn close-turn
python3 "$SOURCE/tests/window/xclient.py" close "$WIN"
ended
resumed close-resumed close-turn

# Killed: only what the last landing kept comes back.
drop kill-drop
a_turn kill-turn
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=
resumed kill-resumed kill-drop

# Leaving to the menu removes the kept game; the next start shows the menu.
left_with=$(notes "$LAST" score)
menu 0 3
decline_name "$left_with"
grab_menu left
[ ! -e "$KEPT" ] || fail "the kept game stays after Leave to menu"
# Its replay runs from the game's start over the three runs it was played in:
# the code it started with and every drop that landed (the killed run's turn
# since its last landing is gone with it). Regression: the replay began where
# the last run continued the game.
for _ in $(seq 100); do [ -s "$WORK/play/replays.txt" ] && break; sleep 0.1; done
replay=$(tail -n 1 "$WORK/play/replays.txt")
[ "$(printf '%s' "$replay" | awk -F'\t' '{print substr($3, 1, 5)}')" = "code " ] ||
  fail "the replay of the resumed game does not start from its code: $(printf '%s' "$replay" | cut -c1-80)"
[ "$(printf '%s' "$replay" | awk -F'\t' '{print $4}' | tr -cd D | wc -c)" -ge 3 ] ||
  fail "the replay of the resumed game lost the turns before its closes: $(printf '%s' "$replay" | cut -f4)"
exit_game
[ ! -e "$KEPT" ] || fail "Exit on the menu kept a game"
open_game after-leave

# A damaged kept game: set aside untouched, the player told, the menu shown.
exit_game
printf 'not a game' >"$WORK/damaged"
cp "$WORK/damaged" "$KEPT"
start_game
client_origin
box=$(wait_window "^Game not continued$" "$GAME_PID") || fail "no message about the damaged kept game"
shot resume-damaged
grep -Fq "Game not continued: The kept game \"current.sav\" is damaged" "$WORK/game.log" ||
  fail "the error output does not name the damaged kept game"
xdotool windowfocus "$box" 2>/dev/null || true
sleep 0.3
xdotool key Return
wait_gone "^Game not continued$" || fail "the message about the damaged kept game stays"
grab_menu damaged-menu
cmp -s "$WORK/damaged" "$WORK/play/current.sav.damaged" || fail "current.sav.damaged is not the damaged file"
[ ! -e "$KEPT" ] || fail "the damaged kept game is still under its name"
exit_game

# A link at the kept game's name to anything but a saved game: the link itself
# is set aside in the player's folder, what it leads to stays where and as it
# was, the player is told what was found, and the next game is kept in a file
# of the game's own. Regression: the folder a link named was renamed.
mkdir -p "$WORK/Documents"
printf 'my notes' >"$WORK/Documents/notes.txt"
for target in folder:"$WORK/Documents" file:"$WORK/Documents/notes.txt" dangling:"$WORK/gone"; do
  kind=${target%%:*}
  target=${target#*:}
  rm -f "$WORK/play/current.sav.damaged"
  ln -s "$target" "$KEPT"
  start_game
  client_origin
  box=$(wait_window "^Game not continued$" "$GAME_PID") || fail "no message about the kept game that is a link ($kind)"
  shot "resume-link-$kind"
  case $kind in
    folder) said="is a link to a folder (\"$target\")" ;;
    file) said="is a link to the file \"$target\"" ;;
    dangling) said="is a dangling link: \"$target\"" ;;
  esac
  grep -Fq "Game not continued: The kept game \"current.sav\" $said" "$WORK/game.log" ||
    fail "the message does not say what the link at current.sav was ($kind): $(grep -F 'Game not continued' "$WORK/game.log")"
  xdotool windowfocus "$box" 2>/dev/null || true
  sleep 0.3
  xdotool key Return
  wait_gone "^Game not continued$" || fail "the message about the link stays ($kind)"
  grab_menu "link-menu-$kind"
  [ -L "$WORK/play/current.sav.damaged" ] && [ "$(readlink "$WORK/play/current.sav.damaged")" = "$target" ] ||
    fail "the link was not set aside as current.sav.damaged ($kind)"
  [ -d "$WORK/Documents" ] && [ "$(cat "$WORK/Documents/notes.txt")" = 'my notes' ] &&
    [ "$(ls "$WORK/Documents")" = notes.txt ] && [ ! -e "$WORK/gone" ] ||
    fail "what the link led to was moved or changed ($kind): $(ls "$WORK" "$WORK/Documents")"
  act start 275 365
  [ -f "$KEPT" ] && [ ! -L "$KEPT" ] || fail "the game started after the link is not kept in a file of its own ($kind)"
  [ "$(words "$KEPT" | cut -d' ' -f1)" = 111111111 ] || fail "the kept game is not a saved game ($kind)"
  exit_game
  [ -f "$KEPT" ] && [ ! -L "$KEPT" ] || fail "the game closed after the link is not kept in a file of its own ($kind)"
  rm "$KEPT"
done
echo "window resume test passed"
