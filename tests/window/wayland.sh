#!/usr/bin/env bash
# The game on Wayland: the same program started natively (Qt's Wayland plugin,
# no X server at all) under weston's headless compositor, drawing with pixman
# so that its screenshooter has pixels to give. The window must carry the
# application id of the desktop entry, keep the size it has on X11, and show
# the menu screen exactly as it does under Xvfb, also on an output of scale 2,
# where the desktop doubles every window (the pixel art must stay sharp).
#
# No clicks or keys: weston's headless backend offers no input device, so it
# announces no wl_seat and nothing can reach the window through it (checked
# below, so that a weston that gains a seat makes this test ask for them).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"

ID=org.plenko.Plenko
ENTRY="$SOURCE/desktop/$ID.desktop"

# The X11 picture first: the client area of the menu screen at the first start,
# and the window's class, which X11 desktops match against the entry's
# StartupWMClass (Qt's X11 plugin sets no application id of its own).
start_xvfb
start_game
client_origin
grab_menu x11-menu
class=$(xprop -id "$WIN" WM_CLASS)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$ENTRY")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
[[ $class == *", \"$wm_class\"" ]] || fail "the X11 window's $class is not the entry's StartupWMClass $wm_class"
exit_game
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=
unset DISPLAY

WESTON_PID=
# The game goes first, then its compositor, then lib.sh's cleaning up.
stop_wayland() {
  if [ -n "$GAME_PID" ]; then
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=
  fi
  if [ -n "$WESTON_PID" ]; then
    kill "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=
  fi
}
trap 'stop_wayland; cleanup' EXIT
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=plenko-test
export QT_QPA_PLATFORM=wayland
mkdir -p "$WORK/shooter"

# toplevel: the compositor's view of the game's window: its line of the scene
# graph, then its position and opaque region, in the desktop's logical pixels.
toplevel() { weston-debug scene-graph 2>/dev/null | grep -A3 "role xdg_toplevel.* top-level window 'Plenko v.1.04'" || true; }

# grab NAME, as look.sh's, from weston's screenshooter: the client area lies
# at the foot of the window's content. The shot keeps the output's physical
# pixels; NAME.hex is read one pixel per logical pixel.
grab() {
  rm -f "$WORK/shooter"/*.png
  (cd "$WORK/shooter" && weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter"
  local picture
  picture=$(ls "$WORK/shooter"/*.png)
  convert "$picture" -crop "$((572 * SCALE))x$((410 * SCALE))+$((CX * SCALE))+$((CY * SCALE))" +repage "$SHOTS/$1.png"
  convert "$SHOTS/$1.png" -sample 572x410\! rgb:- | od -An -v -tx1 -w1716 >"$WORK/$1.hex"
}

# on_wayland SCALE: weston with an output of that scale, the game started on
# it as a first start, and its window checked against X11's.
on_wayland() {
  SCALE=$1
  local shot="wayland-$1x"
  # --debug lets weston-debug read the scene graph and weston-screenshooter
  # take pictures; both are off in a normal session.
  weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --scale="$SCALE" --no-config \
    --socket="$WAYLAND_DISPLAY" --debug --log="$WORK/weston-$1x.log" 2>"$WORK/weston.err" &
  WESTON_PID=$!
  for _ in $(seq 600); do
    kill -0 "$WESTON_PID" 2>/dev/null || { cat "$WORK/weston-$1x.log" "$WORK/weston.err" >&2; fail "weston ended at start"; }
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && weston-debug scene-graph 2>/dev/null | grep -q '^Output 0' && break
    sleep 0.1
  done
  weston-debug scene-graph 2>/dev/null | grep -q "^	scale: $SCALE$" || fail "weston at scale $SCALE does not answer"

  # A first start too, with the game's own record of what it asked the
  # compositor for.
  rm -f "$WORK/play/config.ini" "$WORK/play/current.sav"
  (cd "$WORK/play" && WAYLAND_DEBUG=client exec "$GAME") >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  local view=
  for _ in $(seq 1200); do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on Wayland"
    view=$(toplevel)
    [[ $view == *'[opaque: '* ]] && break
    sleep 0.1
  done
  [[ $view == *'[opaque: '* ]] || fail "no window of the game in weston's scene graph: $(weston-debug scene-graph 2>&1)"

  # The application id, as the game sent it and as the compositor keeps it.
  grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$ID\")" "$WORK/game.log" ||
    fail "the game set no app id $ID: $(grep -o 'set_app_id([^)]*)' "$WORK/game.log")"
  [[ $view == *" of $ID, "* ]] || fail "weston sees the window as: $view"

  # The size: fixed, 572 wide, the menu bar above the 410 rows of the client
  # area, as on X11; the compositor's opaque region is the window's content
  # without the title bar and frame Qt draws itself (weston draws none).
  local min max x1 y1 x2 y2
  min=$(grep -o 'xdg_toplevel@[0-9]*\.set_min_size([0-9]*, [0-9]*)' "$WORK/game.log" | tail -n1 | grep -o '[0-9]*, [0-9]*')
  max=$(grep -o 'xdg_toplevel@[0-9]*\.set_max_size([0-9]*, [0-9]*)' "$WORK/game.log" | tail -n1 | grep -o '[0-9]*, [0-9]*')
  [ "$min" = "$max" ] || fail "the window may be resized: minimum $min, maximum $max"
  [ "$min" = "572, $WH" ] || fail "the window's size is $min, not 572, $WH as on X11"
  read -r x1 y1 x2 y2 <<<"$(sed -n 's/.*\[opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\))\].*/\1 \2 \3 \4/p' <<<"$view")"
  [ "$((x2 - x1))x$((y2 - y1))" = "572x$WH" ] ||
    fail "weston shows the window's content as $((x2 - x1))x$((y2 - y1)), not 572x$WH"
  # The buffer has the output's scale, not one stretched by the compositor.
  grep -q "wl_surface@[0-9]*\.set_buffer_scale($SCALE)" "$WORK/game.log" || [ "$SCALE" = 1 ] ||
    fail "the window's buffer is not drawn at scale $SCALE"

  # No input device: the headless backend announces no seat.
  if grep -q 'wl_registry@[0-9]*\.global([0-9]*, "wl_seat"' "$WORK/game.log"; then
    fail "weston now offers a seat: drive the window with clicks and keys through it"
  fi

  CX=$x1
  CY=$((y2 - 410))
  grab_menu "$shot"
  # Pixel for pixel: the game paints its 800x600-derived picture into a buffer
  # of exactly this size, and the servers show it unfiltered, so any
  # difference is the game's (a missing repaint, a wrong size or scale).
  if ! same_shot "$shot" x11-menu; then
    fail "the menu screen on Wayland at scale $SCALE differs from X11's (shots $shot, x11-menu)"
  fi
  convert "$SHOTS/$shot.png" -sample "$((100 / SCALE))%" -sample "$((100 * SCALE))%" "$WORK/$shot-blocks.png"
  [ "$(compare -metric AE "$SHOTS/$shot.png" "$WORK/$shot-blocks.png" null: 2>&1)" = 0 ] ||
    fail "the menu screen at scale $SCALE is not made of $SCALE by $SCALE blocks (smoothed?)"
  cp "$(ls "$WORK/shooter"/*.png)" "$SHOTS/$shot-desktop.png"
  stop_wayland
}

on_wayland 1
on_wayland 2
echo "window wayland test passed"
