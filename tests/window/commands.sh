#!/usr/bin/env bash
# The Game menu's commands in the real window, through their dialogs and
# message boxes: each answer to a wrong moment or a bad file, cancelled
# dialogs, the initial name and the default suffix; and the mouse buttons on
# the screen (any button is a click, a double click two clicks).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb
open_game menu

# The files in the working folder with a digest of each, to see that a command
# wrote nothing: neither a new file nor over one saved before.
# The game in play is kept in current.sav, with its notes (its code) in
# current.txt, at its start and every landing, for the next start; what is
# checked here is what the player's commands write.
files() { (cd "$WORK/play" && find . -type f ! -name current.sav ! -name current.txt -print0 | sort -z | xargs -0 md5sum); }

# answer CAPTION TEXT: the message box CAPTION shows, with TEXT (the game
# writes each box to its output as "CAPTION: TEXT"); Return closes it.
SEEN=0
answer() {
  local box
  box=$(wait_window "^$1\$" "$GAME_PID") || fail "no \"$1\" box for \"$2\""
  local said
  said=$(tail -n +"$((SEEN + 1))" "$WORK/game.log" | grep -Fx "$1: $2" || true)
  [ -n "$said" ] || fail "the \"$1\" box does not say \"$2\""
  SEEN=$(wc -l <"$WORK/game.log")
  xdotool windowfocus "$box"
  sleep 0.3
  xdotool key Return
  wait_gone "^$1\$" || fail "the \"$1\" box stays open"
}

# unchanged NAME: after a command, the screen settles on the picture it had.
unchanged() {
  grab_settled "$1"
  same_shot "$1" "$LAST" || fail "$2 changed the screen (shots $LAST, $1)"
}

# cancel TITLE MENU DOWNS: opens a file dialog from the Game menu and cancels it.
cancel() {
  menu "$2" "$3"
  local dialog
  dialog=$(wait_window "^$1\$") || fail "no $1 dialog"
  xdotool windowfocus "$dialog"
  sleep 0.5
  xdotool key Escape
  wait_gone "^$1\$" || fail "the $1 dialog stays open after Escape"
}

# accept TITLE MENU DOWNS [NAME]: opens a file dialog and accepts NAME, or the
# name it offers when NAME is empty.
accept() {
  menu "$2" "$3"
  answer_file_dialog "$1" "${4:-}"
  wait_gone "^$1\$" || fail "the $1 dialog stays open"
}

BEFORE=$(files)
# On the menu: Save game refuses, and a cancelled Load Game changes nothing.
menu 0 1
answer "Save error" "Begin new game and try to save game again."
unchanged menu-save "Save game on the menu"
cancel "Load Game" 0 2
unchanged menu-load-cancel "a cancelled Load Game"
[ "$(files)" = "$BEFORE" ] || fail "the menu commands wrote files: $(files)"

# A limited game of ten figures.
act start 275 365
strip() { echo "$(number "$1" 492 44) $(number "$1" 492 98) $(number "$1" 492 152)"; }
[ "$(strip start)" = "2 3 4" ] || fail "the strip shows $(strip start), not 2 3 4"

# Every mouse button is a click: each scrolls the strip down and back up.
for button in 1 2 3 8 9; do
  xdotool mousemove $((CX + 455)) $((CY + 199)) click "$button"
  grab_changed "down-$button" "$LAST"; LAST=down-$button
  [ "$(strip "$LAST")" = "3 4 5" ] || fail "button $button down: the strip shows $(strip "$LAST")"
  xdotool mousemove $((CX + 455)) $((CY + 19)) click "$button"
  grab_changed "up-$button" "$LAST"; LAST=up-$button
  [ "$(strip "$LAST")" = "2 3 4" ] || fail "button $button up: the strip shows $(strip "$LAST")"
done
# A double click is two clicks: two places down.
xdotool mousemove $((CX + 455)) $((CY + 199)) click --repeat 2 --delay 60 1
sleep 1
grab_changed double "$LAST"; LAST=double
[ "$(strip double)" = "4 5 6" ] || fail "a double click scrolled the strip to $(strip double), not 4 5 6"
act double-back 455 19
act double-back2 455 19
[ "$(strip "$LAST")" = "2 3 4" ] || fail "the strip did not scroll back"

# During a game: Load Game refuses; a cancelled Save game writes nothing.
menu 0 2
answer "Load error" "Leave to menu and try to load game again or at first save your game."
unchanged game-load "Load Game during a game"
cancel "Save game" 0 1
unchanged game-save-cancel "a cancelled Save game"
[ "$(files)" = "$BEFORE" ] || fail "a cancelled Save game wrote files: $(files)"
# The dialog offers "my.sav" in the working folder; a name without an
# extension gets ".sav".
accept "Save game" 0 1
written "$WORK/play/my.sav" || fail "accepting the offered name did not write my.sav: $(files)"
[ "$(words "$WORK/play/my.sav" | cut -d' ' -f1)" = 111111111 ] || fail "my.sav does not begin with the magic number"
accept "Save game" 0 1 "$WORK/play/second"
written "$WORK/play/second.sav" || fail "a name without an extension did not become second.sav: $(files)"
cmp -s "$WORK/play/my.sav" "$WORK/play/second.sav" || fail "the two saves of one position differ"
grab_settled saved; LAST=saved

# Play to the end; then Save game refuses and writes nothing, Load Game too.
figure_no=1
while [ -n "$(figure "$LAST")" ]; do
  [ "$figure_no" -le 12 ] || fail "the game of ten figures did not end"
  play_figure "f$figure_no"
  figure_no=$((figure_no + 1))
done
grab_settled over; LAST=over
BEFORE=$(files)
menu 0 1
answer "Save error" "Begin new game and try to save game again."
unchanged over-save "Save game after the end"
[ "$(files)" = "$BEFORE" ] || fail "Save game after the end wrote files: $(files)"
menu 0 2
answer "Load error" "Leave to menu and try to load game again or at first save your game."
unchanged over-load "Load Game after the end"

# Back on the menu with the record of the game.
left_with=$(notes "$LAST" score)
menu 0 3
decline_name "$left_with"
grab_changed left "$LAST"; LAST=left
RECORD="$(number left 106 87) $(number left 106 117)"

# Bad files: a wrong magic number, a wrong kind code, a file cut short, a
# named pipe. Each is answered and leaves the menu as it was.
set -- $(words "$WORK/play/my.sav")
shift 2
perl -e 'print pack("l<*", @ARGV)' 111111112 22222 "$@" >"$WORK/play/magic.sav"
perl -e 'print pack("l<*", @ARGV)' 111111111 33333 "$@" >"$WORK/play/kind.sav"
perl -e 'print pack("l<*", @ARGV)' 111111111 22222 1 2 3 >"$WORK/play/short.sav"
# A named pipe with no writer held the game in its open for good.
mkfifo "$WORK/play/pipe.sav"
for bad in "magic Load error|Invalid save file!" "kind Load error|Invalid save file!" "short Error|File I/O error." \
  "pipe Error|File I/O error."; do
  name=${bad%% *}
  message=${bad#* }
  accept "Load Game" 0 2 "$WORK/play/$name.sav"
  answer "${message%|*}" "${message#*|}"
  unchanged "load-$name" "loading $name.sav"
done

# The Load Game dialog offers my.sav too: the saved game comes back.
accept "Load Game" 0 2
grab_changed loaded "$LAST"; LAST=loaded
same_shot loaded saved || fail "my.sav did not bring back the saved game (shots saved, loaded)"
menu 0 3
grab_changed left-again "$LAST"; LAST=left-again
accept "Load Game" 0 2 "$WORK/play/second"
grab_changed loaded-second "$LAST"; LAST=loaded-second
same_shot loaded-second saved || fail "a name without an extension did not load second.sav"

exit_game
set -- $(words "$WORK/play/config.ini")
[ "$3 $2" = "$RECORD" ] || fail "config.ini keeps the record $3 points, $2 rows, not $RECORD"
echo "window commands test passed"
