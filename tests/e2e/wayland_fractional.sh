#!/usr/bin/env bash
# The game at a desktop's fractional scale (1.25, 1.5) under a headless Wayland compositor that
# offers it (mutter with its fractional framebuffers): the game takes the compositor's preferred
# scale and draws its window's buffer at that scale, the compositor shrinking nothing. Skipped
# where the compositor offers no fractional scale (mutter 43) or Qt takes none (Qt 6.4, which draws
# at the next whole scale).
# Usage: wayland_fractional.sh <test-name> <run-dir> <shot-dir> <scale>

readonly COMPOSITOR_SCREEN=1920x1080  # a screen whose scales include 1.25 and 1.5
# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"
# shellcheck source=wayland_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/wayland_lib.sh"

readonly SCALE=$4
MONITOR_SCALE=$(dirname "${BASH_SOURCE[0]}")/monitor_scale.py
readonly MONITOR_SCALE
# The protocol's scale is in 120ths.
PREFERRED=$(awk -v s="$SCALE" 'BEGIN { printf "%d", s * 120 + 0.5 }')
readonly PREFERRED

skip() { log "skipped: $*"; exit "$E2E_SKIP"; }

COMPOSITOR_SETTINGS="experimental-features=['scale-monitor-framebuffer']"$'\n'
wayland_begin "$@"
set_scale=$("$PYTHON" "$MONITOR_SCALE" "$SCALE")
case $? in
  0) log "the monitor at scale $set_scale" ;;
  "$E2E_SKIP") skip "$set_scale" ;;
  *) fail "the monitor's scale was not set: $set_scale" ;;
esac
start_game

# Whether the protocol log has lines matching each pattern (awk's, with no spaces) in turn.
in_order() {
  awk -v patterns="$*" 'BEGIN { n = split(patterns, p, " "); i = 1 } i <= n && $0 ~ p[i] { i++ }
    END { exit i <= n }' "$(protocol_log)"
}
# wait_in_order <what> <pattern>...: until in_order holds, 10 s at most.
wait_in_order() {
  local what=$1 attempt
  shift
  for (( attempt = 0; attempt < 200; attempt++ )); do
    in_order "$@" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $(protocol_extras)"
    sleep 0.05
  done
  fail "no $what within 10 s"
}

# The protocol's globals come before the window's first buffer.
wait_in_order "first buffer" 'create_buffer'
(( $(protocol_count 'global\(.*"wp_fractional_scale_manager_v1"') > 0 )) ||
  skip "$COMPOSITOR offers no fractional scale"
(( $(protocol_count 'bind\(.*"wp_fractional_scale_manager_v1"') > 0 )) ||
  skip "this Qt takes no fractional scale: it draws at the next whole scale"
wait_in_order "buffer after the compositor's preferred scale" 'preferred_scale' 'create_buffer'

preferred=$(grep -oE 'preferred_scale\([0-9]+\)' "$(protocol_log)" | tail -1 | tr -dc 0-9)
[[ $preferred == "$PREFERRED" ]] || fail "the compositor's preferred scale is ${preferred:-none}, not $PREFERRED (120ths)"
# The window's size on the screen (the viewport's destination) and its buffer's, both as last told
# before the first buffer after the scale.
after=$(grep -A1000 -E 'preferred_scale' "$(protocol_log)")
read -r buffer_width buffer_height <<<"$(grep -oE 'create_buffer\(new id [^,]+, [0-9]+, [0-9]+, [0-9]+' <<<"$after" |
  head -1 | awk -F', ' '{ print $3, $4 }')"
read -r width height <<<"$(grep -B1000 -m1 -E 'create_buffer' <<<"$after" | grep -oE 'set_destination\([0-9]+, [0-9]+\)' |
  tail -1 | tr -dc '0-9 ')"
[[ -n $width && -n $buffer_width ]] || fail "no viewport or no buffer after the scale: $(grep -cE '' "$(protocol_log)") lines"
log "the window ${width}x$height on the screen, its buffer ${buffer_width}x$buffer_height"
awk -v s="$SCALE" -v w="$width" -v h="$height" -v bw="$buffer_width" -v bh="$buffer_height" 'BEGIN {
  dw = bw - w * s; dh = bh - h * s; exit !(dw > -1 && dw < 1 && dh > -1 && dh < 1) }' ||
  fail "a window of ${width}x$height drawn in a buffer of ${buffer_width}x$buffer_height, not at $SCALE"
log "PASS"
