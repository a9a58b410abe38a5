# shellcheck shell=bash
# The accessibility bus of a test's own, and a real screen reader on it: Orca, speaking through
# speech-dispatcher into the null sound device and writing every utterance to its debug file.
# Sourced after e2e_lib.sh, inside the test's own D-Bus session.

# The system's Python, which has pyatspi, never another one found earlier on the PATH.
readonly PYTHON=/usr/bin/python3
readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher REGISTRY=/usr/libexec/at-spi2-registryd

LAUNCHER_PID="" REGISTRY_PID="" SPEECH_PID="" ORCA_PID="" ORCA_LOG="" ORCA_DEADLINE=0

# install-deps.sh --test installs all of these, so a missing one is a fault, not a reason to skip.
require_accessibility_tools() {
  local tool
  for tool in dbus-send "$BUS_LAUNCHER" "$REGISTRY" "$PYTHON" "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (install-deps.sh --test installs it)"
  done
  "$PYTHON" -c 'import pyatspi' 2>/dev/null ||
    fail "pyatspi is missing for $PYTHON (install-deps.sh --test installs python3-pyatspi)"
}

# True when the bus at this address (or "--session") has an owner for the name.
bus_has_name() {
  local bus=$1 name=$2
  [[ $bus == --session ]] || bus=--bus=$bus
  dbus-send "$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$name" 2>/dev/null | grep -q 'boolean true'
}

# wait_for_name <bus> <name> <what>: up to three seconds.
wait_for_name() {
  local attempt
  for (( attempt = 0; attempt < 60; attempt++ )); do
    bus_has_name "$1" "$2" && return 0
    sleep 0.05
  done
  fail "$3 did not come up: no owner of $2"
}

# The accessibility bus, and its registry, which the game and the reader both talk to.
start_accessibility_bus() {
  "$BUS_LAUNCHER" --launch-immediately </dev/null >>"$SHOT_DIR/at-spi.log" 2>&1 &
  LAUNCHER_PID=$!
  wait_for_name --session org.a11y.Bus "the accessibility bus launcher"
  local address
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
  address=${address//[[:space:]]/}
  [[ -n $address ]] || fail "the accessibility bus launcher gave no bus address"
  "$REGISTRY" </dev/null >>"$SHOT_DIR/at-spi.log" 2>&1 &
  REGISTRY_PID=$!
  wait_for_name "$address" org.a11y.atspi.Registry "the accessibility registry"
  log "accessibility bus up: launcher pid $LAUNCHER_PID, registry pid $REGISTRY_PID"
}

# Orca and the speech server, with settings of their own in the test's folder and sockets in the
# test's own runtime folder (e2e_lib.sh makes one, short enough for a socket's name): speech goes
# to ALSA's null device, so that no sound card is needed, and Orca writes what it says to ORCA_LOG.
start_screen_reader() {
  local home=$SHOT_DIR/reader attempt
  [[ -d ${XDG_RUNTIME_DIR:-} ]] || fail "no runtime folder of the test's own"
  rm -rf "$home"
  mkdir -p "$home/config/speech-dispatcher" "$home/cache" "$home/data"
  export XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data
  cp /etc/speech-dispatcher/speechd.conf "$XDG_CONFIG_HOME/speech-dispatcher/"
  printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  # Started here rather than by Orca, so that it stays in this test's hands and ends with it.
  speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" --log-dir "$home" \
    </dev/null >"$home/speech-dispatcher.log" 2>&1 &
  SPEECH_PID=$!
  for (( attempt = 0; attempt < 100; attempt++ )); do
    [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break
    kill -0 "$SPEECH_PID" 2>/dev/null || fail "speech-dispatcher ended at once (see $home/speech-dispatcher.log)"
    sleep 0.05
  done
  [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] || fail "speech-dispatcher opened no socket within 5s"
  ORCA_LOG=$home/orca.log
  # Orca runs once per user: it refuses to start beside another one (a test running beside this
  # one, here or in another checkout), and its --replace would kill every other Orca of the user.
  # So this waits until none runs, and tries again when another one got in first.
  ORCA_DEADLINE=$(( $(date +%s) + 90 ))
  until start_orca; do :; done
  log "screen reader up: orca under pid $ORCA_PID, speech-dispatcher pid $SPEECH_PID"
}

# The process ids of Orcas of this user, if any run (an ended one not yet reaped aside); only
# looked at, never ended here.
other_orcas() {
  local pid found=1
  for pid in $(pgrep -u "$(id -u)" -x orca); do
    [[ $(ps -o stat= -p "$pid" 2>/dev/null) == Z* ]] && continue
    echo "$pid"
    found=0
  done
  return "$found"
}

# Starts Orca once no other one runs; true once it speaks, false when it ended at once. Fails
# the test once ORCA_DEADLINE (in seconds since the epoch) has passed.
start_orca() {
  local attempt
  while other_orcas >/dev/null; do
    (( $(date +%s) < ORCA_DEADLINE )) || fail "Orca could not start within 90s beside others of this user: $(other_orcas)"
    sleep 0.5
  done
  # Orca writes its debug file in blocks, but line by line to a terminal: it writes to the
  # terminal that `script` gives it, and `script` copies every line to ORCA_LOG at once.
  script --quiet --flush --command "orca --debug-file=/dev/tty" "$ORCA_LOG" </dev/null >"$ORCA_LOG.out" 2>&1 &
  ORCA_PID=$!
  # Ready once it has said so.
  for (( attempt = 0; attempt < 300; attempt++ )); do
    grep -q "SPEECH OUTPUT: " "$ORCA_LOG" 2>/dev/null && return 0
    if ! kill -0 "$ORCA_PID" 2>/dev/null; then
      wait "$ORCA_PID" 2>/dev/null || true
      ORCA_PID=""
      (( $(date +%s) < ORCA_DEADLINE )) || fail "Orca ended at once, and again until 90s had passed (see $ORCA_LOG)"
      log "Orca ended at once (another one started first?); trying again"
      return 1
    fi
    sleep 0.05
  done
  fail "Orca said nothing within 15s of its start (see $ORCA_LOG)"
}

# Ends what this file started, by process id, the reader before the buses it talks on. Orca is
# ended first and `script`, its parent, then reaps it and ends by itself.
stop_accessibility() {
  local pid
  local attempt
  if [[ -n $ORCA_PID ]]; then
    for pid in $(pgrep -P "$ORCA_PID" -x orca); do kill "$pid" 2>/dev/null || true; done
    for (( attempt = 0; attempt < 60; attempt++ )); do
      kill -0 "$ORCA_PID" 2>/dev/null || break
      sleep 0.05
    done
  fi
  for pid in $ORCA_PID $SPEECH_PID $REGISTRY_PID $LAUNCHER_PID; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  ORCA_PID="" SPEECH_PID="" REGISTRY_PID="" LAUNCHER_PID=""
}
