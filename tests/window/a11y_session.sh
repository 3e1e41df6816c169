# Sourced first by the tests that read the game over AT-SPI: runs the test
# again inside a private D-Bus session, so that the accessibility bus the game
# and the reader share is the test's own; then the shared steps, with Qt's
# accessibility on whether or not a desktop asked for it.
# The accessibility bus puts its socket in the runtime folder, or in the
# user's ~/.cache when there is none, where two runs at once (two checkouts
# tested side by side) would take each other's bus: the session gets a
# runtime folder of its own.
if [ -z "${PLENKO_A11Y_SESSION:-}" ]; then
  export PLENKO_A11Y_SESSION=1
  XDG_RUNTIME_DIR="$(mktemp -d /tmp/plenko-a11y-runtime.XXXXXX)"
  export XDG_RUNTIME_DIR
  status=0
  dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit "$status"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
