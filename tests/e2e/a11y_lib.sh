# shellcheck shell=bash
# The accessibility bus of a test's own, and a real screen reader on it: Orca, speaking through
# speech-dispatcher into the null sound device and writing every utterance to its debug file.
# Sourced after e2e_lib.sh, inside the test's own D-Bus session.

# The system's Python, which has pyatspi, never another one found earlier on the PATH.
readonly PYTHON=/usr/bin/python3
readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher REGISTRY=/usr/libexec/at-spi2-registryd

LAUNCHER_PID="" REGISTRY_PID="" SPEECH_PID="" ORCA_PID="" ORCA_LOG="" ORCA_DEADLINE=0

# How long the services may take to come up. These bound only a wait for what never comes: on a
# loaded machine each takes seconds where it takes a fraction of one on a quiet one.
readonly SERVICE_DEADLINE=30
# Orca runs once per user. Every Orca test of this user, in any checkout, holds this lock for as
# long as its Orca runs, so that they take turns instead of racing to start; a test waits up to
# ORCA_WAIT seconds for its turn (the tests' own timeout leaves room for that and a whole game).
# With several checkouts running their Orca tests at once, a test waited 155 s for its turn.
ORCA_LOCK=${TMPDIR:-/tmp}/brambix-orca-$(id -u).lock
readonly ORCA_LOCK ORCA_WAIT=400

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

# wait_for_name <bus> <name> <what>: up to SERVICE_DEADLINE seconds.
wait_for_name() {
  local deadline=$(( $(date +%s) + SERVICE_DEADLINE ))
  until bus_has_name "$1" "$2"; do
    (( $(date +%s) < deadline )) || fail "$3 did not come up within ${SERVICE_DEADLINE}s: no owner of $2"
    sleep 0.05
  done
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
  local home=$SHOT_DIR/reader socket
  socket=$(socket_path speech-dispatcher/speechd.sock)
  rm -rf "$home"
  mkdir -p "$home/config/speech-dispatcher" "$home/cache" "$home/data"
  export XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data
  cp /etc/speech-dispatcher/speechd.conf "$XDG_CONFIG_HOME/speech-dispatcher/"
  printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  # Started here rather than by Orca, so that it stays in this test's hands and ends with it.
  speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$socket" \
    --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" --log-dir "$home" \
    </dev/null >"$home/speech-dispatcher.log" 2>&1 &
  SPEECH_PID=$!
  local deadline=$(( $(date +%s) + SERVICE_DEADLINE ))
  until [[ -S $socket ]]; do
    kill -0 "$SPEECH_PID" 2>/dev/null || fail "speech-dispatcher ended at once (see $home/speech-dispatcher.log)"
    (( $(date +%s) < deadline )) || fail "speech-dispatcher opened no socket within ${SERVICE_DEADLINE}s"
    sleep 0.05
  done
  ORCA_LOG=$home/orca.log
  # Orca refuses to start beside another one of the user (a test running beside this one, here
  # or in another checkout), and its --replace would kill every other Orca of the user. So this
  # waits for its turn, and tries again when an Orca that takes no lock got in first.
  ORCA_DEADLINE=$(( $(date +%s) + ORCA_WAIT ))
  until start_orca; do :; done
  log "screen reader up: orca under pid $(orca_pid), speech-dispatcher pid $SPEECH_PID"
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

# The Orca that this test started, if it runs: the one that descends from ORCA_PID (flock, then
# script, and on some releases a shell between script and Orca).
orca_pid() {
  local pid parent
  [[ -n $ORCA_PID ]] || return 0
  for pid in $(pgrep -u "$(id -u)" -x orca); do
    parent=$pid
    while [[ -n $parent ]] && (( parent > 1 )); do
      parent=$(ps -o ppid= -p "$parent" 2>/dev/null | tr -d ' ')
      if [[ $parent == "$ORCA_PID" ]]; then echo "$pid"; break; fi
    done
  done
}

# Starts Orca once it is this test's turn and no other one runs; true once it speaks, false when
# it ended at once. Fails the test once ORCA_DEADLINE (in seconds since the epoch) has passed.
start_orca() {
  while other_orcas >/dev/null; do
    (( $(date +%s) < ORCA_DEADLINE )) || fail "Orca could not start within ${ORCA_WAIT}s beside others of this user: $(other_orcas)"
    sleep 0.5
  done
  rm -f "$ORCA_LOG"
  # Orca writes its debug file in blocks, but line by line to a terminal: it writes to the
  # terminal that `script` gives it, and `script` copies every line to ORCA_LOG at once. flock
  # leaves the lock's file open in `script` and Orca, so the lock is held until both have ended.
  flock --wait "$(( ORCA_DEADLINE - $(date +%s) ))" "$ORCA_LOCK" \
    script --quiet --flush --command "orca --debug-file=/dev/tty" "$ORCA_LOG" </dev/null >"$ORCA_LOG.out" 2>&1 &
  ORCA_PID=$!
  # Ready once it has said so; it may take as long as its turn and then its start.
  local spoken_by=0
  until grep -q "SPEECH OUTPUT: " "$ORCA_LOG" 2>/dev/null; do
    if ! kill -0 "$ORCA_PID" 2>/dev/null; then
      wait "$ORCA_PID" 2>/dev/null || true
      ORCA_PID=""
      [[ -e $ORCA_LOG ]] || fail "Orca could not start within ${ORCA_WAIT}s: another test's Orca held $ORCA_LOCK"
      (( $(date +%s) < ORCA_DEADLINE )) || fail "Orca ended at once, and again until ${ORCA_WAIT}s had passed (see $ORCA_LOG)"
      log "Orca ended at once (another one started first?); trying again"
      # Two tests that tried at the same moment would otherwise try again in step.
      sleep "$(( RANDOM % 3 )).$(( RANDOM % 10 ))"
      return 1
    fi
    if (( spoken_by == 0 )) && [[ -e $ORCA_LOG ]]; then spoken_by=$(( $(date +%s) + SERVICE_DEADLINE * 2 )); fi
    (( spoken_by == 0 || $(date +%s) < spoken_by )) || fail "Orca said nothing within $(( SERVICE_DEADLINE * 2 ))s of its start (see $ORCA_LOG)"
    sleep 0.05
  done
}

# Ends what this file started, by process id, the reader before the buses it talks on. Orca is
# ended first; `script`, its parent, then reaps it and ends by itself, and flock with it, which
# frees the lock for the next test's Orca.
stop_accessibility() {
  local pid
  local attempt
  if [[ -n $ORCA_PID ]]; then
    for pid in $(orca_pid); do kill "$pid" 2>/dev/null || true; done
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
