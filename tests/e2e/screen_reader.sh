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

# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"

PROBE=$(dirname "${BASH_SOURCE[0]}")/screen_reader_probe.py
readonly PROBE

e2e_begin "$@"
require_accessibility_tools
[[ -x ${SEND_CLOSE_REQUEST:-} ]] || fail "SEND_CLOSE_REQUEST names no helper program"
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

stop_accessibility
log "accessibility bus ended"
log "PASS"
