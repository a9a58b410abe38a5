#!/usr/bin/env bash
# The game as assembled in its run folder: the sound module beside the program, the sound thread
# started once the first window is drawn, and the windows reached one after another. What the
# sound device plays is heard through SDL's disk driver, which writes it to a file.
# Usage: assembly.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$@"
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit "$E2E_SKIP"; }
[[ -f $RUN_DIR/brambix-sound.so ]] || fail "no sound module in the run folder $RUN_DIR"

readonly HEARD=$SHOT_DIR/heard.raw
# Seconds of sound, not silence, that the device has played so far (16-bit mono at 44100 Hz).
seconds_heard() {
  python3 - "$HEARD" <<'PY'
import array, sys
samples = array.array("h")
try:
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 2 * 2])
except FileNotFoundError:
    pass
print(f"{sum(1 for s in samples if abs(s) > 300) / 44100:.3f}")
PY
}

# Waits up to 2 s until more than `seconds` of sound have been heard; fails naming `what` if not.
expect_heard_more_than() {
  local seconds=$1 what=$2 heard
  local deadline=$(( $(date +%s%N) + 2000000000 ))
  while (( $(date +%s%N) < deadline )); do
    heard=$(seconds_heard)
    at_least "$heard" "$seconds" && [[ $heard != "$seconds" ]] && { log "heard ${heard}s of sound: $what"; return 0; }
    sleep 0.05
  done
  fail "no sound heard for $what (${heard}s in all); the game said: $(tr '\n' ' ' <"$SHOT_DIR/game.log")"
}

export SDL_DISKAUDIOFILE=$HEARD
GAME_AUDIO_DRIVER=disk start_game
wait_for_window "Inc." 5
expect_heard_more_than 0.3 "start.wav on the first splash window"
wait_for_window "Welcome to..." 5
wait_for_window "The Game!" 5
before=$(seconds_heard)
click cmd1P
wait_for_window "Versus CP!" 5
expect_heard_more_than "$(awk -v a="$before" 'BEGIN { print a + 0.2 }')" "level.wav from \"1 Player\""
shot board 0
note_closed_box "$SHOT_FILE"
before=$(seconds_heard)
click_cell 1
expect_heard_more_than "$before" "the sound of the first box opened"

[[ -z $(grep -i 'sound' "$SHOT_DIR/game.log" || true) ]] || fail "the game complained: $(cat "$SHOT_DIR/game.log")"
log "PASS"
