#!/usr/bin/env bash
# A full disk when a game with points is left: the name is asked and the game
# shown in the table as always, the player is told once in a box that the best
# games and the record could not be saved, and both are written at the next
# chance once there is room again: the next game's end for the best games, the
# close for config.ini. The data folder is a small file system of the test's
# own, filled up (root may mount one); elsewhere a folder the game may not
# write stands in for the full disk.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
PLAY="$WORK/play"
MOUNTED=
unmount() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; wait "$GAME_PID" 2>/dev/null || true; GAME_PID=; fi
  if [ -n "$MOUNTED" ]; then umount "$PLAY" 2>/dev/null || umount -l "$PLAY" 2>/dev/null || true; fi
  chmod -R u+w "$PLAY" 2>/dev/null || true
}
trap 'unmount; cleanup' EXIT
if mount -t tmpfs -o size=8m,mode=0755 tmpfs "$PLAY" 2>/dev/null; then
  MOUNTED=1
  cp -r "$SOURCE/media" "$SOURCE/pages" "$PLAY/"
elif [ "$(id -u)" = 0 ]; then
  # Root writes into any folder, and here may not mount one.
  echo "window full disk test skipped: no file system can be mounted here"
  exit 77
fi
# disk_full, disk_free: no room for the game's files, and room again. The
# kept game keeps a second name meanwhile, so that its removal when the game
# is left frees no room.
disk_full() {
  if [ -n "$MOUNTED" ]; then
    ln "$PLAY/current.sav" "$PLAY/kept-room"
    dd if=/dev/zero of="$PLAY/filler" bs=64k status=none 2>/dev/null || true
    [ "$(df --output=avail "$PLAY" | tail -n1)" -eq 0 ] || fail "the test's file system did not fill up"
  else
    chmod a-w "$PLAY"
  fi
}
disk_free() {
  if [ -n "$MOUNTED" ]; then rm -f "$PLAY/filler" "$PLAY/kept-room"; else chmod u+w "$PLAY"; fi
}

BEST="$PLAY/bestgames.txt"
CATEGORY="10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0"
stats() { awk -F'\t' -v c="$CATEGORY" '$1 == "stats" && $2 == c { print $3 }' "$BEST"; }
scores() { awk -F'\t' -v c="$CATEGORY" '$1 == "game" && $2 == c { split($3, n, " "); print n[1] }' "$BEST" | xargs; }

start_xvfb
open_game menu
# A game without a point, left: the table file holds its statistics.
act start 275 365
SAVED="$PLAY/points.sav"
save_game "$SAVED"
menu 0 3
grab_changed left-first "$LAST"; LAST=left-first
[ "$(stats)" = "1 0 0 0 0" ] || fail "the first game's statistics are '$(stats)'"
with_score "$SAVED" 500
load_game "$PLAY/score500.sav"
grab_changed loaded "$LAST"; LAST=loaded

# The disk fills up during the game; leaving it counts it.
disk_full
menu 0 3
DIALOG=$(wait_window "^New best game$" "$GAME_PID") || fail "the game of 500 points asked for no name"
xdotool search --onlyvisible --name "^Not saved$" >/dev/null 2>&1 && fail "the box stands over the name dialog"
xdotool windowfocus "$DIALOG"
sleep 1.5
xdotool key Return
TABLE=$(wait_window "^Best games$" "$GAME_PID") || fail "no table after the name was given"
BOX=$(wait_window "^Not saved$" "$GAME_PID") || fail "the player was not told that the best games were not saved"
import -window "$BOX" "$SHOTS/not-saved.png"
grep -q "Not saved: Your best games could not be saved to \"bestgames.txt\"" "$WORK/game.log" ||
  fail "the standard error does not say which file was not saved"
grep -q "Not saved: Your options and record could not be saved to \"config.ini\"" "$WORK/game.log" ||
  fail "the record's failed write was not reported"
[ "$(scores)" = "" ] || fail "the table file holds '$(scores)' on a full disk"
xdotool windowfocus "$BOX"
sleep 0.5
xdotool key Return
wait_gone "^Not saved$" || fail "the box stays open"
xdotool windowfocus "$TABLE"
sleep 0.5
xdotool key Escape
wait_gone "^Best games$" || fail "the Best games window stays open"

# Room again: the next game's end writes the best game kept since, and the
# close the record. The player was told once.
disk_free
grab_settled menu-again
LAST=menu-again
act start2 275 365
menu 0 3
grab_changed left-last "$LAST"; LAST=left-last
[ "$(scores)" = "500" ] || fail "the best game kept from the full disk was not written at the next game's end: '$(scores)'"
[ "$(stats)" = "3 0 0 500 500" ] || fail "the statistics after the full disk are '$(stats)'"
exit_game
set -- $(words "$PLAY/config.ini")
[ "$3" = 500 ] || fail "config.ini keeps the record score '$3', not 500"
[ "$(grep -c '^Not saved:' "$WORK/game.log")" -ge 2 ] || fail "later failures are not on the standard error"
echo "window full disk test passed"
