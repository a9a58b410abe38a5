# shellcheck shell=bash
# Shared steps of the end-to-end tests: an X server of the test's own, the real game in its run
# folder, clicks at the places the layouts give, window titles and screenshots.
# Sourced by the scenario scripts, which call   e2e_begin <test-name> <run-dir> <shot-dir>   first.
# Sourcing it runs the script anew under a D-Bus session bus of its own (see the end of this file).
#
# Places are in twips within a window's client area, as in the layouts (15 twips to the pixel at
# the game's own scale, GAME_SCALE_PERCENT=100). The game's one window stands at pixel 84,103 of
# the screen (GAME_PLACE) from its first screen to its last, unless a test moves it
# (move_window); no window manager runs, so nothing else moves it or puts a frame around it.
# A test may run on a screen of another size (E2E_SCREEN, "<width>x<height>"), and press keys
# once the menu shows (MENU_KEYS, as xdotool names them: "ctrl+equal ctrl+equal" for 200 %).

set -euo pipefail

readonly E2E_SKIP=77  # CTest's SKIP_RETURN_CODE: a tool is missing on this machine
read -r CLIENT_LEFT CLIENT_TOP <<<"${GAME_PLACE:-84 103}"
readonly GAME_SCALE_PERCENT=${GAME_SCALE_PERCENT:-100}
readonly TWIPS_PER_PIXEL=15
readonly LOOK_DIR=/tmp/e2e-shots  # copies of the screenshots worth a look, one folder for all tests
# ImageMagick from the system, never a stand-in found earlier on the PATH.
readonly CONVERT=/usr/bin/convert IMPORT=/usr/bin/import

# The controls the tests use: left, top, width, height in twips.
declare -rA PLACE=(
  # "The Game!"
  [cmd1P]="960 1920 1455 435"        [cmd2P]="4080 1920 1575 435"
  [cmdhelp]="2640 4320 1215 615"     [cmdexit]="5280 5160 735 255"
  # "Instructions" and "Items"
  [cmdnexthelp]="5400 4920 975 255"  [cmdleavehelp]="480 4920 975 255"
  [cmdbackto]="480 4680 975 255"     [cmdtomenu]="5280 4680 975 255"
  # "So soon?" and "Credits!" (the closing button "The End!")
  [cmdyes]="1680 3480 1335 765"      [cmdno]="3720 3600 975 555"
  [theend]="2520 5160 1575 255"
  # "Versus CP!"
  [lbluser1P]="4680 1320 735 255"    [lblvictor1P]="960 1440 975 495"
  [imgCP]="4920 2640 735 735"        [cmdagain1P]="5160 4800 975 255"
  [cmdleave1P]="600 4800 1455 255"
  # "1 on 1!"
  [lbluser2P]="5160 1320 735 255"    [lblvictor2P]="960 1320 975 495"
  [img1P]="5280 2400 735 735"        [cmdagain2P]="5160 4800 975 255"
  # the whole client area
  [window]="0 0 6885 6090"
)

# The place of board cell n (1 to 10, down the columns from the left), the same on both screens.
cell_place() {
  local n=$1
  echo "$(( 1560 + 480 * ((n + 1) / 2 - 1) )) $(( n % 2 == 1 ? 2520 : 3000 )) 240 240"
}

E2E_NAME="" RUN_DIR="" SHOT_DIR=""
XVFB_PID="" GAME_PID="" GAME_START_NS="" GAME_STATUS=""
# Background helpers a test starts (a pipe's reader, a stand-in sound server): e2e_end ends them.
E2E_HELPERS=()

# --- reporting -------------------------------------------------------------------------------

seconds_since_start() {
  if [[ -z $GAME_START_NS ]]; then echo 0; return; fi
  awk -v a="$GAME_START_NS" -v b="$(date +%s%N)" 'BEGIN { printf "%.3f", (b - a) / 1e9 }'
}

log() { printf '[%6.2fs] %s\n' "$(seconds_since_start)" "$*"; }

fail() {
  log "FAIL: $*"
  [[ -n $SHOT_DIR ]] && grab "$SHOT_DIR/failure.png" 2>/dev/null && log "screen at failure: $SHOT_DIR/failure.png"
  exit 1
}

# True when a >= b, both decimal numbers.
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# --- the test's own X server and the game -----------------------------------------------------

e2e_begin() {
  e2e_prepare "$1" "$2" "$3" Xvfb xdotool "$IMPORT" "$CONVERT"
  start_display
}

# e2e_prepare <test-name> <run-dir> <shot-dir> <tool>...: the test's folders and the ending of what
# it starts, once the tools it needs are known to be there (wayland_lib.sh starts a compositor
# in place of the X server).
e2e_prepare() {
  E2E_NAME=$1 RUN_DIR=$2 SHOT_DIR=$3
  shift 3
  local tool
  for tool in setsid pgrep "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (install-deps.sh installs it)"
      exit "$E2E_SKIP"
    fi
  done
  [[ -x $RUN_DIR/brambix ]] || { echo "FAIL: no game at $RUN_DIR/brambix"; exit 1; }
  rm -rf "$SHOT_DIR"
  mkdir -p "$SHOT_DIR" "$LOOK_DIR"
  rm -f "$LOOK_DIR/$E2E_NAME"-*.png
  trap e2e_end EXIT
  trap 'exit 1' INT TERM
}

# Ends what this test started, by process id: the game if it still runs, the test's helpers, the
# accessibility services, the compositor and the X server. Whatever fails here, the rest is ended.
e2e_end() {
  local status=$? pid attempt
  set +e
  if [[ -n $GAME_PID ]] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
  fi
  # A helper may be stopped (a pipe's reader, to stall the sound) or gone already; one that has
  # not ended a second after the TERM (it ignores it, or took it before its program started)
  # is killed.
  for pid in "${E2E_HELPERS[@]}"; do
    kill -CONT "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
  done
  for pid in "${E2E_HELPERS[@]}"; do
    for (( attempt = 0; attempt < 20; attempt++ )); do
      running "$pid" || break
      sleep 0.05
    done
    running "$pid" && kill -KILL "$pid" 2>/dev/null
  done
  # The accessibility services and the screen reader, where a11y_lib.sh started them.
  if declare -F stop_accessibility >/dev/null; then stop_accessibility; fi
  # The Wayland compositor, where wayland_lib.sh started one.
  if declare -F stop_compositor >/dev/null; then stop_compositor; fi
  if [[ -n $XVFB_PID ]]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  exit "$status"
}

# True while process <pid> runs: not ended, nor a zombie left for its parent to reap.
running() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
  [[ -n $state && $state != Z ]]
}

# The path of a socket named <name> in the test's own runtime folder, never in the build folder,
# which may stand as deep as a player likes: a socket's path holds 107 bytes at most (AF_UNIX).
# Said on standard error, as the path itself is the answer on standard output.
socket_path() {
  local path=${XDG_RUNTIME_DIR:-}/$1
  if [[ ! -d ${XDG_RUNTIME_DIR:-} ]]; then
    log "FAIL: no runtime folder of the test's own for the socket $1" >&2
    return 1
  fi
  if (( $(printf %s "$path" | LC_ALL=C wc -c) > 107 )); then
    log "FAIL: the socket's path $path is longer than a socket's path can be" >&2
    return 1
  fi
  echo "$path"
}

# The server picks a free display number itself and writes it to fd 3, so tests run in parallel.
# As a desktop's server, it keeps what clients leave on its root window (no reset when the last
# client leaves).
start_display() {
  local number_file=$SHOT_DIR/display-number attempt
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -dpi 96 -nolisten tcp -noreset 3>"$number_file" \
    </dev/null >"$SHOT_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for (( attempt = 0; attempt < 100; attempt++ )); do
    [[ -s $number_file ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$SHOT_DIR/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
    sleep 0.05
  done
  [[ -s $number_file ]] || { echo "FAIL: Xvfb gave no display number"; exit 1; }
  DISPLAY=":$(tr -d '\n' <"$number_file")"
  export DISPLAY
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
  echo "display $DISPLAY"
}

# start_game [option...]: the real program in its run folder, beside its pictures and sounds,
# with no standard input, in a session of its own so that anything it leaves running can be
# found afterwards. Silent, on SDL's dummy driver, unless GAME_AUDIO_DRIVER names another: "disk"
# writes what it plays to the file SDL_DISKAUDIOFILE. GAME_ENV holds changes to its environment,
# as env takes them ("-u <variable>"..., then "<variable>=<value>"...).
GAME_ENV=()
start_game() {
  GAME_START_NS=$(date +%s%N) GAME_WINDOW=""
  read -r CLIENT_LEFT CLIENT_TOP <<<"${GAME_PLACE:-84 103}"
  (cd "$RUN_DIR" && exec env "${GAME_ENV[@]}" SDL_AUDIODRIVER="${GAME_AUDIO_DRIVER:-dummy}" setsid ./brambix "$@") \
    </dev/null >"$SHOT_DIR/game.log" 2>&1 &
  GAME_PID=$!
  log "game started, pid $GAME_PID"
}

# full_leak_stacks: built with the sanitizers, a full unwinding of every allocation of the game
# (added to GAME_ENV), so that a leak made inside a library built without frame pointers (Qt's
# own, libwayland-client, Mesa) is traced up to the Qt frames that lsan.supp names: the quick
# unwinding stops in such a library, and its short stack matches no line. Slow, so only for the
# tests whose game leaves such leaks. And no list of the suppressions used, which would read as
# something the game printed.
full_leak_stacks() {
  if [[ -n ${ASAN_OPTIONS:-} ]]; then
    GAME_ENV+=("ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0:malloc_context_size=20"
               "LSAN_OPTIONS=${LSAN_OPTIONS:-}:print_suppressions=0")
  fi
}

# From start to the main menu, past the two splash windows of two seconds each.
reach_menu() {
  start_game
  wait_for_window "The Game!" 10
  if [[ -n ${MENU_KEYS:-} ]]; then
    log "keys: $MENU_KEYS"
    # shellcheck disable=SC2086  # one key a word
    xdotool key --delay 100 $MENU_KEYS
  fi
}

# Waits for the game to end by itself, sets GAME_STATUS; fails if it still runs after the timeout.
wait_for_exit() {
  local timeout=${1:-5} attempt
  for (( attempt = 0; attempt < timeout * 20; attempt++ )); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game is still running ${timeout}s later"
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  log "game ended with status $GAME_STATUS"
}

# After the game has ended: status 0, no process of its session and no window of it left.
expect_clean_exit() {
  [[ $GAME_STATUS == 0 ]] || fail "exit status $GAME_STATUS, expected 0"
  local left
  left=$(pgrep -s "$GAME_PID" || true)
  [[ -z $left ]] || fail "processes left behind: $left"
  left=$(visible_titles)
  [[ -z $left ]] || fail "windows left on the screen: $left"
  GAME_PID=""
}

# --- windows and clicks ------------------------------------------------------------------------

# Windows a window manager keeps mapped for itself (xfwm4's, off the screen), which a test that
# starts one leaves out of what it sees: their ids, one a line.
WINDOW_MANAGER_WINDOWS=""

# The ids of all visible windows but the window manager's, one a line.
visible_window_ids() {
  xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vxF -e "$WINDOW_MANAGER_WINDOWS" || true
}

# The titles of all visible windows, one a line.
visible_titles() {
  local id
  for id in $(visible_window_ids); do
    xdotool getwindowname "$id" 2>/dev/null || true
  done
}

# The id of the visible window with exactly this title, or nothing.
visible_window_id() {
  local id
  for id in $(visible_window_ids); do
    if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]]; then echo "$id"; return; fi
  done
}

# The game's one window, as first seen: every screen after it must be shown in the same window.
GAME_WINDOW=""

# The top-left corner of a window's client area on the screen: "<x>,<y>".
window_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }'
}

# The window showing this title is the game's one window, where it was left.
expect_the_one_window() {
  local id place
  id=$(visible_window_id "$1")
  if [[ -z $GAME_WINDOW ]]; then
    GAME_WINDOW=$id
  elif [[ $id != "$GAME_WINDOW" ]]; then
    fail "\"$1\" is shown in window $id, not in the game's window $GAME_WINDOW"
  fi
  place=$(window_place "$id")
  [[ $place == "$CLIENT_LEFT,$CLIENT_TOP" ]] || fail "\"$1\" stands at $place, not at $CLIENT_LEFT,$CLIENT_TOP"
}

# Moves the game's window as a player would drag it: its client area to <x> <y> on the screen.
move_window() {
  xdotool windowmove --sync "$GAME_WINDOW" "$1" "$2"
  CLIENT_LEFT=$1 CLIENT_TOP=$2
  log "window moved to $1,$2"
}

# Waits until the game shows exactly one window, the game's one window where it was left, and it
# has this title; fails after the timeout.
wait_for_window() {
  local title=$1 timeout=${2:-5} titles
  local deadline=$(( $(date +%s%N) + timeout * 1000000000 ))
  while true; do
    titles=$(visible_titles)
    [[ $titles == "$title" ]] && { expect_the_one_window "$title"; log "window \"$title\""; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for \"$title\""
    (( $(date +%s%N) < deadline )) || fail "no window \"$title\" after ${timeout}s; visible: [${titles//$'\n'/, }]"
    sleep 0.05
  done
}

# Pixels of a length in twips at the game's scale, and the screen pixel of a place in twips
# within the client area.
pixels() { echo $(( $1 * GAME_SCALE_PERCENT / (100 * TWIPS_PER_PIXEL) )); }
screen_x() { echo $(( CLIENT_LEFT + $(pixels "$1") )); }
screen_y() { echo $(( CLIENT_TOP + $(pixels "$1") )); }

# A left click at the centre of a place: click_at <left> <top> <width> <height>.
click_at() {
  xdotool mousemove --sync "$(screen_x $(( $1 + $3 / 2 )))" "$(screen_y $(( $2 + $4 / 2 )))" click 1
  # Away again, so that no hover look stays in a later screenshot.
  xdotool mousemove --sync 1000 740
}

# A click on a control of the PLACE table.
click() {
  log "click $1"
  # shellcheck disable=SC2086  # a place is four numbers
  click_at ${PLACE[$1]}
}

click_cell() {
  # shellcheck disable=SC2046  # a place is four numbers
  click_at $(cell_place "$1")
}

# --- screenshots -------------------------------------------------------------------------------

grab() { "$IMPORT" -window root "$1"; }

# A place ("<left> <top> <width> <height>" in twips) as ImageMagick crop geometry.
crop_geometry() {
  local left top width height
  read -r left top width height <<<"$1"
  echo "$(pixels "$width")x$(pixels "$height")+$(screen_x "$left")+$(screen_y "$top")"
}

# Fingerprints of the pixels of several places on one screenshot, one a line, in one pass:
# region_signatures <file> "<left> <top> <width> <height>"...
region_signatures() {
  local file=$1 place crops=()
  shift
  for place in "$@"; do
    crops+=( '(' +clone -crop "$(crop_geometry "$place")" +repage -format '%#\n' -write info: +delete ')' )
  done
  "$CONVERT" "$file" "${crops[@]}" null:
}

# region_signature <file> <control name>
region_signature() { region_signatures "$1" "${PLACE[$2]}"; }

# True when a control's rectangle is plain white on a screenshot: nothing drawn there.
region_is_blank() {
  [[ $("$CONVERT" "$1" -crop "$(crop_geometry "${PLACE[$2]}")" +repage -format '%[fx:minima]' info:) == 1 ]]
}

# A screenshot once the window is drawn: its top-left client pixel is white and two grabs in a
# row show the same window.
settled_grab() {
  local file=$1 previous="" current attempt
  for (( attempt = 0; attempt < 40; attempt++ )); do
    grab "$file"
    current=$("$CONVERT" "$file" -format "%[fx:p{$(( CLIENT_LEFT + 1 )),$(( CLIENT_TOP + 1 ))}.r] " -write info: \
      -crop "$(crop_geometry "${PLACE[window]}")" +repage -format '%#' info:)
    [[ $current == "1 "* && $current == "$previous" ]] && return 0
    previous=$current
    sleep 0.05
  done
  return 1
}

# shot <name> [share]: a settled screenshot into the test's folder, numbered in order, and a copy
# in LOOK_DIR unless share is 0. Leaves the file's path in SHOT_FILE.
SHOT_COUNT=0 SHOT_FILE=""
shot() {
  local name=$1 share=${2:-1}
  SHOT_COUNT=$(( SHOT_COUNT + 1 ))
  SHOT_FILE=$(printf '%s/%02d-%s.png' "$SHOT_DIR" "$SHOT_COUNT" "$name")
  settled_grab "$SHOT_FILE" || fail "the screen did not settle for the screenshot \"$name\""
  if [[ $share == 1 ]]; then cp "$SHOT_FILE" "$LOOK_DIR/$E2E_NAME-$(basename "$SHOT_FILE")"; fi
}

# poll_until <timeout-seconds> <check...>: runs the check on fresh screenshots, left in POLL_FILE,
# until it holds; false after the timeout.
POLL_FILE=""
poll_until() {
  local timeout=$1
  shift
  local deadline=$(( $(date +%s%N) + $(awk -v t="$timeout" 'BEGIN { printf "%d", t * 1e9 }') ))
  POLL_FILE=$SHOT_DIR/poll.png
  while true; do
    grab "$POLL_FILE"
    "$@" && return 0
    (( $(date +%s%N) < deadline )) || return 1
    sleep 0.03
  done
}

# --- the board ---------------------------------------------------------------------------------

# A closed box looks the same in every cell, so cell 1 of a fresh board is the reference for
# "closed"; an open box, or anything else, looks different.
CLOSED_BOX=""
note_closed_box() { CLOSED_BOX=$(region_signatures "$1" "$(cell_place 1)"); }

# The cells showing a closed box on a screenshot, in order, separated by blanks.
closed_cells() {
  local n=0 signature cells=() places=()
  for n in $(seq 10); do places+=("$(cell_place "$n")"); done
  n=0
  while read -r signature; do
    n=$(( n + 1 ))
    if [[ $signature == "$CLOSED_BOX" ]]; then cells+=("$n"); fi
  done < <(region_signatures "$1" "${places[@]}")
  echo "${cells[*]}"
}

count_closed() {
  local cells
  read -r -a cells <<<"$(closed_cells "$1")"
  echo "${#cells[@]}"
}

# --- a D-Bus session of the test's own ---------------------------------------------------------

# Every test runs the whole script again under dbus-run-session, in a process session of its own,
# with a runtime folder of its own: the game and any bus service it starts (the accessibility
# bus, say) then find that session bus, never one of the desktop around the test, and never
# autolaunch one of their own. Once dbus-run-session has ended its bus, nothing of that process
# session may still run.
E2E_SESSION_PID="" E2E_RUNTIME_DIR=""

# The processes of the test's process session still running, zombies aside: "<pid> <command>" a line.
# ps fails when it finds none at all, which is no fault here (and would end the test under errexit).
session_leftovers() {
  { ps -o pid=,stat=,args= -s "$E2E_SESSION_PID" 2>/dev/null || true; } | awk '$2 !~ /^Z/ { $2 = ""; print }'
}

# Whatever of the session is left when the test ends is ended by its process id.
end_own_session() {
  local status=$? pid
  set +e  # the rest must run whatever fails
  if [[ -n $E2E_SESSION_PID ]]; then
    for pid in $(session_leftovers | awk '{ print $1 }'); do kill "$pid" 2>/dev/null; done
  fi
  [[ -n $E2E_RUNTIME_DIR ]] && rm -rf "$E2E_RUNTIME_DIR"
  exit "$status"
}

run_in_own_session() {
  local script=$1 status=0 attempt left
  shift
  if ! command -v dbus-run-session >/dev/null; then
    echo "skipped: dbus-run-session is not installed (install-deps.sh --test installs it)"
    exit "$E2E_SKIP"
  fi
  trap end_own_session EXIT
  trap 'exit 1' INT TERM
  E2E_RUNTIME_DIR=$(mktemp -d /tmp/brambix-e2e.XXXXXX)
  setsid env -u DBUS_SESSION_BUS_ADDRESS E2E_OWN_SESSION=1 XDG_RUNTIME_DIR="$E2E_RUNTIME_DIR" \
    dbus-run-session -- bash "$script" "$@" </dev/null &
  E2E_SESSION_PID=$!
  wait "$E2E_SESSION_PID" || status=$?
  for (( attempt = 0; attempt < 40; attempt++ )); do
    [[ -z $(session_leftovers) ]] && break
    sleep 0.05
  done
  left=$(session_leftovers)
  if [[ -n $left ]]; then
    echo "FAIL: left running after the test's D-Bus session: ${left//$'\n'/; }"
    exit 1
  fi
  E2E_SESSION_PID=""
  exit "$status"
}

if [[ -z ${E2E_OWN_SESSION:-} ]]; then
  run_in_own_session "${BASH_SOURCE[1]}" "$@"
fi
