#!/usr/bin/env bash
# Start-up time and memory of the game on a private X display.
#
#   tools/measure_startup.sh PLENKO_EXECUTABLE SOURCE_FOLDER [RUNS]
#   BASELINE=build/bench/bare_window tools/measure_startup.sh ...
#
# With BASELINE, every run also starts that program (a bare Qt window with a
# menu bar, bench/bare_window.cpp) on the same X server, the two in turns and
# in alternating order, and the summary adds the ratio of the game's median to
# the baseline's with the spread of the ratios of the runs' pairs. That ratio
# is what start-up is judged by: absolute times on a shared machine move with
# its load, the ratio much less.
#
# Builds nothing. Each run starts the game in a fresh working folder holding a
# copy of media/ and pages/ and measures:
#   - the time from exec to the window mapped on the X server, as a client
#     listening on the root window hears of it (tools/map_watch.py);
#   - the time from exec to the end of the first paint of the screen: the time
#     is taken just before exec and the game prints its own when asked to by
#     PLENKO_FIRST_PAINT_STAMP (both on the monotonic clock), with the part of
#     that time the game spent on a processor and waiting for one;
#   - VmRSS and VmHWM from /proc/PID/status once the menu is painted and the
#     window has settled (SETTLE seconds, 0.5 by default);
#   - that the web engine library is not mapped (it belongs in the separately
#     loaded browser module).
# Then prints the median, min and max of each. Goals: start-up under 300 ms,
# resident memory under 60 MB. VERBOSE=1 lists the shared libraries mapped in
# the last run with their resident size.
#
# The environment is passed on to both programs, so the game can be measured
# in another language: LANGUAGE=de LANG=de_DE.UTF-8 tools/measure_startup.sh ...
# (the baseline has no texts to translate and starts as before).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PLENKO_EXECUTABLE SOURCE_FOLDER [RUNS]" >&2
  exit 2
fi
GAME=$(realpath "$1")
SOURCE=$(realpath "$2")
RUNS=${3:-10}
SETTLE=${SETTLE:-0.5}
[ -x "$GAME" ] || { echo "not an executable: $GAME" >&2; exit 2; }
if [ -n "${BASELINE:-}" ]; then
  BASELINE=$(realpath "$BASELINE")
  [ -x "$BASELINE" ] || { echo "not an executable: $BASELINE" >&2; exit 2; }
fi
[ -d "$SOURCE/media" ] && [ -d "$SOURCE/pages" ] || { echo "no media/ and pages/ in $SOURCE" >&2; exit 2; }
for tool in Xvfb xdotool import perl python3; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 2; }
done

WORK=$(mktemp -d /tmp/plenko-startup.XXXXXX)
XVFB_PID=
GAME_PID=
WATCH_PID=
MAP_WATCH="$(dirname "$(realpath "$0")")/map_watch.py"
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$WATCH_PID" ] && kill "$WATCH_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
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

# cpu_and_wait PID: milliseconds on a processor and waiting for one, summed
# over the game's threads (from the scheduler's statistics). On a shared machine
# the waiting part tells how much of the wall time went to other jobs.
cpu_and_wait() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ c += $1; w += $2 } END { printf "%.1f %.1f", c / 1e6, w / 1e6 }'
}

# kib_of FIELD PID: a /proc/PID/status size in KiB.
kib_of() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$2/status"; }

# A client-area pixel of the menu that is not black: the screen really shows.
painted() {
  local win
  win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
  [ -n "$win" ] || return 1
  local brightest
  brightest=$(import -window "$win" -format '%[fx:maxima]' info: 2>/dev/null || echo 0)
  awk -v m="$brightest" 'BEGIN { exit !(m > 0) }'
}

# wait_line FILE PATTERN PID WHAT: waits up to 20 s for a line of FILE that
# starts with PATTERN, or until process PID has ended; fails saying WHAT.
wait_line() {
  for _ in $(seq 2000); do
    grep -q "^$2" "$1" && return 0
    kill -0 "$3" 2>/dev/null || break
    sleep 0.01
  done
  grep -q "^$2" "$1" && return 0
  cat "$1" >&2
  echo "run $run: $4" >&2
  exit 1
}

# measure PROGRAM NAME RUN: one start of PROGRAM, whose main window's name
# matches NAME; appends a line to $WORK/results.PROGRAM-LABEL.
measure() {
  local program=$1 name=$2 run=$3 label=$4
  PLAY="$WORK/run$run"
  mkdir -p "$PLAY"
  cp -r "$SOURCE/media" "$SOURCE/pages" "$PLAY/"
  LOG="$PLAY/game.log"
  # The watcher listens before the program starts, so no map goes unheard.
  python3 "$MAP_WATCH" "$name" >"$PLAY/map.log" 2>&1 &
  WATCH_PID=$!
  wait_line "$PLAY/map.log" ready "$WATCH_PID" "the map watcher did not start"
  # perl takes the time and execs the program in the same process, so its
  # PID is the one started here.
  (
    cd "$PLAY"
    PLENKO_FIRST_PAINT_STAMP=1 exec perl -MTime::HiRes=clock_gettime,CLOCK_MONOTONIC -e \
      'open my $s, "<", "/proc/self/schedstat"; my @s = split " ", <$s>;
       printf STDERR "plenko-exec %.0f %s %s\n", clock_gettime(CLOCK_MONOTONIC) * 1e9, $s[0], $s[1];
       exec { $ARGV[0] } @ARGV or die "exec: $!"' \
      "$program"
  ) >"$LOG" 2>&1 &
  GAME_PID=$!

  wait_line "$LOG" 'plenko-first-paint ' "$GAME_PID" "$label painted nothing"
  read -r CPU WAIT <<<"$(cpu_and_wait "$GAME_PID")"
  START_NS=$(awk '$1 == "plenko-exec" { print $2 }' "$LOG")
  # What perl itself used before the exec does not count.
  CPU=$(awk -v t="$CPU" '$1 == "plenko-exec" { printf "%.1f", t - $3 / 1e6 }' "$LOG")
  WAIT=$(awk -v t="$WAIT" '$1 == "plenko-exec" { printf "%.1f", t - $4 / 1e6 }' "$LOG")
  PAINT_NS=$(awk '$1 == "plenko-first-paint" { print $2 }' "$LOG")
  # The map comes before the first paint, which answers its exposure.
  wait_line "$PLAY/map.log" 'mapped ' "$WATCH_PID" "no map of $label was heard"
  wait "$WATCH_PID" 2>/dev/null || true
  WATCH_PID=
  MAP_NS=$(awk '$1 == "mapped" { print $2 }' "$PLAY/map.log")

  sleep "$SETTLE"
  painted "$name" || { echo "run $run: the window of $label is not mapped or its screen is black" >&2; exit 1; }
  RSS=$(kib_of VmRSS "$GAME_PID")
  HWM=$(kib_of VmHWM "$GAME_PID")
  if grep -q 'libQt6WebEngineCore' "/proc/$GAME_PID/maps"; then
    WEB=loaded
  else
    WEB=absent
  fi
  if [ "${VERBOSE:-0}" = 1 ] && [ "$run" -eq "$RUNS" ]; then
    echo "Shared libraries mapped in run $run of $label (resident KiB, path):"
    awk '/^[0-9a-f]+-[0-9a-f]+ / { path = $6 } /^Rss:/ && path ~ /\.so/ { rss[path] += $2 }
         END { for (p in rss) printf "%8d %s\n", rss[p], p }' "/proc/$GAME_PID/smaps" | sort -rn
  fi
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
  rm -rf "$PLAY"

  MS=$(awk -v a="$START_NS" -v b="$PAINT_NS" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
  MAPPED=$(awk -v a="$START_NS" -v b="$MAP_NS" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
  printf 'run %2d %-8s: mapped %7.1f ms, first paint %7.1f ms (cpu %6.1f, waiting for a cpu %6.1f)  VmRSS %5.1f MB  VmHWM %5.1f MB  web engine %s\n' \
    "$run" "$label" "$MAPPED" "$MS" "$CPU" "$WAIT" "$(awk -v k="$RSS" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$HWM" 'BEGIN { print k / 1024 }')" "$WEB"
  echo "$MS $RSS $HWM $WEB $CPU $WAIT $MAPPED" >>"$WORK/results.$label"
}

: >"$WORK/results.game"
: >"$WORK/results.baseline"
for run in $(seq "$RUNS"); do
  if [ -z "${BASELINE:-}" ]; then
    measure "$GAME" '^Plenko v' "$run" game
  elif [ $((run % 2)) -eq 1 ]; then
    measure "$BASELINE" '^Plenko baseline$' "$run" baseline
    measure "$GAME" '^Plenko v' "$run" game
  else
    measure "$GAME" '^Plenko v' "$run" game
    measure "$BASELINE" '^Plenko baseline$' "$run" baseline
  fi
done

# median FILE COLUMN: the median of one column.
median() {
  awk -v c="$2" '{ print $c }' "$1" | sort -g | awk '
    { v[NR] = $1 }
    END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# summary FILE COLUMN SCALE LABEL UNIT [DECIMALS]: median, min and max of one
# column, with the quartiles when there are enough runs for them to differ.
summary() {
  awk -v c="$2" '{ print $c }' "$1" | sort -g | awk -v s="$3" -v label="$4" -v unit="$5" -v d="${6:-1}" '
    { v[NR] = $1 / s }
    END {
      median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      f = "%7." d "f"
      printf "%-22s median " f "  min " f "  max " f, label, median, v[1], v[NR]
      if (NR >= 8)
        printf "  quartiles " f " " f, v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)]
      printf " %s\n", unit
    }'
}
RESULTS="$WORK/results.game"
echo
echo "$RUNS runs of $GAME (LANGUAGE=${LANGUAGE:-} LANG=${LANG:-} LC_ALL=${LC_ALL:-})"
summary "$RESULTS" 7 1 "exec to window mapped" ms
summary "$RESULTS" 1 1 "exec to first paint" ms
summary "$RESULTS" 5 1 "  of it on a cpu" ms
summary "$RESULTS" 6 1 "  waiting for a cpu" ms
summary "$RESULTS" 2 1024 "VmRSS on the menu" MB
summary "$RESULTS" 3 1024 "VmHWM on the menu" MB
if [ -n "${BASELINE:-}" ]; then
  echo
  echo "$RUNS runs of the baseline $BASELINE, in turns with the game"
  summary "$WORK/results.baseline" 7 1 "exec to window mapped" ms
  summary "$WORK/results.baseline" 1 1 "exec to first paint" ms
  summary "$WORK/results.baseline" 5 1 "  of it on a cpu" ms
  summary "$WORK/results.baseline" 2 1024 "VmRSS" MB
  # The ratio of each run's pair, so that the spread shows how far one run's
  # load moved it.
  paste -d' ' "$WORK/results.game" "$WORK/results.baseline" | awk '{ print $1 / $8, $5 / $12, $7 / $14 }' >"$WORK/ratios"
  awk -v g="$(median "$RESULTS" 1)" -v b="$(median "$WORK/results.baseline" 1)" -v gc="$(median "$RESULTS" 5)" \
      -v bc="$(median "$WORK/results.baseline" 5)" -v gm="$(median "$RESULTS" 7)" \
      -v bm="$(median "$WORK/results.baseline" 7)" 'BEGIN {
    printf "game / baseline, ratio of the medians: mapped %.2f, first paint %.2f, cpu %.2f\n", gm / bm, g / b, gc / bc }'
  summary "$WORK/ratios" 3 1 "  mapped, pairs" x 2
  summary "$WORK/ratios" 1 1 "  first paint, pairs" x 2
  summary "$WORK/ratios" 2 1 "  cpu, pairs" x 2
fi
if grep -q loaded "$RESULTS"; then
  echo "libQt6WebEngineCore: LOADED at start-up in $(grep -c loaded "$RESULTS") of $RUNS runs"
  exit 1
fi
echo "libQt6WebEngineCore: not loaded in any run"
