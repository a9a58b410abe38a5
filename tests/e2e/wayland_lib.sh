# shellcheck shell=bash
# The game as a native Wayland client of a headless compositor of the test's own, with no X server
# and no display: mutter, in the test's own runtime folder and D-Bus session. mutter is chosen
# because a test can play on it as a player does: its remote-desktop interface on the session bus
# takes keys and pointer motions (Alt+F4 is its close binding, Super and a drag moves a window).
# The game writes its side of the protocol to its log (WAYLAND_DEBUG): what it asked of the
# compositor, and where the pointer stood on its window.
# Sourced after e2e_lib.sh and a11y_lib.sh; a scenario calls wayland_begin in place of e2e_begin.

readonly COMPOSITOR=mutter
readonly SCREEN_SIZE=${COMPOSITOR_SCREEN:-1024x768}  # a scenario may set another first
# The socket's name in the test's own runtime folder.
readonly WAYLAND_SOCKET=brambix-wayland
readonly REMOTE_DESKTOP=org.gnome.Mutter.RemoteDesktop

COMPOSITOR_PID=""

# wayland_begin <test-name> <run-dir> <shot-dir>: the folders, the compositor and the
# accessibility bus; the game started after it is a Wayland client logging its protocol.
wayland_begin() {
  e2e_prepare "$1" "$2" "$3" "$COMPOSITOR"
  require_accessibility_tools
  start_compositor
  start_accessibility_bus
  # Qt's bridge to the accessibility bus, on without a desktop that asks for it.
  # shellcheck disable=SC2034  # start_game (e2e_lib.sh) takes it
  GAME_ENV=(QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
  full_leak_stacks
}

# Lines a scenario adds to the compositor's settings (its [org/gnome/mutter] keys).
COMPOSITOR_SETTINGS=""

# The compositor's settings are its defaults, never those of a desktop of this machine's user, but
# for one: a new window is put in the middle of the screen, where the player's pointer starts.
start_compositor() {
  local socket
  socket=$(socket_path "$WAYLAND_SOCKET")
  unset DISPLAY WAYLAND_DISPLAY
  local config=$SHOT_DIR/compositor-config
  mkdir -p "$config/glib-2.0/settings"
  printf '[org/gnome/mutter]\ncenter-new-windows=true\n%s' "$COMPOSITOR_SETTINGS" >"$config/glib-2.0/settings/keyfile"
  GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME=$config \
    "$COMPOSITOR" --headless --wayland --no-x11 --virtual-monitor "$SCREEN_SIZE" \
    --wayland-display "$WAYLAND_SOCKET" </dev/null >"$SHOT_DIR/compositor.log" 2>&1 &
  COMPOSITOR_PID=$!
  local attempt
  for (( attempt = 0; attempt < 200; attempt++ )); do
    [[ -S $socket ]] && bus_has_name --session "$REMOTE_DESKTOP" && break
    kill -0 "$COMPOSITOR_PID" 2>/dev/null ||
      { cat "$SHOT_DIR/compositor.log"; fail "$COMPOSITOR ended at once"; }
    sleep 0.05
  done
  [[ -S $socket ]] || fail "$COMPOSITOR opened no Wayland socket within 10s"
  bus_has_name --session "$REMOTE_DESKTOP" || fail "$COMPOSITOR offers no $REMOTE_DESKTOP within 10s"
  export WAYLAND_DISPLAY=$WAYLAND_SOCKET
  log "$COMPOSITOR up: pid $COMPOSITOR_PID, Wayland display $WAYLAND_DISPLAY"
}

stop_compositor() {
  if [[ -n $COMPOSITOR_PID ]] && kill -0 "$COMPOSITOR_PID" 2>/dev/null; then
    kill "$COMPOSITOR_PID" 2>/dev/null || true
    wait "$COMPOSITOR_PID" 2>/dev/null || true
  fi
  COMPOSITOR_PID=""
}

# --- the game's protocol log -------------------------------------------------------------------

protocol_log() { echo "$SHOT_DIR/game.log"; }

# How many lines of the protocol log match an extended regular expression. Object ids are written
# "name@id" (libwayland 1.21) or "name#id" (later releases).
protocol_count() { grep -cE "$1" "$(protocol_log)" || true; }

# What the game printed besides its protocol log: warnings, say.
protocol_extras() { grep -vE '^\[ *[0-9]+\.[0-9]+\]' "$(protocol_log)" || true; }
