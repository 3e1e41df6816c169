#!/usr/bin/env bash
# Starts on settings files that are not whole. One that cannot be opened (a
# folder or a named pipe of that name) stops the game with its error box and a non-zero
# status. One cut short does not: it is kept as config.ini.damaged, the player
# is told, plays on with the first-start options, and finds the options chosen
# since in a new config.ini after leaving, the damaged file unchanged beside it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb

# dismiss ID: answers a message box with its default button.
dismiss() {
  xdotool windowfocus "$1" 2>/dev/null || true
  sleep 0.3
  xdotool key Return
}

# Not a file under the name: a folder, and a named pipe, which must not hold
# the start waiting for a writer. The box says what was found.
for found in "folder|mkdir" "named pipe|mkfifo"; do
  what=${found%|*}
  ${found#*|} "$WORK/play/config.ini"
  (cd "$WORK/play" && exec "$GAME") >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  box=$(wait_window "^Plenko$" "$GAME_PID") || fail "no error box for a $what named config.ini"
  shot "settings-${what// /-}-error"
  xdotool search --onlyvisible --name "^Plenko v.1.04$" >/dev/null 2>&1 && fail "the game window opened over a $what named config.ini"
  grep -Fq "Plenko: The game cannot start. Cannot open the settings file \"config.ini\": it is a $what, not a file." "$WORK/game.log" ||
    fail "the error box does not say config.ini is a $what: $(cat "$WORK/game.log")"
  dismiss "$box"
  status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=
  [ "$status" -ne 0 ] || fail "the game ended with status 0 after its error box"
  [ -e "$WORK/play/config.ini" ] && [ ! -f "$WORK/play/config.ini" ] || fail "the $what named config.ini is gone"
  [ ! -e "$WORK/play/config.ini.damaged" ] || fail "a $what that cannot be opened was set aside as damaged"
  rm -r "$WORK/play/config.ini"
done

# 20 bytes: the magic number, a record of 7 rows and 900 points, a board of 10
# by 15, and no more.
printf '\x15\xcd\x5b\x07\x07\x00\x00\x00\x84\x03\x00\x00\x0a\x00\x00\x00\x0f\x00\x00\x00' >"$WORK/cut-short"
cp "$WORK/cut-short" "$WORK/play/config.ini"
start_game
box=$(wait_window "^Settings reset$" "$GAME_PID") || fail "no message about the damaged settings file"
shot settings-reset
dismiss "$box"
wait_gone "^Settings reset$" || fail "the settings reset box stays"
[ -f "$WORK/play/config.ini.damaged" ] || fail "no config.ini.damaged"
[ ! -e "$WORK/play/config.ini" ] || fail "the damaged config.ini is still under its name"

# The first-start menu, not the damaged file's record or board.
client_origin
grab_menu reset-menu
expect_number reset-menu 106 87 0 "record score"
expect_number reset-menu 106 117 0 "record rows"
expect_number reset-menu 180 166 8 speed
# Play on: speed down to 7, a game with one figure dropped, back to the menu.
act reset-speed 159 174
expect_number reset-speed 180 166 7 speed
act reset-game 275 365
[ -n "$(cells reset-game C)$(cells reset-game F)" ] || fail "no falling figure after the start button"
drop reset-drop
menu 0 3
grab_menu reset-left
exit_game

[ "$(stat -c %s "$WORK/play/config.ini")" -eq 56 ] || fail "config.ini is not 56 bytes"
[ "$(words "$WORK/play/config.ini")" = "123456789 0 0 12 22 7 0 0 0 0 1 0 1 10" ] ||
  fail "config.ini holds $(words "$WORK/play/config.ini")"
cmp -s "$WORK/cut-short" "$WORK/play/config.ini.damaged" || fail "config.ini.damaged differs from the damaged file"
echo "window settings test passed"
