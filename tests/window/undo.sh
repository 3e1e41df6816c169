#!/usr/bin/env bash
# Undo, redo and restart in the real window: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y,
# and the Game menu's entries. Each brings back the very screen the game showed
# before or after the turn (board, figure, strip, counters). On the menu screen
# the keys do nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb
start_game
client_origin
grab_menu menu

# key_shows NAME KEY SHOT: the key changes the screen back to shot SHOT.
key_shows() {
  focus_game
  xdotool key "$2"
  grab_changed "$1" "$LAST"
  LAST=$1
  same_shot "$1" "$3" || fail "$2 did not bring back the screen of shot $3 (now $1)"
}

# menu_shows NAME DOWNS SHOT: the Game menu's entry DOWNS places down does so.
# Entries that are disabled are passed over by the keys.
menu_shows() {
  menu 0 "$2"
  grab_changed "$1" "$LAST"
  LAST=$1
  same_shot "$1" "$3" || fail "Game menu entry $2 did not bring back the screen of shot $3 (now $1)"
}

focus_game
for k in ctrl+z ctrl+shift+z ctrl+y; do xdotool key "$k"; sleep 0.1; done
grab_settled menu-keys
same_shot menu-keys menu || fail "undo or redo keys changed the menu screen"
LAST=menu-keys

act start 275 365
drop first
drop second

key_shows undo-1 ctrl+z first
key_shows undo-2 ctrl+z start
key_shows redo-1 ctrl+shift+z first
key_shows redo-2 ctrl+y second
# Nothing is left to play again: the key changes nothing.
focus_game
xdotool key ctrl+y
grab_settled redo-none
same_shot redo-none second || fail "Ctrl+Y with nothing to redo changed the screen"
LAST=redo-none

# The menu entries, after the five above it and a separator: Undo, Redo,
# Restart. With nothing to redo, Redo is passed over and Restart is the 7th.
menu_shows menu-undo 6 first
menu_shows menu-redo 7 second
menu_shows menu-restart 7 start
# At the start only Redo is offered, right after Best games.
menu_shows menu-redo-again 6 first

# A new turn after an undo drops the turns that could be played again.
key_shows undo-3 ctrl+z start
drop other
focus_game
xdotool key ctrl+shift+z
grab_settled redo-dropped
same_shot redo-dropped other || fail "a turn played after an undo could still be redone"

# Exit after turns taken back and played again: the program must end cleanly,
# which in the sanitizer build also says that taking back and playing again
# left no leak and no heap error behind.
exit_game
echo "window undo test passed"
