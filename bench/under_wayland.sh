#!/usr/bin/env bash
# Runs a command under a headless Wayland compositor of its own, the one the Wayland end-to-end
# tests use (mutter, at its default settings), with a D-Bus session and a runtime folder of its own,
# and no X display. Exits with the command's status.
#
#   bench/under_wayland.sh <command> [<argument>...]
set -euo pipefail

if [[ -z ${UNDER_WAYLAND_SESSION:-} ]]; then
  exec env UNDER_WAYLAND_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

readonly SOCKET=brambix-bench
RUNTIME=$(mktemp -d /tmp/brambix-wayland.XXXXXX)
readonly RUNTIME
COMPOSITOR_PID=""

cleanup() {
  if [[ -n $COMPOSITOR_PID ]]; then
    kill "$COMPOSITOR_PID" 2>/dev/null || true
    wait "$COMPOSITOR_PID" 2>/dev/null || true
  fi
  rm -rf "$RUNTIME"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$RUNTIME
unset DISPLAY WAYLAND_DISPLAY
GSETTINGS_BACKEND=memory mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display "$SOCKET" \
  </dev/null >"$RUNTIME/compositor.log" 2>&1 &
COMPOSITOR_PID=$!
for (( attempt = 0; attempt < 200; attempt++ )); do
  [[ -S $RUNTIME/$SOCKET ]] && break
  kill -0 "$COMPOSITOR_PID" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -S $RUNTIME/$SOCKET ]]; then
  cat "$RUNTIME/compositor.log" >&2
  echo "under_wayland.sh: mutter opened no Wayland socket" >&2
  exit 1
fi
export WAYLAND_DISPLAY=$SOCKET
"$@"
