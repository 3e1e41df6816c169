# Shared steps of the real-window tests: a private Xvfb display, a fresh working
# folder, the game started in it, and small helpers to click and look.
set -euo pipefail

GAME=$1
SOURCE=$2
SHOTS=$3
mkdir -p "$SHOTS"
WORK=$(mktemp -d /tmp/plenko-window.XXXXXX)
mkdir -p "$WORK/play"
# The player's own preferences (View menu) go to the test's folder: a zoom
# kept from an earlier run must not change what this one sees.
export XDG_CONFIG_HOME="$WORK/config"
cp -r "$SOURCE/media" "$SOURCE/pages" "$WORK/play/"
export QT_QPA_PLATFORM=xcb
# The web view runs as root here; Chromium refuses to start as root with its sandbox.
export QTWEBENGINE_DISABLE_SANDBOX=1
unset WAYLAND_DISPLAY
# A game built with the sanitizers reports leaks at exit; those of system
# libraries are not the game's. The web engine's own code frees one object of
# its page through a base of another size when the page closes; AddressSanitizer
# sees that inside the library, so that one check is off for the real window.
# The game's own code keeps it on in the unit, screen and soak tests.
export ASAN_OPTIONS="new_delete_type_mismatch=0"
export LSAN_OPTIONS="suppressions=$(cd "$SOURCE" && pwd)/tests/window/lsan.supp:print_suppressions=0"

XVFB_PID=
GAME_PID=
cleanup() {
  # Waiting for both to end frees the display number before the next test
  # starts its own server.
  [ -n "$GAME_PID" ] && { kill "$GAME_PID" 2>/dev/null; wait "$GAME_PID" 2>/dev/null; } || true
  [ -n "$XVFB_PID" ] && { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; } || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# fail MESSAGE: ends the test, with the end of the game's own output to explain it.
fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WORK/game.log" ]; then
    echo "--- the game's output (last lines):" >&2
    tail -n 40 "$WORK/game.log" >&2
  fi
  exit 1
}

start_xvfb() {
  local fd_file="$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$fd_file" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  # A loaded machine can take many seconds to bring Xvfb up; wait until the
  # display number is written and the server answers.
  for _ in $(seq 600); do
    [ -s "$fd_file" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$WORK/xvfb.log"; fail "Xvfb ended at start"; }
    sleep 0.1
  done
  [ -s "$fd_file" ] || fail "Xvfb wrote no display number"
  export DISPLAY=":$(head -n1 "$fd_file")"
  for _ in $(seq 600); do
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$WORK/xvfb.log"; fail "Xvfb on $DISPLAY ended at start"; }
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "Xvfb on $DISPLAY does not answer"
}

# start_game: runs the game in $WORK/play and waits for its main window.
# game_closes HOW: waits up to a minute for the game to end once HOW has asked
# it to close; fails if it is still running or did not end cleanly.
game_closes() {
  local _
  for _ in $(seq 600); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$1 did not close the game"
  wait "$GAME_PID" || fail "the game did not end cleanly"
  GAME_PID=
}

# A game that ends before its window shows (seen once as "could not connect
# to display" right after another test's server went away) is started again.
start_game() {
  for attempt in 1 2 3; do
    (cd "$WORK/play" && exec "$GAME") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    if WIN=$(wait_window "^Plenko v.1.04$" "$GAME_PID"); then
      sleep 0.5
      return 0
    fi
    echo "start $attempt of the game failed:" >&2
    cat "$WORK/game.log" "$WORK/xvfb.log" >&2
    kill -0 "$GAME_PID" 2>/dev/null && break
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=
    kill -0 "$XVFB_PID" 2>/dev/null || start_xvfb
    sleep 2
  done
  fail "main window did not appear"
}

# open_game SHOT: starts the game, finds its client area and keeps the menu
# screen it opens on as shot SHOT (grab_menu, from look.sh), the start of
# every test that goes on from the menu.
open_game() {
  start_game
  client_origin
  grab_menu "$1"
}

# wait_window PATTERN [PID]: prints the id of the first window whose name
# matches; gives up after two minutes, or at once when process PID has ended.
wait_window() {
  local id=
  for _ in $(seq 1200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ -n "${2:-}" ] && ! kill -0 "$2" 2>/dev/null && return 1
    sleep 0.1
  done
  return 1
}

# wait_gone PATTERN
wait_gone() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# SCALE is the device pixel ratio the game runs at (QT_SCALE_FACTOR); client
# coordinates are logical pixels, SCALE physical pixels each way.
SCALE=${SCALE:-1}

# Where the client area (the painted screen) starts inside the main window.
client_origin() {
  local geometry
  geometry=$(xwininfo -id "$WIN" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Height:/{h=$2} END{print x, y, h}')
  read -r WX WY WH <<<"$geometry"
  # The menu bar sits above the client area, whose height is 410.
  CX=$WX
  CY=$((WY + WH - 410 * SCALE))
}

# click X Y: a left click at client coordinates, on the top-left physical
# pixel of that logical pixel.
click() { click_physical $((SCALE * $1)) $((SCALE * $2)); }

# click_physical X Y: a left click at physical pixels of the client area.
# No --sync: it waits for the pointer to move, which it never does when it is
# already there, and the server handles the move before the click anyway.
click_physical() {
  xdotool mousemove $((CX + $1)) $((CY + $2)) click 1
  sleep 0.15
}

# focus_game: keys go to the window that has the input focus; with no window
# manager that is set by hand. The pointer moves (no click) to a blank part of
# the menu screen.
focus_game() {
  xdotool mousemove $((CX + 10 * SCALE)) $((CY + 60 * SCALE))
  xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
  sleep 0.2
}

# menu N DOWNS: opens top-level menu N (0 Game, 1 Help, 2 Exit) with the
# keyboard from the first one and picks the entry DOWNS places down. The View
# menu, between Game and Help on the bar, is view_menu's.
menu() {
  local place=$1
  [ "$1" -gt 0 ] && place=$(($1 + 1))
  bar_menu "$place" "$2" "$([ "$1" -eq 2 ] && echo exit || echo menu)"
}

# view_menu N: picks the View menu's entry N, 1 for the first (separators are
# skipped by the keys and not counted).
view_menu() { bar_menu 1 "$1" menu; }

# bar_menu PLACE DOWNS KIND: the menu at PLACE on the bar, or Exit when KIND is exit.
bar_menu() {
  open_game_menu
  if [ "$3" = exit ]; then
    # Exit has no entries. Right from the Help menu would only mark it in the
    # bar: the keys stay with the focused screen, which takes Return as a game
    # key. Escape from the Game menu gives the bar the keys; Right to Exit
    # chooses it and Return acts.
    xdotool key Escape
    sleep 0.2
    for _ in $(seq "$1"); do xdotool key Right; sleep 0.1; done
    xdotool key Return
  else
    for _ in $(seq "$1"); do xdotool key Right; sleep 0.1; done
    # A menu reached with Right opens with its first entry already chosen.
    local downs=$2
    [ "$1" -gt 0 ] && downs=$((downs - 1))
    for _ in $(seq "$downs"); do xdotool key Down; sleep 0.1; done
    xdotool key Return
  fi
  sleep 0.5
}

# open_game_menu: opens the Game menu with a click on the bar and waits
# until its popup shows.
open_game_menu() {
  # The web page window opens over the main window's menu bar.
  xdotool windowraise "$WIN"
  sleep 0.3
  # The keys go to the Game menu's popup, so they wait until it shows; a
  # slow machine may need a second click.
  local popup=
  for _ in 1 2 3; do
    xdotool mousemove $((WX + 15)) $((WY + 8)) click 1
    popup=$(wait_popup) && break
  done
  [ -n "$popup" ] || fail "the Game menu did not open"
  sleep 0.2
}

# focus_on WINDOW: gives WINDOW the keys and waits until the X server says it has them.
focus_on() {
  xdotool windowfocus "$1"
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "window $1 did not take the keys"
}

# window_shot WINDOW NAME: the picture of a window of the game (a dialog);
# window_is WINDOW NAME PREVIOUS same|different waits until it equals the
# picture PREVIOUS or differs from it.
window_shot() { import -window "$1" "$WORK/$2.rgb"; }
window_is() {
  for _ in $(seq 100); do
    window_shot "$1" "$2"
    if [ "$4" = same ]; then cmp -s "$WORK/$2.rgb" "$WORK/$3.rgb" && return 0
    else cmp -s "$WORK/$2.rgb" "$WORK/$3.rgb" || return 0; fi
    sleep 0.1
  done
  fail "the picture $2 of window $1 is not $4 as $3"
}

# wait_popup: the id of a shown menu popup, within ten seconds. A popup is
# named after the program in _NET_WM_NAME only, which search --name misses,
# and its window type is not always set, so each shown window is asked.
wait_popup() {
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --class '' 2>/dev/null || true); do
      if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Plenko ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# shot NAME: a screenshot of the whole display.
shot() { import -window root "$SHOTS/$1.png"; }

# words FILE: the little-endian integers of a file, space separated.
words() { od -An -v -t d4 --endian=little "$1" | xargs; }
