#!/usr/bin/env bash
# Started with no session bus in its environment (a bare X display, ssh -X), the game leaves
# nothing running behind it, even where dbus-x11 would autolaunch a bus, and a screen reader
# still reaches it through the accessibility bus named on the X root window.
# Usage: no_session_bus.sh <test-name> <run-dir> <shot-dir>
# SEND_CLOSE_REQUEST names the helper that closes a window as a window manager does.

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"

e2e_begin "$@"
require_accessibility_tools
[[ -x ${SEND_CLOSE_REQUEST:-} ]] || fail "SEND_CLOSE_REQUEST names no helper program"
command -v xprop >/dev/null || fail "xprop is missing (install-deps.sh --test installs x11-utils)"
if [[ -x /usr/bin/dbus-launch ]]; then
  log "dbus-launch is installed: libdbus could autolaunch a session bus"
else
  log "dbus-launch is not installed: no session bus can be autolaunched here"
fi

# An autolaunched bus notes its address in the home folder, and its processes outlive the game.
HOME_DIR=$SHOT_DIR/home
mkdir -p "$HOME_DIR"

# The game as a bare X display starts it; closed by its frame from its first window.
GAME_ENV=(-u DBUS_SESSION_BUS_ADDRESS HOME="$HOME_DIR")
# The game ends moments after it started, before QtDBus's own thread has always wound down.
full_leak_stacks
run_without_session_bus() {
  start_game
  wait_for_window "Inc." 5
  [[ -z ${WHILE_SHOWN:-} ]] || "$WHILE_SHOWN"
  "$SEND_CLOSE_REQUEST" "$(visible_window_id "Inc.")"
  wait_for_exit 3
  expect_clean_exit
  [[ ! -e $HOME_DIR/.dbus ]] || fail "a session bus was autolaunched: $(find "$HOME_DIR/.dbus" -type f)"
}

log "-- no session bus, no accessibility bus"
run_without_session_bus

log "-- no session bus; the accessibility bus named on the root window"
start_accessibility_bus
A11Y_BUS_ADDRESS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
A11Y_BUS_ADDRESS=${A11Y_BUS_ADDRESS//[[:space:]]/}
property=$(xprop -root AT_SPI_BUS)
[[ $property == *"\"$A11Y_BUS_ADDRESS\""* ]] ||
  fail "the bus launcher did not name its bus $A11Y_BUS_ADDRESS on the root window: $property"
# The reader finds the game on the accessibility bus while its first window shows.
reader_finds_game() {
  AT_SPI_BUS_ADDRESS=$A11Y_BUS_ADDRESS "$PYTHON" - <<'PY' || fail "the game is not on the accessibility bus"
import sys, time
import pyatspi
deadline = time.monotonic() + 5
while time.monotonic() < deadline:
    if any(app is not None and app.name == "net.brambix.Game" for app in pyatspi.Registry.getDesktop(0)):
        sys.exit(0)
    time.sleep(0.05)
sys.exit(1)
PY
  log "the reader found the game on the accessibility bus"
}
WHILE_SHOWN=reader_finds_game run_without_session_bus
stop_accessibility
log "PASS"
