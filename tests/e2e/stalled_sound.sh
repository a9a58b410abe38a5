#!/usr/bin/env bash
# A sound output that does not answer never holds the game up: "1 Player" brings "Versus CP!"
# within the level sound's length and a second, a close request ends the game within a second
# with status 0, and one line on standard error says why there is no sound.
# Usage: stalled_sound.sh <test-name> <run-dir> <shot-dir> <case> [SEND_CLOSE_REQUEST in the environment]
#   fifo-stopped   SDL's disk driver writes into a pipe whose reader stops after 0.8 s
#   fifo-unread    the same pipe, which nobody ever reads: the device never opens
#   silent-server  a sound server that accepts the connection and never answers; a whole
#                  short session plays silently and "The End!" ends it
#   long-level     a level sound of 60 s, on a working output: cut at 5 s, and Ctrl+Q during it
#                  ends the game at once

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$1" "$2" "$3"
readonly CASE=$4
[[ -x ${SEND_CLOSE_REQUEST:-} ]] || fail "SEND_CLOSE_REQUEST names no helper program"
command -v python3 >/dev/null || fail "python3 is missing (install-deps.sh --test installs it)"

readonly LINE="brambix: playing no sound: the sound output does not answer"
# The level sound's length in seconds, by its header: the data's bytes over the bytes a second.
wav_seconds() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at, rate, size = 12, 0, 0
while at + 8 <= len(data):
    name, length = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
    if name == b"fmt ":
        rate = struct.unpack("<I", data[at + 16:at + 20])[0]
    if name == b"data":
        size = min(length, len(data) - at - 8)
        break
    at += 8 + length + (length & 1)
print(f"{size / rate:.3f}")
PY
}

now_ns() { date +%s%N; }
seconds_from() { awk -v a="$1" -v b="$(now_ns)" 'BEGIN { printf "%.3f", (b - a) / 1e9 }'; }

# From the menu, "1 Player": "Versus CP!" within `limit` seconds.
expect_match_within() {
  local limit=$1 clicked
  clicked=$(now_ns)
  click cmd1P
  wait_for_window "Versus CP!" 15
  local took
  took=$(seconds_from "$clicked")
  log "\"Versus CP!\" ${took}s after \"1 Player\" (limit ${limit}s)"
  at_least "$limit" "$took" || fail "\"Versus CP!\" took ${took}s, more than ${limit}s"
}

# A close request to the window `title`: the game ends within a second, status 0.
expect_close_ends_at_once() {
  local window
  window=$(visible_window_id "$1")
  [[ -n $window ]] || fail "\"$1\" is not on the screen"
  "$SEND_CLOSE_REQUEST" "$window"
  wait_for_exit 1
  expect_clean_exit
}

expect_one_line() {
  local count
  count=$(grep -cxF "$LINE" "$SHOT_DIR/game.log" || true)
  [[ $count == 1 ]] || fail "standard error says \"$LINE\" $count times: $(cat "$SHOT_DIR/game.log")"
}

level=$(wav_seconds "$RUN_DIR/level.wav")
case $CASE in
  fifo-stopped | fifo-unread)
    fifo=$SHOT_DIR/device.fifo
    rm -f "$fifo"
    mkfifo "$fifo"
    if [[ $CASE == fifo-stopped ]]; then
      cat "$fifo" >/dev/null &
      E2E_HELPERS+=($!)
      (sleep 0.8 && kill -STOP "${E2E_HELPERS[0]}") &
    fi
    GAME_ENV=(SDL_DISKAUDIOFILE="$fifo")
    GAME_AUDIO_DRIVER=disk reach_menu
    expect_match_within "$(awk -v l="$level" 'BEGIN { print l + 1 }')"
    # A stopped reader holds the device's own thread at once, and the sound thread once the
    # idle device is to close: the boxes' sounds wait for neither.
    [[ $CASE == fifo-stopped ]] && sleep 6
    click_cell 1
    sleep 1.5
    click_cell 2
    sleep 1
    expect_close_ends_at_once "Versus CP!"
    expect_one_line
    ;;
  silent-server)
    socket=$(socket_path pulse.socket)
    rm -f "$socket"
    python3 - "$socket" <<'PY' &
import socket, sys, time
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)  # accepted, and never a word in answer
PY
    E2E_HELPERS+=($!)
    for _ in $(seq 50); do [[ -S $socket ]] && break; sleep 0.05; done
    [[ -S $socket ]] || fail "the stand-in sound server opened no socket at $socket within 2.5 s"
    GAME_ENV=(PULSE_SERVER="unix:$socket")
    GAME_AUDIO_DRIVER=pulseaudio start_game
    wait_for_window "Inc." 5
    wait_for_window "The Game!" 6
    expect_match_within "$(awk -v l="$level" 'BEGIN { print l + 1 }')"
    click_cell 3
    sleep 1.5
    click cmdleave1P
    wait_for_window "The Game!" 2
    click cmdexit
    wait_for_window "So soon?" 2
    click cmdyes
    wait_for_window "Credits!" 5
    click theend
    wait_for_exit 1
    expect_clean_exit
    expect_one_line
    ;;
  long-level)
    folder=$SHOT_DIR/run
    rm -rf "$folder"
    cp -a "$RUN_DIR" "$folder"
    python3 - "$folder/level.wav" <<'PY'
import struct, sys
rate, seconds = 44100, 60
data = b"\x10\x00" * (rate * seconds)
header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" + b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
open(sys.argv[1], "wb").write(header + b"data" + struct.pack("<I", len(data)) + data)
PY
    RUN_DIR=$folder
    reach_menu
    expect_match_within 5.5
    click cmdleave1P
    wait_for_window "The Game!" 2
    click cmd1P
    sleep 2
    # This time the quit key, which the window hears during the sound as it hears the frame.
    window=$(visible_window_id "The Game!")
    [[ -n $window ]] || fail "\"The Game!\" is not on the screen during the sound"
    xdotool windowfocus --sync "$window" key ctrl+q
    wait_for_exit 1
    expect_clean_exit
    ;;
  *) fail "no case $CASE" ;;
esac
log "PASS"
