#!/usr/bin/env bash
# What a screen reader hears: the real program on an X server, a D-Bus session (e2e_lib.sh gives
# every test one) and an accessibility bus of the test's own, read through AT-SPI by
# screen_reader_probe.py from the first splash window to a pick on "Versus CP!" and the
# computer's answer. Then the window is closed by its frame; the game exits with status 0, and the
# session's bus daemons and the accessibility services end with the test, leaving nothing behind.
# Usage: screen_reader.sh <test-name> <run-dir> <shot-dir>
# SEND_CLOSE_REQUEST names the helper that closes a window as a window manager does.

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

PROBE=$(dirname "${BASH_SOURCE[0]}")/screen_reader_probe.py
readonly PROBE
# The system's Python, which has pyatspi, never another one found earlier on the PATH.
readonly PYTHON=/usr/bin/python3
readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher REGISTRY=/usr/libexec/at-spi2-registryd

# install-deps.sh installs all of these, so a missing one is a fault, not a reason to skip.
require_accessibility_tools() {
  local tool
  for tool in dbus-send "$BUS_LAUNCHER" "$REGISTRY" "$PYTHON"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (install-deps.sh installs it)"
  done
  "$PYTHON" -c 'import pyatspi' 2>/dev/null ||
    fail "pyatspi is missing for $PYTHON (install-deps.sh installs python3-pyatspi)"
  [[ -x ${SEND_CLOSE_REQUEST:-} ]] || fail "SEND_CLOSE_REQUEST names no helper program"
}

LAUNCHER_PID="" REGISTRY_PID=""

# True when the bus at this address (or "--session") has an owner for the name.
bus_has_name() {
  local bus=$1 name=$2
  [[ $bus == --session ]] || bus=--bus=$bus
  dbus-send "$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$name" 2>/dev/null | grep -q 'boolean true'
}

# wait_for_name <bus> <name> <what>: up to three seconds.
wait_for_name() {
  local attempt
  for (( attempt = 0; attempt < 60; attempt++ )); do
    bus_has_name "$1" "$2" && return 0
    sleep 0.05
  done
  fail "$3 did not come up: no owner of $2"
}

# The accessibility bus, and its registry, which the game and the reader both talk to.
start_accessibility_bus() {
  "$BUS_LAUNCHER" --launch-immediately </dev/null >>"$SHOT_DIR/at-spi.log" 2>&1 &
  LAUNCHER_PID=$!
  wait_for_name --session org.a11y.Bus "the accessibility bus launcher"
  local address
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
  address=${address//[[:space:]]/}
  [[ -n $address ]] || fail "the accessibility bus launcher gave no bus address"
  "$REGISTRY" </dev/null >>"$SHOT_DIR/at-spi.log" 2>&1 &
  REGISTRY_PID=$!
  wait_for_name "$address" org.a11y.atspi.Registry "the accessibility registry"
  log "accessibility bus up: launcher pid $LAUNCHER_PID, registry pid $REGISTRY_PID"
}

# Ends what this test started, by process id: the game if it still runs, then the services, then
# the X server.
end_test() {
  local status=$? pid
  for pid in $GAME_PID $REGISTRY_PID $LAUNCHER_PID; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  GAME_PID=""
  (exit "$status")
  e2e_end
}

e2e_begin "$@"
trap end_test EXIT
require_accessibility_tools
start_accessibility_bus

# Qt's bridge to the accessibility bus, on without a desktop that asks for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
export GAME_START_NS  # the reader's log keeps the game's clock
"$PYTHON" "$PROBE" </dev/null || fail "the screen reader's view of the game is wrong (see above)"

wait_for_window "Versus CP!" 2
shot after-computer
window=$(visible_window_id "Versus CP!")
log "close request to \"Versus CP!\" (window $window)"
"$SEND_CLOSE_REQUEST" "$window"
wait_for_exit 3
expect_clean_exit

kill "$REGISTRY_PID" "$LAUNCHER_PID"
wait "$REGISTRY_PID" "$LAUNCHER_PID" 2>/dev/null || true
log "accessibility bus ended"
log "PASS"
