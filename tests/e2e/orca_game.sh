#!/usr/bin/env bash
# A whole game by keyboard alone with a real screen reader: Orca on an accessibility bus of the
# test's own, the game on an X server of its own, and orca_game.py pressing keys and listening to
# what Orca says (its debug file holds every utterance). The game is then closed by its frame.
# Usage: orca_game.sh <test-name> <run-dir> <shot-dir> versus|two
# SEND_CLOSE_REQUEST names the helper that closes a window as a window manager does.

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"

DRIVER=$(dirname "${BASH_SOURCE[0]}")/orca_game.py
readonly DRIVER MODE=$4

e2e_begin "$@"
require_accessibility_tools orca speech-dispatcher
[[ -x ${SEND_CLOSE_REQUEST:-} ]] || fail "SEND_CLOSE_REQUEST names no helper program"
start_accessibility_bus
start_screen_reader

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
"$PYTHON" "$DRIVER" "$MODE" "$ORCA_LOG" </dev/null || fail "the game was not spoken as it was played (see above)"

title="Versus CP!"
[[ $MODE == two ]] && title="1 on 1!"
shot "$MODE-end"
window=$(visible_window_id "$title")
[[ -n $window ]] || fail "no window \"$title\" at the end"
"$SEND_CLOSE_REQUEST" "$window"
wait_for_exit 20
expect_clean_exit
stop_accessibility
log "PASS"
