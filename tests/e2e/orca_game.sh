#!/usr/bin/env bash
# A whole game by keyboard alone with a real screen reader: Orca on an accessibility bus of the
# test's own, the game on an X server of its own, and orca_game.py pressing keys and listening to
# what Orca says (its debug file holds every utterance). The game is then closed by its frame.
# With a language (de, he, ...) the game is played in it: LANGUAGE is set for the game, and the
# driver listens for the texts of translations/brambix_<language>.ts.
# Usage: orca_game.sh <test-name> <run-dir> <shot-dir> versus|two [<language>]
# SEND_CLOSE_REQUEST names the helper that closes a window as a window manager does.

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"

HERE=$(dirname "${BASH_SOURCE[0]}")
readonly HERE DRIVER=$HERE/orca_game.py MODE=$4 LANGUAGE_PLAYED=${5:-}
TEXTS=-  # English
if [[ -n $LANGUAGE_PLAYED ]]; then
  TEXTS=$HERE/../../translations/brambix_$LANGUAGE_PLAYED.ts
  GAME_ENV+=(LANGUAGE="$LANGUAGE_PLAYED" LC_ALL=C.UTF-8)
fi
readonly TEXTS

e2e_begin "$@"
require_accessibility_tools orca speech-dispatcher
[[ $TEXTS == - || -f $TEXTS ]] || fail "no translation $TEXTS"
[[ -x ${SEND_CLOSE_REQUEST:-} ]] || fail "SEND_CLOSE_REQUEST names no helper program"
start_accessibility_bus
start_screen_reader

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
"$PYTHON" "$DRIVER" "$MODE" "$ORCA_LOG" ${LANGUAGE_PLAYED:+"$LANGUAGE_PLAYED"} </dev/null || fail "the game was not spoken as it was played (see above)"

title=$("$PYTHON" "$HERE/game_texts.py" "$TEXTS" Frm1P "Versus CP!")
[[ $MODE == two ]] && title=$("$PYTHON" "$HERE/game_texts.py" "$TEXTS" Frm2P "1 on 1!")
shot "$MODE-end"
window=$(visible_window_id "$title")
[[ -n $window ]] || fail "no window \"$title\" at the end"
"$SEND_CLOSE_REQUEST" "$window"
wait_for_exit 20
expect_clean_exit
stop_accessibility
log "PASS"
