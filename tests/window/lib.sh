# Shared steps of the real-window tests: a private Xvfb display, a fresh working
# folder, the game started in it, and small helpers to click and look.
set -euo pipefail

GAME=$1
SOURCE=$2
SHOTS=$3
mkdir -p "$SHOTS"
WORK=$(mktemp -d /tmp/plenko-window.XXXXXX)
mkdir -p "$WORK/play"
cp -r "$SOURCE/media" "$SOURCE/pages" "$WORK/play/"
export QT_QPA_PLATFORM=xcb
# The web view runs as root here; Chromium refuses to start as root with its sandbox.
export QTWEBENGINE_DISABLE_SANDBOX=1
unset WAYLAND_DISPLAY

XVFB_PID=
GAME_PID=
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb() {
  local fd_file="$WORK/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$fd_file")"
}

# start_game: runs the game in $WORK/play and waits for its main window.
start_game() {
  (cd "$WORK/play" && exec "$GAME") >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  WIN=$(wait_window "^Plenko v.1.04$") || { cat "$WORK/game.log" "$WORK/xvfb.log"; fail "main window did not appear"; }
  sleep 0.5
}

# wait_window PATTERN: prints the id of the first window whose name matches.
wait_window() {
  local id=
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_gone PATTERN
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Where the client area (the painted screen) starts inside the main window.
client_origin() {
  local geometry
  geometry=$(xwininfo -id "$WIN" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Height:/{h=$2} END{print x, y, h}')
  read -r WX WY WH <<<"$geometry"
  # The menu bar sits above the client area, whose height is 410.
  CX=$WX
  CY=$((WY + WH - 410))
}

# click X Y: a left click at client coordinates.
click() {
  xdotool mousemove --sync $((CX + $1)) $((CY + $2)) click 1
  sleep 0.15
}

# menu N DOWNS: opens top-level menu N (0 Game, 1 Help, 2 Exit) with the
# keyboard from the first one and picks the entry DOWNS places down.
menu() {
  xdotool mousemove --sync $((WX + 15)) $((WY + 8)) click 1
  sleep 0.3
  for _ in $(seq "$1"); do xdotool key Right; sleep 0.1; done
  if [ "$1" -eq 2 ]; then
    xdotool key Escape; sleep 0.1; xdotool key Return
  else
    for _ in $(seq "$2"); do xdotool key Down; sleep 0.1; done
    xdotool key Return
  fi
  sleep 0.5
}

# shot NAME: a screenshot of the whole display.
shot() { import -window root "$SHOTS/$1.png"; }

# words FILE: the little-endian integers of a file, space separated.
words() { od -An -v -t d4 --endian=little "$1" | xargs; }
