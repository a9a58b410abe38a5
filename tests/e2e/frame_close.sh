#!/usr/bin/env bash
# Closing a window by its frame ends the game: the process exits with status 0 and leaves nothing
# behind, also when the close comes in the middle of a timed pause.
# Usage: frame_close.sh <test-name> <run-dir> <shot-dir> <title of the window to close>
#   "Inc."        during the first splash window's pause
#   "The Game!"   on the main menu, waiting for a click
#   "Versus CP!"  during the computer's one-second pause after the player's first pick
#   "level.wav"   on the main menu while "1 Player"'s sound plays: the window keeps handling
#                 its events meanwhile, and the close takes effect at once

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$1" "$2" "$3"
title=$4
[[ -x ${SEND_CLOSE_REQUEST:-} ]] || fail "SEND_CLOSE_REQUEST names no helper program"

start_game
case $title in
  "Inc.")
    wait_for_window "Inc." 5
    shot before-close
    ;;
  "The Game!")
    wait_for_window "The Game!" 10
    shot before-close
    ;;
  "Versus CP!")
    wait_for_window "The Game!" 10
    click cmd1P
    wait_for_window "Versus CP!" 10
    shot board 0
    turn_before=$(region_signature "$SHOT_FILE" lbluser1P)
    clicked_ns=$(date +%s%N)
    click_cell 1
    sleep 0.2
    # A quick look, well inside the one-second pause: the turn label no longer reads "Player 1".
    grab "$SHOT_DIR/in-pause.png"
    cp "$SHOT_DIR/in-pause.png" "$LOOK_DIR/$E2E_NAME-in-pause.png"
    [[ $(region_signature "$SHOT_DIR/in-pause.png" lbluser1P) != "$turn_before" ]] ||
      fail "the turn label did not change after the player's pick"
    (( $(date +%s%N) - clicked_ns < 800000000 )) || fail "too slow to close within the computer's pause"
    ;;
  "level.wav")
    wait_for_window "The Game!" 10
    window=$(visible_window_id "The Game!")
    click cmd1P
    sleep 0.1
    log "close request to \"The Game!\" (window $window) while the sound plays"
    "$SEND_CLOSE_REQUEST" "$window"
    # The game ends without going on to the match window.
    deadline=$(( $(date +%s%N) + 3000000000 ))
    while kill -0 "$GAME_PID" 2>/dev/null && (( $(date +%s%N) < deadline )); do
      [[ -z $(visible_window_id "Versus CP!") ]] || fail "\"Versus CP!\" came up after the close request"
      sleep 0.05
    done
    wait_for_exit 1
    expect_clean_exit
    log "PASS"
    exit 0
    ;;
  *)
    fail "no way to reach a window \"$title\""
    ;;
esac

window=$(visible_window_id "$title")
[[ -n $window ]] || fail "\"$title\" is not on the screen"
log "close request to \"$title\" (window $window)"
"$SEND_CLOSE_REQUEST" "$window"
wait_for_exit 3
expect_clean_exit
log "PASS"
