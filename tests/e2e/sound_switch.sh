#!/usr/bin/env bash
# The sound switch as a player uses it, heard through SDL's disk driver, which writes what the
# sound device plays to a file: --mute starts the game silent (the splash fanfare is silence), M
# on the menu turns the sound on (the menu's "level.wav" is heard), M on the match window turns
# it off (an item's sound is silence) and on again (the next one is heard). No press of M
# changes what the window shows.
# Usage: sound_switch.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$@"

# The game closes the sound device after a while with nothing to play and opens it again for the
# next sound, and each opening starts SDL's file anew. So the device writes into a pipe, and a
# reader of the test's own adds all it plays to HEARD, which only grows. The reader holds the
# pipe open for writing too, so that no closing of the device ends it.
readonly DEVICE_PIPE=$SHOT_DIR/device.fifo HEARD=$SHOT_DIR/heard.raw
rm -f "$DEVICE_PIPE" "$HEARD"
mkfifo "$DEVICE_PIPE"
: >"$HEARD"
cat 0<>"$DEVICE_PIPE" >>"$HEARD" &
E2E_HELPERS+=($!)
export SDL_DISKAUDIOFILE=$DEVICE_PIPE
readonly BYTES_PER_SECOND=$(( 44100 * 2 ))  # the device plays mono 16-bit at 44.1 kHz

heard_so_far() { stat -c %s "$HEARD"; }

# The bytes of sound other than silence that the device played between two points of HEARD.
# Each command reads its input to the end: HEARD grows meanwhile, and a reader that stopped early
# would end the one before it by a broken pipe, which pipefail takes for a failure.
sound_between() {
  head -c "$2" "$HEARD" | tail -c +$(( $1 + 1 )) | tr -d '\000' | wc -c
}

# M in a window, which must look the same after it as before.
press_m() {
  local id before
  id=$(visible_window_id "$1")
  [[ -n $id ]] || fail "no window \"$1\" to press M in"
  xdotool windowfocus --sync "$id"
  shot before-m 0
  before=$(region_signature "$SHOT_FILE" window)
  xdotool key m
  log "M on \"$1\""
  sleep 0.1
  shot after-m 0
  [[ $(region_signature "$SHOT_FILE" window) == "$before" ]] || fail "M changed what \"$1\" shows"
}

# Opens the first closed box on the versus-computer screen, then waits out the computer's turn.
open_a_box() {
  shot board 0
  local cells
  read -r -a cells <<<"$(closed_cells "$SHOT_FILE")"
  [[ ${#cells[@]} -gt 0 ]] || fail "no closed box left"
  log "open cell ${cells[0]}"
  click_cell "${cells[0]}"
  sleep 1.8  # the item's sound (1.3 s at most) and the computer's pause of 1 s
}

# expect_heard <from> <to> silence|sound <what>
expect_heard() {
  local bytes
  bytes=$(sound_between "$1" "$2")
  log "$4: $(( ($2 - $1) * 1000 / BYTES_PER_SECOND )) ms played, $bytes bytes not silent"
  (( $2 - $1 > BYTES_PER_SECOND / 10 )) || fail "$4: the device played only $(( $2 - $1 )) bytes"
  if [[ $3 == silence ]]; then
    (( bytes == 0 )) || fail "$4: $bytes bytes of sound while muted"
  else
    (( bytes > BYTES_PER_SECOND / 10 )) || fail "$4: only $bytes bytes of sound, expected a sound"
  fi
}

GAME_AUDIO_DRIVER=disk start_game --mute
wait_for_window "The Game!" 10
at_menu=$(heard_so_far)
expect_heard 0 "$at_menu" silence "--mute, the splash windows' fanfare"

press_m "The Game!"
click cmd1P
wait_for_window "Versus CP!" 5
at_match=$(heard_so_far)
expect_heard "$at_menu" "$at_match" sound "after M, the menu's level.wav"
shot fresh-board 0
note_closed_box "$SHOT_FILE"

press_m "Versus CP!"
sleep 0.2
muted_from=$(heard_so_far)
open_a_box
muted_to=$(heard_so_far)
expect_heard "$muted_from" "$muted_to" silence "after M again, an item's sound"

press_m "Versus CP!"
sleep 0.2
open_a_box
expect_heard "$muted_to" "$(heard_so_far)" sound "after M a third time, an item's sound"
log "PASS"
