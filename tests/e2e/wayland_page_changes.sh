#!/usr/bin/env bash
# Page changes under a headless Wayland compositor, clicked by the player's own pointer: fifty
# times to "Versus CP!" and back to the menu, then out by "Exit". The compositor's focus is its
# own to give: no page change asks it for an activation token, and the game, built with the
# sanitizers too, ends with status 0 and leaves nothing behind.
# Usage: wayland_page_changes.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"
# shellcheck source=wayland_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/wayland_lib.sh"

PLAYER=$(dirname "${BASH_SOURCE[0]}")/wayland_player.py
readonly PLAYER
readonly ROUNDS=50

wayland_begin "$@"
start_game
export GAME_START_NS
"$PYTHON" "$PLAYER" page-changes "$(protocol_log)" "$ROUNDS" </dev/null || fail "the player did not get through (see above)"
wait_for_exit 10
expect_clean_exit

(( $(protocol_count 'wl_pointer[@#][0-9]+\.button\(') >= 4 * ROUNDS )) || fail "the clicks did not reach the game"
tokens=$(protocol_count 'xdg_activation_v1[@#][0-9]+\.get_activation_token\(')
(( tokens == 0 )) || fail "$tokens activation tokens asked for over $(( 2 * ROUNDS )) page changes"
printed=$(protocol_extras)
[[ -z $printed ]] || fail "the game printed: $printed"
log "PASS"
