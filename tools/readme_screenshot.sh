#!/usr/bin/env bash
# Makes the README's picture from the real game: "Versus CP!" after two picks of the player, each
# answered by the computer, on an X server of its own, cut to the window's client area. Remake it
# whenever the look of the match screen changes (from the top folder, after a build):
#   tools/readme_screenshot.sh build/default/run docs/versus-cp.png [work-folder]
# The work folder (default /tmp/brambix-readme-shot) keeps the X server's and the game's logs and
# the screenshots on the way. Needs what the end-to-end tests need (install-deps.sh --test).

[[ $# -ge 2 ]] || { echo "usage: $0 <run-dir> <output.png> [work-folder]" >&2; exit 2; }
run_dir=$(realpath "$1") output=$(realpath "$2") work=${3:-/tmp/brambix-readme-shot}

# shellcheck source=../tests/e2e/e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/e2e_lib.sh"
e2e_begin readme-screenshot "$run_dir" "$work"

reach_menu
click cmd1P
wait_for_window "Versus CP!" 10
shot board 0
note_closed_box "$SHOT_FILE"

answered() { [[ $(count_closed "$POLL_FILE") == "$(( 10 - 2 * pick ))" ]]; }
for pick in 1 2; do
  read -r cell _ <<<"$(closed_cells "$SHOT_FILE")"
  click_cell "$cell"
  poll_until 5 answered || fail "no answer from the computer to pick $pick"
  shot "pick-$pick" 0
done

"$CONVERT" "$SHOT_FILE" -crop "$(crop_geometry "${PLACE[window]}")" +repage -strip "$output"
log "wrote $output, $("$CONVERT" "$output" -format '%wx%h' info:) pixels"

# Ctrl+Q ends the game, as a player would end it.
window=$(visible_window_id "Versus CP!")
[[ -n $window ]] || fail "no window \"Versus CP!\" to press Ctrl+Q in"
xdotool windowfocus --sync "$window"
xdotool key ctrl+q
wait_for_exit 5
expect_clean_exit
