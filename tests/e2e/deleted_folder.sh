#!/usr/bin/env bash
# The game's folder deleted under it at the menu: the pictures it read at start-up are kept, so a
# whole game against the computer, begun by a digit key, still plays to its end with no message
# box, and only the game's one window on the screen; each sound gone is said once, and is silent.
# Usage: deleted_folder.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$@"

# A copy of the run folder, to be deleted; the sound module is found beside the program.
readonly COPY=$SHOT_DIR/run-copy
rm -rf "$COPY"
cp -a "$RUN_DIR" "$COPY"
RUN_DIR=$COPY

reach_menu
rm -rf "$COPY"
log "run folder deleted"
click cmd1P
wait_for_window "Versus CP!" 10
shot deleted-start
note_closed_box "$SHOT_FILE"

for pick in 1 2 3 4 5; do
  shot "deleted-before-pick-$pick" 0
  read -r cell _ <<<"$(closed_cells "$SHOT_FILE")"
  [[ -n $cell ]] || fail "no closed box left for pick $pick"
  if (( pick == 1 )); then
    xdotool key "$(( cell % 2 == 1 ? (cell + 1) / 2 : (5 + cell / 2) % 10 ))"
  else
    click_cell "$cell"
  fi
  answered() { [[ $(count_closed "$POLL_FILE") == "$(( 10 - 2 * pick ))" ]]; }
  poll_until 4 answered || fail "pick $pick: closed now: $(closed_cells "$POLL_FILE")"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at pick $pick: $(cat "$SHOT_DIR/game.log")"
done

shot deleted-end
! region_is_blank "$SHOT_FILE" lblvictor1P || fail "no result once all ten boxes are open"
[[ $(visible_titles) == "Versus CP!" ]] || fail "windows on the screen: $(visible_titles)"
# Of the folder's loss the game says only that the sounds have gone, once for each.
said=$(grep 'brambix:' "$SHOT_DIR/game.log" || true)
[[ -n $said ]] || fail "the game said nothing of the sounds gone"
! grep -v '^brambix: the sound "[a-z_]*\.wav" has gone from the game.s folder: playing nothing in its place$' <<<"$said" ||
  fail "the game said: $said"
[[ -z $(sort <<<"$said" | uniq -d) ]] || fail "said more than once: $(sort <<<"$said" | uniq -d)"
log "PASS"
