#!/usr/bin/env bash
# The X server dies under the game: it ends by itself within a few seconds, with status 1, and
# leaves nothing running; under the sanitizers, with no report (a report would change the status).
# Usage: x_server_dies.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

e2e_begin "$@"
start_game
wait_for_window "The Game!" 10
log "the X server ends"
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
wait_for_exit 5
[[ $GAME_STATUS == 1 ]] || { cat "$SHOT_DIR/game.log"; fail "exit status $GAME_STATUS, expected 1"; }
left=$(pgrep -s "$GAME_PID" || true)
[[ -z $left ]] || fail "processes left behind: $left"
GAME_PID=""
log "PASS"
