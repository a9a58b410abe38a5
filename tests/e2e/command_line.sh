#!/usr/bin/env bash
# The command line, as a user types it: for each row of the table below, the exit status, what
# lands on standard output and on standard error, and whether a window opened. Help and version
# work with no display at all; without a display the game says one line of its own.
# Usage: command_line.sh <test-name> <run-dir> <shot-dir> <version>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$1" "$2" "$3"
readonly VERSION=$4

USAGE_LINE="Usage: brambix [options]"

# Runs the program to its end with these arguments, and RUN_ENV's changes to its environment;
# fills OUT, ERR and STATUS.
RUN_ENV=()
run_to_end() {
  local out_file=$SHOT_DIR/out err_file=$SHOT_DIR/err
  STATUS=0
  (cd "$RUN_DIR" && env "${RUN_ENV[@]}" SDL_AUDIODRIVER=dummy timeout 10 ./brambix "$@") </dev/null >"$out_file" 2>"$err_file" || STATUS=$?
  OUT=$(cat "$out_file") ERR=$(cat "$err_file")
}

# expect_run "<args>" <display: yes|no> <status> <stdout check> <stderr check>
# A check is "empty", "usage" (the whole help: usage line, the three options, the files' folder),
# "version", "error:<first line>" (that line, then the usage) or "line:<text>" (exactly that line).
matches() {
  local text=$1 check=$2
  case $check in
    empty) [[ -z $text ]] ;;
    usage) [[ $(head -n 1 <<<"$text") == "$USAGE_LINE" && $text == *"--help"* && $text == *"--version"* &&
              $text == *"--mute"* && $text == *"$RUN_DIR"* ]] ;;
    version) [[ $text == "brambix $VERSION" ]] ;;
    error:*) [[ $(head -n 1 <<<"$text") == "${check#error:}" && $(sed -n 2p <<<"$text") == "$USAGE_LINE" ]] ;;
    line:*) [[ $text == "${check#line:}" ]] ;;
  esac
}

expect_run() {
  local args=$1 display=$2 status=$3 out_check=$4 err_check=$5 argv=()
  read -r -a argv <<<"$args"
  if [[ $display == yes ]]; then
    run_to_end "${argv[@]}"
  else
    local shown=$DISPLAY
    unset DISPLAY
    run_to_end "${argv[@]}"
    export DISPLAY=$shown
  fi
  local row="brambix $args (display: $display)"
  [[ $STATUS == "$status" ]] || fail "$row: status $STATUS, expected $status; stderr: $ERR"
  matches "$OUT" "$out_check" || fail "$row: standard output is not $out_check: [$OUT]"
  matches "$ERR" "$err_check" || fail "$row: standard error is not $err_check: [$ERR]"
  local titles
  titles=$(visible_titles)
  [[ -z $titles ]] || fail "$row: a window opened: $titles"
  log "ok: $row -> $status"
}

# expect_game "<args>": the game starts as with no option, its first window on the screen.
expect_game() {
  local argv=()
  read -r -a argv <<<"$1"
  start_game "${argv[@]}"
  wait_for_window "Inc." 10
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  log "ok: brambix $1 -> the game's first window"
}

#          arguments          display status stdout   stderr
expect_run "--help"           yes     0      usage    empty
expect_run "-h"               yes     0      usage    empty
expect_run "--version"        yes     0      version  empty
expect_run "-v"               yes     0      version  empty
expect_run "--mute --help"    yes     0      usage    empty
expect_run "--bogus"          yes     2      empty    "error:brambix: Unknown option 'bogus'."
expect_run "-x"               yes     2      empty    "error:brambix: Unknown option 'x'."
expect_run "--mute=yes"       yes     2      empty    "error:brambix: Unexpected value after '--mute'."
expect_run "level.wav"        yes     2      empty    "error:brambix: Unexpected argument 'level.wav'."
expect_run "-mute"            yes     2      empty    "error:brambix: Unknown option 'mute'."
expect_run "-platform offscreen --version" yes 0 version empty
expect_run "--style=fusion -v" yes    0      version  empty
expect_run "--help"           no      0      usage    empty
expect_run "--version"        no      0      version  empty
expect_run "--bogus"          no      2      empty    "error:brambix: Unknown option 'bogus'."
expect_run ""                 no      1      empty    "line:brambix: no display to show the game on (DISPLAY is not set)"
expect_run "--mute"           no      1      empty    "line:brambix: no display to show the game on (DISPLAY is not set)"
# The help in every language of the game, Hebrew's right to left included: translated, Qt's own
# lines too (no line of it left as the English help has it), still naming the folder and the
# options, and within a terminal of 80 columns (a Chinese or Japanese character takes two).
(cd "$RUN_DIR" && LANGUAGE= LC_ALL=C.UTF-8 timeout 10 ./brambix --help) </dev/null >"$SHOT_DIR/english" 2>&1 || fail "brambix --help in English: status $?"
for ts in "$(dirname "${BASH_SOURCE[0]}")"/../../translations/brambix_*.ts; do
  language=${ts##*/brambix_} language=${language%.ts}
  (cd "$RUN_DIR" && LANGUAGE=$language LC_ALL=C.UTF-8 timeout 10 ./brambix --help) </dev/null >"$SHOT_DIR/out" 2>&1 || fail "LANGUAGE=$language brambix --help: status $?"
  OUT=$(cat "$SHOT_DIR/out")
  [[ $OUT == *"$RUN_DIR"* && $OUT == *"--mute"* ]] || fail "LANGUAGE=$language brambix --help is not the help: [$OUT]"
  python3 - "$SHOT_DIR/english" "$SHOT_DIR/out" "$RUN_DIR" <<'PYTHON' || fail "LANGUAGE=$language brambix --help: [$OUT]"
import sys, unicodedata
english, translated, folder = open(sys.argv[1]).read().splitlines(), open(sys.argv[2]).read().splitlines(), sys.argv[3]
faults = [f"line {n} is English: {line}" for n, line in enumerate(translated, 1)
          if line.strip() and folder not in line and line in english]
def columns(line):
    return sum(0 if unicodedata.combining(c) or unicodedata.category(c) == "Cf" else
               2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)
faults += [f"line {n} takes {columns(line)} columns: {line}" for n, line in enumerate(translated, 1)
           if columns(line) > 80 and folder not in line]
print("\n".join(faults), file=sys.stderr)
sys.exit(1 if faults else 0)
PYTHON
  log "ok: LANGUAGE=$language brambix --help"
done
# A platform Qt cannot start is named, with what Qt said of it.
nonesuch='line:brambix: Qt cannot start the platform "nonesuch" to show the game on: Could not find the Qt platform plugin "nonesuch" in ""'
expect_run "-platform nonesuch" yes     1      empty    "$nonesuch"
RUN_ENV=(QT_QPA_PLATFORM=nonesuch)
expect_run ""                 yes     1      empty    "$nonesuch"
RUN_ENV=()
# The display Qt was given is the one named.
expect_run "-display :bogus"  yes     1      empty    'line:brambix: cannot open the display ":bogus" to show the game on'
expect_run "-display :bogus"  no      1      empty    'line:brambix: cannot open the display ":bogus" to show the game on'
# A file given to Qt is looked at first: a device, a pipe or a huge file is refused at once.
mkfifo "$SHOT_DIR/sheet.fifo"
truncate -s 2M "$SHOT_DIR/huge.qss"
printf 'QPushButton { font-weight: bold; }\n' >"$SHOT_DIR/plain.qss"
not_plain() { echo "error:brambix: The file '$1' of -$2 is missing or is no plain file that can be read."; }
expect_run "-stylesheet /dev/zero" yes 2      empty    "$(not_plain /dev/zero stylesheet)"
expect_run "-stylesheet=/dev/zero" yes 2      empty    "$(not_plain /dev/zero stylesheet)"
expect_run "-stylesheet $SHOT_DIR/sheet.fifo" yes 2 empty "$(not_plain "$SHOT_DIR/sheet.fifo" stylesheet)"
expect_run "-qwindowicon $SHOT_DIR/sheet.fifo" yes 2 empty "$(not_plain "$SHOT_DIR/sheet.fifo" qwindowicon)"
expect_run "-stylesheet $SHOT_DIR/huge.qss" yes 2 empty "error:brambix: The file '$SHOT_DIR/huge.qss' of -stylesheet is larger than 1024 KB."
expect_game "-stylesheet $SHOT_DIR/plain.qss"
expect_game ""
expect_game "--mute"
# Qt's own options reach Qt.
expect_game "-style fusion"
expect_game "-reverse"
log "PASS"
