# Sourced first by the tests that read the game over AT-SPI: runs the test
# again inside a private D-Bus session, so that the accessibility bus the game
# and the reader share is the test's own; then the shared steps, with Qt's
# accessibility on whether or not a desktop asked for it.
if [ -z "${PLENKO_A11Y_SESSION:-}" ]; then
  export PLENKO_A11Y_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
