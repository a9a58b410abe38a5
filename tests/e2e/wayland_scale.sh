#!/usr/bin/env bash
# Full screen and maximized under a headless Wayland compositor (mutter): the game drawn at the
# largest scale that fits the window, centred, and at its own size again once the window leaves
# either state; played by wayland_player.py through the compositor's keys and read through the
# accessibility bus. Then the compositor's close ends the game.
# Usage: wayland_scale.sh <test-name> <run-dir> <shot-dir>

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
"$PYTHON" "$PLAYER" scale "$(protocol_log)" </dev/null || fail "the game did not scale with its window (see above)"
log "PASS"
