#!/usr/bin/env bash
# Installs the game into a fresh prefix and starts it the way the desktop menu
# does: through the launcher, for a player whose data folder is empty. The game
# must find its pictures in the installed data, keep "config.ini" in the
# player's own folder and write nothing next to the program.
#
#   test_install.sh <build folder> <source folder> <shots folder>
build=$1
source_dir=$2
# The prefix lies in lib.sh's work folder, which its exit trap removes.
source "$source_dir/tests/window/lib.sh" "" "$source_dir" "$3"
prefix="$WORK/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install"

for file in games/plenko libexec/plenko/plenko lib/plenko/libplenko_web.so \
  share/plenko/media/title.bmp share/plenko/media/gameover.bmp share/plenko/pages/index.html \
  share/plenko/pages/review.html share/applications/org.plenko.Plenko.desktop \
  share/metainfo/org.plenko.Plenko.metainfo.xml share/icons/hicolor/scalable/apps/org.plenko.Plenko.svg \
  share/man/man6/plenko.6.gz; do
  [ -e "$prefix/$file" ] || fail "$file was not installed"
done
for language in de fr es it; do
  for file in share/plenko/media/$language/title.bmp share/plenko/pages/$language/index.html \
    share/plenko/pages/$language/review.html share/man/$language/man6/plenko.6.gz; do
    [ -e "$prefix/$file" ] || fail "$file was not installed"
  done
done
touch "$prefix/.installed"

GAME="$prefix/games/plenko"
export XDG_DATA_HOME="$WORK/data"
start_xvfb
start_game
client_origin
shot installed-menu
# The title picture came from the installed data: the launcher's folder has none.
[ ! -e "$XDG_DATA_HOME/plenko/media" ] || fail "pictures were copied into the player's folder"
menu 2 0
for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
wait "$GAME_PID" || fail "the installed game did not end cleanly"
GAME_PID=
[ "$(stat -c %s "$XDG_DATA_HOME/plenko/config.ini")" -eq 56 ] || fail "no 56-byte config.ini in the player's folder"

# On a German desktop the installed game shows the German pictures and opens
# the German rules page.
LANG=de_DE.UTF-8 LANGUAGE=de start_game
client_origin
title="$prefix/share/plenko/media/de/title.bmp"
import -window root -crop "$(identify -format '%wx%h' "$title")+$((CX + 100))+$((CY + 20))" +repage "$WORK/title-de.png"
[ "$(compare -metric AE "$WORK/title-de.png" "$title" null: 2>&1)" = 0 ] || fail "the menu does not show the German title"
menu 1 1
rules=$(wait_window "review.html$") || fail "no rules page window in German"
[ "$(xdotool getwindowname "$rules")" = "file://$prefix/share/plenko/pages/de/review.html" ] ||
  fail "the German rules page is $(xdotool getwindowname "$rules")"
menu 2 0
for _ in $(seq 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
wait "$GAME_PID" || fail "the installed game in German did not end cleanly"
GAME_PID=
written=$(find "$prefix" -newer "$prefix/.installed" -type f)
[ -z "$written" ] || fail "the game wrote into its installation: $written"
echo "installed game test passed"
