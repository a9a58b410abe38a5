#!/usr/bin/env bash
# The game started in another language (LANGUAGE=<language>): its menu, read through AT-SPI by
# translated_menu.py, shows the translations of translations/brambix_<language>.ts. Then the
# window is closed by its frame, and the game exits with status 0.
# Usage: translated_menu.sh <test-name> <run-dir> <shot-dir> <language>
# SEND_CLOSE_REQUEST names the helper that closes a window as a window manager does.

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"

HERE=$(dirname "${BASH_SOURCE[0]}")
readonly HERE LANGUAGE_PLAYED=$4
readonly TEXTS=$HERE/../../translations/brambix_$LANGUAGE_PLAYED.ts

e2e_begin "$@"
require_accessibility_tools
[[ -f $TEXTS ]] || fail "no translation $TEXTS"
[[ -x ${SEND_CLOSE_REQUEST:-} ]] || fail "SEND_CLOSE_REQUEST names no helper program"
start_accessibility_bus

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
GAME_ENV+=(LANGUAGE="$LANGUAGE_PLAYED" LC_ALL=C.UTF-8)
start_game
export GAME_START_NS
"$PYTHON" "$HERE/translated_menu.py" "$TEXTS" </dev/null || fail "the menu is not read in its language (see above)"

title=$("$PYTHON" "$HERE/game_texts.py" "$TEXTS" Frmmenu "The Game!")
wait_for_window "$title" 2
shot menu
"$SEND_CLOSE_REQUEST" "$(visible_window_id "$title")"
wait_for_exit 5
expect_clean_exit
stop_accessibility
log "PASS"
