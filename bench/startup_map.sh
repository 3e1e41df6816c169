#!/usr/bin/env bash
# Start-up to the window mapped: the game against a bare Qt window with a menu
# bar (bench/bare_window.cpp), started in turns, in alternating order, on one
# private X server. Each start is timed from the spawn to the X server's
# MapNotify of its first top-level window, read as it happens from xev
# watching the root window (no polling for the window).
#
#   bench/startup_map.sh PLENKO BARE_WINDOW SOURCE_FOLDER [PAIRS]
#
# The environment goes to both programs: LANGUAGE=de LANG=de_DE.UTF-8 measures
# the game in German, LANG=C.UTF-8 in English. Prints each pair, then the
# median, the quartiles and the extremes of both and of the pairs' ratios.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 PLENKO BARE_WINDOW SOURCE_FOLDER [PAIRS]" >&2
  exit 2
fi
GAME=$(realpath "$1")
BARE=$(realpath "$2")
SOURCE=$(realpath "$3")
PAIRS=${4:-15}
for tool in Xvfb xev stdbuf; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

WORK=$(mktemp -d /tmp/plenko-map.XXXXXX)
XVFB_PID=
XEV_PID=
RUN_PID=
cleanup() {
  for pid in "$RUN_PID" "$XEV_PID" "$XVFB_PID"; do
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  sleep 0.1
done
[ -s "$WORK/display" ] || { cat "$WORK/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"

# The root window's structure events, one line at a time as they come.
mkfifo "$WORK/events"
stdbuf -oL xev -root -event substructure >"$WORK/events" 2>/dev/null &
XEV_PID=$!
exec 4<"$WORK/events"
# xev is listening once it reports the map of a window made for the purpose.
xmessage -timeout 1 ready >/dev/null 2>&1 &
while read -r -u 4 line; do [[ $line == MapNotify* ]] && break; done
wait $! 2>/dev/null || true

# drain: forgets the events of the last run.
drain() { while read -r -t 0.2 -u 4 _; do :; done; }

# start PROGRAM: milliseconds from its spawn to its window's MapNotify.
start() {
  local play="$WORK/play"
  rm -rf "$play"
  mkdir -p "$play"
  cp -r "$SOURCE/media" "$SOURCE/pages" "$play/"
  drain
  local begin=$EPOCHREALTIME
  (cd "$play" && exec "$1") >"$WORK/run.log" 2>&1 &
  RUN_PID=$!
  local line
  while read -r -u 4 line; do [[ $line == MapNotify* ]] && break; done
  local end=$EPOCHREALTIME
  kill "$RUN_PID" 2>/dev/null || true
  wait "$RUN_PID" 2>/dev/null || true
  RUN_PID=
  awk -v a="$begin" -v b="$end" 'BEGIN { printf "%.1f", (b - a) * 1000 }'
}

: >"$WORK/pairs"
for pair in $(seq "$PAIRS"); do
  if [ $((pair % 2)) -eq 1 ]; then
    bare=$(start "$BARE")
    game=$(start "$GAME")
  else
    game=$(start "$GAME")
    bare=$(start "$BARE")
  fi
  printf 'pair %2d: game %7.1f ms  bare window %7.1f ms\n' "$pair" "$game" "$bare"
  echo "$game $bare" >>"$WORK/pairs"
done

# spread COLUMN LABEL: median, quartiles and extremes of a column of the pairs
# (3: the game's time over the bare window's).
spread() {
  awk -v c="$1" '{ print c == 3 ? $1 / $2 : $c }' "$WORK/pairs" | sort -g | awk -v label="$2" '
    { v[NR] = $1 }
    END {
      median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%-24s median %7.2f  quartiles %7.2f %7.2f  min %7.2f  max %7.2f\n", label, median,
        v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)], v[1], v[NR]
    }'
}
echo
echo "$PAIRS pairs, LANGUAGE=${LANGUAGE:-} LANG=${LANG:-} LC_ALL=${LC_ALL:-}"
spread 1 "game (ms)"
spread 2 "bare window (ms)"
spread 3 "game / bare window"
