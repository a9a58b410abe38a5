#!/usr/bin/env bash
# The game under an X11 window manager (openbox or xfwm4): maximized as its frame's button does,
# full screen by F11 and by the window manager's own command, the game drawn at the largest scale
# that fits, centred, and a click where that scale puts "1 Player" and "Return to Menu"; left, each
# state brings the window back where it was, as it was. Then the screen shrinks to 320 x 240
# (RANDR) and the window comes back within it, at 50 %.
# Usage: window_manager.sh <test-name> <run-dir> <shot-dir> <window-manager>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
readonly WINDOW_MANAGER=$4
e2e_prepare "$1" "$2" "$3" Xvfb xdotool "$IMPORT" "$CONVERT" "$WINDOW_MANAGER" wmctrl xrandr
start_display
"$WINDOW_MANAGER" </dev/null >"$SHOT_DIR/$WINDOW_MANAGER.log" 2>&1 &
WM_PID=$!
stop_compositor() { kill "$WM_PID" 2>/dev/null || true; wait "$WM_PID" 2>/dev/null || true; }
# The game's window comes once the window manager manages the screen.
for (( attempt = 0; attempt < 100; attempt++ )); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || fail "$WINDOW_MANAGER did not start: $(cat "$SHOT_DIR/$WINDOW_MANAGER.log")"
# shellcheck disable=SC2034  # e2e_lib.sh leaves them out
WINDOW_MANAGER_WINDOWS=$(xdotool search --onlyvisible --name '.' 2>/dev/null || true)

# The game's client area: "<x> <y> <width> <height>".
client_rect() {
  xwininfo -id "$GAME_WINDOW" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# Waits until the client area is "<width> <height>" (either may be *); leaves its place in
# CLIENT_LEFT, CLIENT_TOP.
wait_for_size() {
  local x y w h attempt
  for (( attempt = 0; attempt < 60; attempt++ )); do
    read -r x y w h <<<"$(client_rect)"
    # shellcheck disable=SC2053  # a pattern
    if [[ $w == $1 && $h == $2 ]]; then CLIENT_LEFT=$x CLIENT_TOP=$y; return 0; fi
    sleep 0.05
  done
  fail "the window is ${w}x$h at $x,$y, not $1x$2"
}

# A click at the centre of a control of the PLACE table with the game filling the client area:
# at the largest scale that fits, centred in it.
click_filled() {
  local left top width height x y w h
  read -r left top width height <<<"${PLACE[$1]}"
  read -r x y w h <<<"$(client_rect)"
  read -r x y <<<"$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v l="$left" -v t="$top" -v cw="$width" -v ch="$height" 'BEGIN {
    s = w / 459; if (h / 406 < s) s = h / 406
    printf "%d %d", x + (w - int(459 * s + 0.5)) / 2 + (l + cw / 2) * s / 15, y + (h - int(406 * s + 0.5)) / 2 + (t + ch / 2) * s / 15 }')"
  log "click $1 at $x,$y"
  xdotool mousemove --sync "$x" "$y" click 1
}

reach_menu
read -r _ _ own_width own_height <<<"$(client_rect)"
[[ "$own_width $own_height" == "459 406" ]] || fail "the window is ${own_width}x$own_height at 100 %"

log "maximize"
wmctrl -i -r "$GAME_WINDOW" -b add,maximized_vert,maximized_horz
wait_for_size 1024 '*'
shot maximized
click_filled cmd1P
wait_for_window "Versus CP!"
wmctrl -i -r "$GAME_WINDOW" -b remove,maximized_vert,maximized_horz
wait_for_size 459 406
[[ "$CLIENT_LEFT,$CLIENT_TOP" == "84,103" ]] || fail "restored from maximized at $CLIENT_LEFT,$CLIENT_TOP, not 84,103"

log "full screen"
xdotool windowactivate --sync "$GAME_WINDOW"
xdotool key F11
wait_for_size 1024 768
shot full-screen
click_filled cmdleave1P
wait_for_window "The Game!"
xdotool key F11
wait_for_size 459 406
[[ "$CLIENT_LEFT,$CLIENT_TOP" == "84,103" ]] || fail "restored from full screen at $CLIENT_LEFT,$CLIENT_TOP, not 84,103"

log "full screen by the window manager's own command"
wmctrl -i -r "$GAME_WINDOW" -b add,fullscreen
wait_for_size 1024 768
click_filled cmd1P
wait_for_window "Versus CP!"
click_filled cmdleave1P
wait_for_window "The Game!"
wmctrl -i -r "$GAME_WINDOW" -b remove,fullscreen
wait_for_size 459 406
[[ "$CLIENT_LEFT,$CLIENT_TOP" == "84,103" ]] ||
  fail "restored from the window manager's full screen at $CLIENT_LEFT,$CLIENT_TOP, not 84,103"

log "the screen shrinks to 320 x 240"
xrandr --fb 320x240 >/dev/null 2>&1 || true
[[ $(xdpyinfo | awk '/dimensions:/ { print $2 }') == 320x240 ]] || fail "the screen did not shrink"
wait_for_size 230 203
frame_bottom=$(( CLIENT_TOP + 203 ))
(( CLIENT_LEFT >= 0 && CLIENT_LEFT + 230 <= 320 && CLIENT_TOP >= 0 && frame_bottom <= 240 )) ||
  fail "at 50 % the window stands at $CLIENT_LEFT,$CLIENT_TOP, outside a screen of 320 x 240"
shot shrunk
log "PASS"
