#!/usr/bin/env bash
# A whole game against the computer, by mouse: the player opens a closed box, the turn label
# changes for the computer's pause of one second, the computer opens one box of its own and the
# turn comes back. After the player's fifth pick all ten boxes are open and the result and
# "Again?" are shown.
# Usage: versus_computer_game.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$@"

reach_menu
click cmd1P
wait_for_window "Versus CP!" 10
shot versus-start
note_closed_box "$SHOT_FILE"
[[ $(closed_cells "$SHOT_FILE") == "1 2 3 4 5 6 7 8 9 10" ]] ||
  fail "a fresh board shows open boxes; closed: $(closed_cells "$SHOT_FILE")"
region_is_blank "$SHOT_FILE" imgCP || fail "the reveal area shows a picture before the first pick"
players_turn=$(region_signature "$SHOT_FILE" lbluser1P)

turn_is_computers() { [[ $(region_signature "$POLL_FILE" lbluser1P) != "$players_turn" ]]; }
computer_has_answered() {
  [[ $(region_signature "$POLL_FILE" lbluser1P) == "$players_turn" &&
     $(count_closed "$POLL_FILE") == "$(( 10 - 2 * pick ))" ]]
}

for pick in 1 2 3 4 5; do
  shot "before-pick-$pick" 0
  region_is_blank "$SHOT_FILE" cmdagain1P || fail "\"Again?\" is shown in the middle of the game"
  region_is_blank "$SHOT_FILE" lblvictor1P || fail "a result is shown in the middle of the game"
  read -r cell _ <<<"$(closed_cells "$SHOT_FILE")"
  [[ -n $cell ]] || fail "no closed box left for pick $pick"

  log "pick $pick: cell $cell"
  clicked_ns=$(date +%s%N)
  click_cell "$cell"
  poll_until 0.8 turn_is_computers || fail "pick $pick: the turn label did not change for the computer's pause"
  poll_until 3 computer_has_answered ||
    fail "pick $pick: no answer from the computer; closed now: $(closed_cells "$POLL_FILE")"
  waited=$(awk -v a="$clicked_ns" -v b="$(date +%s%N)" 'BEGIN { printf "%.2f", (b - a) / 1e9 }')
  log "pick $pick answered within ${waited}s"
  at_least "$waited" 1.0 || fail "pick $pick: the computer answered after ${waited}s, inside its one-second pause"
  if (( pick == 2 )); then shot versus-mid-game; fi
done

shot versus-end
[[ -z $(closed_cells "$SHOT_FILE") ]] || fail "boxes still closed at the end: $(closed_cells "$SHOT_FILE")"
! region_is_blank "$SHOT_FILE" cmdagain1P || fail "no \"Again?\" once all ten boxes are open"
! region_is_blank "$SHOT_FILE" lblvictor1P || fail "no result once all ten boxes are open"
! region_is_blank "$SHOT_FILE" imgCP || fail "the reveal area is empty after the game"
log "PASS"
