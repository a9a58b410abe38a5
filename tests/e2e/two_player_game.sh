#!/usr/bin/env bash
# A whole two-player game, by mouse: the ten cells clicked one after another, each click opening
# its box and passing the turn to the other player; after the tenth the result and "Again?" are
# shown. A click on a box already open changes nothing.
# Usage: two_player_game.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$@"

reach_menu
click cmd2P
wait_for_window "1 on 1!" 10
shot two-player-start
note_closed_box "$SHOT_FILE"
[[ $(closed_cells "$SHOT_FILE") == "1 2 3 4 5 6 7 8 9 10" ]] ||
  fail "a fresh board shows open boxes; closed: $(closed_cells "$SHOT_FILE")"
region_is_blank "$SHOT_FILE" img1P || fail "the reveal area shows a picture before the first pick"
first_players_turn=$(region_signature "$SHOT_FILE" lbluser2P)

# After `opened` clicks the cells after it are still closed, and an even count is Player 1's turn.
shows_opened() {
  [[ $(closed_cells "$POLL_FILE") == "$(seq -s ' ' $(( opened + 1 )) 10)" ]] || return 1
  local turn
  turn=$(region_signature "$POLL_FILE" lbluser2P)
  if (( opened % 2 == 0 )); then [[ $turn == "$first_players_turn" ]]; else [[ $turn != "$first_players_turn" ]]; fi
}

for opened in $(seq 10); do
  log "click cell $opened"
  click_cell "$opened"
  poll_until 2 shows_opened ||
    fail "after click $opened: closed $(closed_cells "$POLL_FILE"), expected the cells after $opened, turn passed on"
  if (( opened == 5 )); then
    shot two-player-mid-game
    region_is_blank "$SHOT_FILE" cmdagain2P || fail "\"Again?\" is shown in the middle of the game"
    region_is_blank "$SHOT_FILE" lblvictor2P || fail "a result is shown in the middle of the game"
    mid_game=$(region_signature "$SHOT_FILE" window)
    click_cell 1
    sleep 0.3
    shot open-box-clicked 0
    [[ $(region_signature "$SHOT_FILE" window) == "$mid_game" ]] || fail "a click on an open box changed the window"
  fi
done

shot two-player-end
! region_is_blank "$SHOT_FILE" cmdagain2P || fail "no \"Again?\" once all ten boxes are open"
! region_is_blank "$SHOT_FILE" lblvictor2P || fail "no result once all ten boxes are open"
log "PASS"
