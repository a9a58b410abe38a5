#!/usr/bin/env bash
# The compositor's close ends the game under a headless Wayland compositor: the player presses
# Alt+F4, the compositor sends the window its close request, and the game ends within a second
# with status 0, leaving nothing behind.
# Usage: wayland_close.sh <test-name> <run-dir> <shot-dir> <screen>
#   "The Game!"   on the menu, waiting for a click
#   "Versus CP!"  during the computer's one-second pause after the player's pick

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"
# shellcheck source=wayland_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/wayland_lib.sh"

PLAYER=$(dirname "${BASH_SOURCE[0]}")/wayland_player.py
readonly PLAYER
# Seconds from the close to the end of the process; built with the sanitizers, the leak check at
# the end alone takes about half a second.
if [[ -n ${ASAN_OPTIONS:-} ]]; then readonly ENDED_WITHIN=3.0; else readonly ENDED_WITHIN=1.0; fi

wayland_begin "$1" "$2" "$3"
case $4 in
  "The Game!") scenario=close-menu ;;
  "Versus CP!") scenario=close-pause ;;
  *) fail "no way to close on a screen \"$4\"" ;;
esac

start_game
export GAME_START_NS
"$PYTHON" "$PLAYER" "$scenario" "$(protocol_log)" </dev/null >"$SHOT_DIR/player.log" ||
  { cat "$SHOT_DIR/player.log"; fail "the player did not reach the close (see above)"; }
cat "$SHOT_DIR/player.log"
closed_ns=$(tail -n 1 "$SHOT_DIR/player.log")
wait_for_exit 3
ended_after=$(awk -v a="$closed_ns" -v b="$(date +%s%N)" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
log "the game ended ${ended_after}s after the close"
expect_clean_exit
(( $(protocol_count 'xdg_toplevel[@#][0-9]+\.close\(\)') > 0 )) || fail "the compositor sent no close request"
at_least "$ENDED_WITHIN" "$ended_after" || fail "the game ended ${ended_after}s after the close, over ${ENDED_WITHIN}s"
log "PASS"
