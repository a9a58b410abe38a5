#!/usr/bin/env bash
# A whole session under a headless Wayland compositor, with no X server: from "Inc." through all
# ten screens to "The End!", played through the accessibility bus by wayland_player.py, the window
# moved on the menu by the compositor's own move. The game exits with status 0 and leaves nothing
# behind.
# Usage: wayland_session.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"
# shellcheck source=wayland_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/wayland_lib.sh"

PLAYER=$(dirname "${BASH_SOURCE[0]}")/wayland_player.py
readonly PLAYER

wayland_begin "$@"
start_game
export GAME_START_NS  # the player's log keeps the game's clock
"$PYTHON" "$PLAYER" session "$(protocol_log)" </dev/null || fail "the session did not play through (see above)"
wait_for_exit 5
expect_clean_exit
log "PASS"
