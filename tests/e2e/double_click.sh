#!/usr/bin/env bash
# A double click that turns a page, on the real program: "Next" of "Instructions" stands just
# below "Leave" of "Items", so a double click on its top row lands its second press there. The
# game stops at "Items", and the menu does not come back; a single click on "Leave" then works
# at once.
# Usage: double_click.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$@"

reach_menu
click cmdhelp
wait_for_window "Instructions"
read -r left top width _ <<<"${PLACE[cmdnexthelp]}"
log "double click on the top row of \"Next\""
xdotool mousemove --sync "$(screen_x $(( left + width / 2 )))" "$(screen_y "$top")" click --repeat 2 --delay 80 1
xdotool mousemove --sync 1000 740
wait_for_window "Items"
# Long enough for the menu to have come back, were the second press taken.
sleep 0.5
[[ $(visible_titles) == "Items" ]] || fail "after the double click the screen shows [$(visible_titles)], not \"Items\""
shot items-after-double-click
click cmdtomenu
wait_for_window "The Game!" 2
log "PASS"
