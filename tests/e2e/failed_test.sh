#!/usr/bin/env bash
# A test that fails leaves nothing running: a scenario with the X server, the accessibility bus,
# the game at its menu and helpers of four kinds (one running, one stopped, one that ignores a
# TERM, one already gone) fails on purpose, and then none of the processes it noted still runs,
# and its D-Bus session held nothing that the test library had to end for it.
# Usage: failed_test.sh <test-name> <run-dir> <shot-dir>

if [[ -z ${FAILING_SCENARIO:-} ]]; then
  set -euo pipefail
  name=$1 run_dir=$2 shot_dir=$3
  rm -rf "$shot_dir"
  mkdir -p "$shot_dir"
  status=0
  FAILING_SCENARIO=1 bash "${BASH_SOURCE[0]}" "$name" "$run_dir" "$shot_dir/scenario" >"$shot_dir/scenario.log" 2>&1 ||
    status=$?
  cat "$shot_dir/scenario.log"
  [[ $status != 77 ]] || exit 77
  fault() { echo "FAIL: $*"; exit 1; }
  [[ $status == 1 ]] || fault "the failing scenario ended with status $status, not 1"
  grep -q 'FAIL: on purpose' "$shot_dir/scenario.log" || fault "the scenario did not reach its failure"
  ! grep -q 'left running after' "$shot_dir/scenario.log" || fault "the test library had to end what the failed test left"
  [[ -s $shot_dir/scenario/pids ]] || fault "the scenario noted no processes"
  while IFS=$'\t' read -r what pid command; do
    # The process, if its id is still in use by the same program.
    if [[ $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) == "$command"* ]]; then
      fault "$what (pid $pid) still runs after the failed test"
    fi
    echo "ended: $what (pid $pid)"
  done <"$shot_dir/scenario/pids"
  echo "PASS"
  exit 0
fi

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=a11y_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/a11y_lib.sh"
e2e_begin "$@"
require_accessibility_tools
start_accessibility_bus

# A line of <what>, <pid> and its command line, between tabs.
note_process() { printf '%s\t%s\t%s\n' "$1" "$2" "$(tr '\0' ' ' <"/proc/$2/cmdline")" >>"$SHOT_DIR/pids"; }
# helper <what> <program> <command...>: started, and noted once it runs <program> (not the shell's
# copy of itself before that).
helper() {
  local what=$1 program=$2 pid
  shift 2
  "$@" &
  pid=$!
  E2E_HELPERS+=("$pid")
  local attempt
  for (( attempt = 0; attempt < 500; attempt++ )); do
    [[ $(readlink "/proc/$pid/exe") == */"$program" ]] && break
    sleep 0.01
  done
  [[ $(readlink "/proc/$pid/exe") == */"$program" ]] || fail "$what does not run $program within 5 s"
  note_process "$what" "$pid"
}
helper "a running helper" sleep sleep 600
helper "a stopped helper" sleep sleep 600
kill -STOP "${E2E_HELPERS[-1]}"
helper "a helper that ignores TERM" sleep bash -c 'trap "" TERM; exec sleep 600'
true &
E2E_HELPERS+=($!)
wait "$!"  # gone before the end, as a pipe's reader at the pipe's end

reach_menu
note_process "the game" "$GAME_PID"
note_process "the X server" "$XVFB_PID"
note_process "the accessibility bus launcher" "$LAUNCHER_PID"
note_process "the accessibility registry" "$REGISTRY_PID"
fail "on purpose, with everything running"
