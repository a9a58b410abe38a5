#!/usr/bin/env bash
# A screen reader finds the menu's buttons where the game draws them, at its own size and zoomed
# in by its keys (MENU_KEYS, GAME_SCALE_PERCENT), read through AT-SPI by extents_probe.py.
# Usage: screen_reader_scaled.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"

PROBE=$(dirname "${BASH_SOURCE[0]}")/extents_probe.py
readonly PROBE

e2e_begin "$@"
require_accessibility_tools
start_accessibility_bus
# Qt's bridge to the accessibility bus, on without a desktop that asks for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
reach_menu
shot menu
export GAME_START_NS  # the reader's log keeps the game's clock
"$PYTHON" "$PROBE" "$CLIENT_LEFT" "$CLIENT_TOP" "$GAME_SCALE_PERCENT" </dev/null ||
  fail "the screen reader does not find the buttons where they are drawn (see above)"
stop_accessibility
log "PASS"
