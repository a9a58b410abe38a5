#!/usr/bin/env bash
# A whole session under a headless Wayland compositor, with no X server: from "Inc." through all
# ten screens to "The End!", played through the accessibility bus by wayland_player.py, the window
# moved on "Inc." by the compositor's own move and found where it was moved on every screen
# after it. The game exits with status 0 and leaves nothing behind; its protocol log shows one
# top-level window, with the desktop entry's app id, activated once with the launcher's token,
# and the game printed nothing else.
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
# As a launcher starts it (the desktop entry says StartupNotify=true).
GAME_ENV+=(XDG_ACTIVATION_TOKEN=launcher-token-brambix)
start_game
export GAME_START_NS  # the player's log keeps the game's clock
"$PYTHON" "$PLAYER" session "$(protocol_log)" </dev/null || fail "the session did not play through (see above)"
wait_for_exit 5
expect_clean_exit

# One window for the whole run, tied to the desktop entry, and nothing printed beside the protocol.
toplevels=$(protocol_count 'xdg_surface[@#][0-9]+\.get_toplevel\(')
(( toplevels == 1 )) || fail "$toplevels top-level windows over the session, expected one"
(( $(protocol_count 'xdg_toplevel[@#][0-9]+\.set_app_id\("net\.brambix\.Game"\)$') == 1 )) ||
  fail "the window's app id is not the desktop entry's: $(grep -oE 'set_app_id\(.*\)' "$(protocol_log)" | sort -u)"
(( $(protocol_count 'xdg_activation_v1[@#][0-9]+\.activate\("launcher-token-brambix", ') == 1 )) ||
  fail "the window did not take the launcher's activation token once"
printed=$(protocol_extras)
[[ -z $printed ]] || fail "the game printed: $printed"
log "PASS"
