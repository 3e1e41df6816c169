#!/usr/bin/env bash
# The game in the desktop's language, as a player of a German desktop starts
# it: the menu bar, a message box and the screen reader's names in German;
# LANGUAGE=en:de over the same German locale, and the C locale (LANGUAGE=de
# too), in English. Read
# over AT-SPI in a private D-Bus session, as a11y.sh does.
source "$(dirname "$0")/a11y_session.sh"
start_xvfb

# read_in LANGUAGE CAPTION: starts the game, reads it in LANGUAGE, closes the
# box of Save game (CAPTION) the reader opened and exits the game.
read_in() {
  start_game
  client_origin
  xdotool windowactivate --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
  timeout 300 /usr/bin/python3 "$SOURCE/tests/window/language_reader.py" "$1" || fail "the game is not in language $1"
  local box
  box=$(wait_window "^$2\$" "$GAME_PID") || fail "no \"$2\" window"
  xdotool windowfocus "$box"
  sleep 0.3
  xdotool key Return
  wait_gone "^$2\$" || fail "the \"$2\" box stays open"
  exit_game
}

unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=de_DE.UTF-8
read_in de "Fehler beim Speichern"
# English asked for first is English, though German comes next in the list.
export LANGUAGE=en:de
read_in en "Save error"
unset LANGUAGE
export LANG=C
read_in en "Save error"
# LANGUAGE chooses among translations, never over the C locale's English.
export LANGUAGE=de LC_ALL=C
read_in en "Save error"
echo "window language test passed"
