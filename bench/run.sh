#!/usr/bin/env bash
# Builds the game and its benchmarks (the default preset with BRAMBIX_BENCHMARKS on), runs every
# benchmark on a private X server and prints one markdown table of figures. The table, with the
# machine and the date, is also written to bench/RESULTS.md; whatever stands there below the line
# "<!-- kept -->" is kept.
#
#   bench/run.sh
#   BRAMBIX_BASELINE_GAME=<older build>/run/brambix bench/run.sh
#
# With BRAMBIX_BASELINE_GAME, the screen-change figures are taken for that older build of the
# game too, in the same run, for a before and after.
#
# Takes about four minutes: most of it is real pauses, whole sessions of the game and program starts.

set -euo pipefail

readonly ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly BUILD=$ROOT/build/default
readonly RUN_DIR=$BUILD/run
readonly BIN=$BUILD/bench
# Closes a window as a window manager's close control does; built for the end-to-end tests.
readonly SEND_CLOSE_REQUEST=$BUILD/tests/e2e/send_close_request
readonly RESULTS=$ROOT/bench/RESULTS.md

# How many times each figure is measured.
readonly STARTS=120 STARTS_WARM_UP=5  # process starts of each program (medians move a lot with fewer)
readonly CLICKS=2000                   # box clicks on each screen
readonly SHORT_PAUSES=10 LONG_PAUSES=5 # 1-s and 2-s pauses
readonly PLAYS=300                     # sounds started
readonly DEALS=100000
readonly SCREEN_CHANGES=200           # menu to help and back, each way
readonly ZOOM_STEPS=200               # zoom steps on each of two pages
readonly BASELINE_GAME=${BRAMBIX_BASELINE_GAME:-}
readonly IDLE_SECONDS=10               # at the menu, for wake-ups
readonly SESSIONS=3 BARE_SESSIONS=5    # whole sessions for peak memory

# Every game window's client area stands at 84,103 on the screen: no window manager runs.
readonly CLIENT_LEFT=84 CLIENT_TOP=103 TWIPS_PER_PIXEL=15
readonly PICTURES=(block.bmp nblock.bmp null.bmp Star.bmp POW.bmp skull.bmp Eye.bmp Smile.bmp Goomba.bmp)

WORK="" XVFB_PID=""

cleanup() {
  if [[ -n $XVFB_PID ]]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  if [[ -n $WORK ]]; then rm -rf "$WORK"; fi
}
trap cleanup EXIT

note() { printf '%s\n' "$*" >&2; }

build() {
  note "building (default preset)..."
  cd "$ROOT"
  if ! { cmake --preset default -DBRAMBIX_BENCHMARKS=ON && cmake --build --preset default; } >"$WORK/build.log" 2>&1; then
    tail -40 "$WORK/build.log" >&2
    note "the build failed"
    exit 1
  fi
}

# An X server of our own, on a display number it picks itself.
start_display() {
  local number=$WORK/display
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$number" </dev/null >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local tries
  for tries in $(seq 200); do
    [[ -s $number ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; note "Xvfb did not start"; exit 1; }
    sleep 0.05
  done
  [[ -s $number ]] || { note "Xvfb gave no display number"; exit 1; }
  export DISPLAY=":$(tr -d '\n' <"$number")"
}

# Runs one benchmark; its table rows go to the rows file, everything else to its log.
bench() {
  local name=$1; shift
  note "running $name..."
  local status=0
  "$@" >"$WORK/$name.out" 2>"$WORK/$name.log" || status=$?
  grep '^ROW|' "$WORK/$name.out" >>"$WORK/rows" || true
  if (( status != 0 )) && ! grep -q '^ROW|' "$WORK/$name.out"; then
    row "$name" "did not run (status $status)" "$(tail -1 "$WORK/$name.log" | tr '|' '/')" "—" "**FAIL**"
  fi
}

row() { local IFS='|'; printf 'ROW|%s\n' "$*" >>"$WORK/rows"; }

assets_present() {
  local file
  for file in "${PICTURES[@]}"; do [[ -f $RUN_DIR/$file ]] || return 1; done
}

# ---- peak memory of whole sessions, driven by mouse clicks --------------------------------------

px_x() { echo $(( CLIENT_LEFT + $1 / TWIPS_PER_PIXEL )); }
px_y() { echo $(( CLIENT_TOP + $1 / TWIPS_PER_PIXEL )); }

# A click 10 px into the control whose top-left corner stands at these twips.
click_at() { xdotool mousemove --sync "$(( $(px_x "$1") + 10 ))" "$(( $(px_y "$2") + 10 ))" click 1; }

# A click 8 px into the box standing on cell n (odd cells in the upper row).
click_cell() {
  local n=$1
  local left=$(( 1560 + 480 * ((n + 1) / 2 - 1) )) top=$(( n % 2 == 1 ? 2520 : 3000 ))
  xdotool mousemove --sync "$(( $(px_x $left) + 8 ))" "$(( $(px_y $top) + 8 ))" click 1
}

# Waits until a window with exactly this title is visible.
wait_window() {
  local pattern
  pattern="^$(printf '%s' "$1" | sed 's/[].?*+^$(){}|\\[]/\\&/g')\$"
  timeout "${2:-15}" xdotool search --sync --onlyvisible --name "$pattern" >/dev/null ||
    { note "no window \"$1\""; return 1; }
}

# Ends the program bench_peak_rss started (it then ends by itself, with no figure).
stop_measured() {
  local child
  child=$(pgrep -P "$1" || true)
  if [[ -n $child ]]; then kill "$child"; fi
  wait "$1" 2>/dev/null || true
}

# The peak memory (kB) of the program measured by bench_peak_rss, once it has ended by itself
# with status 0.
peak_of() {
  local pid=$1 out=$2 tries
  for tries in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then stop_measured "$pid"; return 1; fi
  wait "$pid" || return 1
  local kb
  kb=$(sed -n 's/^peak_rss_kb=\([0-9]*\) status=0$/\1/p' "$out")
  [[ -n $kb ]] && echo "$kb"
}

# A whole game on each screen and the way out through "The End!", by mouse.
play_session() {
  local n
  wait_window "The Game!" 20 || return 1
  click_at 960 1920                        # 1 Player
  wait_window "Versus CP!" || return 1
  for n in $(seq 10); do click_cell "$n"; sleep 1.2; done
  click_at 600 4800                        # Return to Menu
  wait_window "The Game!" || return 1
  click_at 4080 1920                       # 2 Player
  wait_window "1 on 1!" || return 1
  for n in $(seq 10); do click_cell "$n"; sleep 0.1; done
  click_at 600 4920                        # Return to Menu
  wait_window "The Game!" || return 1
  click_at 5280 5160                       # Exit
  wait_window "So soon?" || return 1
  click_at 1680 3480                       # Yes
  sleep 2.5
  wait_window "Credits!" || return 1
  click_at 2520 5160                       # The End!
}

game_session() {
  local out=$WORK/session.$1
  "$BIN/bench_peak_rss" "$RUN_DIR" ./brambix >"$out" 2>"$out.log" &
  local pid=$!
  play_session || { stop_measured "$pid"; return 1; }
  peak_of "$pid" "$out"
}

# The bare Qt window: started, shown, closed.
bare_session() {
  local out=$WORK/bare.$1
  "$BIN/bench_peak_rss" "$RUN_DIR" "$BIN/bench_bare_window" >"$out" 2>"$out.log" &
  local pid=$!
  { wait_window "Inc." && sleep 0.3 && "$SEND_CLOSE_REQUEST" "$(xdotool search --onlyvisible --name '^Inc\.$' | head -n 1)"; } || { stop_measured "$pid"; return 1; }
  peak_of "$pid" "$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure_memory() {
  note "running whole sessions for peak memory..."
  local games=() bares=() i kb
  for i in $(seq "$SESSIONS"); do
    kb=$(game_session "$i") || { row "Peak memory of a whole session" "session $i failed" "see the game's log" "—" "**FAIL**"; return; }
    games+=("$kb")
  done
  for i in $(seq "$BARE_SESSIONS"); do
    kb=$(bare_session "$i") || { row "Peak memory of a whole session" "the bare window failed" "—" "—" "**FAIL**"; return; }
    bares+=("$kb")
  done
  local game bare
  game=$(printf '%s\n' "${games[@]}" | median)
  bare=$(printf '%s\n' "${bares[@]}" | median)
  awk -v g="$game" -v b="$bare" -v gs="$(IFS=/; echo "${games[*]}")" -v bs="$(IFS=/; echo "${bares[*]}")" 'BEGIN {
    ratio = g / b
    printf "ROW|Peak memory (max RSS): whole session of the game / bare Qt window|game %.1f MB / bare %.1f MB = %.3fx|game %s kB, bare %s kB (each run)|at most 1.5x|%s\n",
      g / 1024, b / 1024, ratio, gs, bs, ratio <= 1.5 ? "pass" : "**FAIL**"
  }' >>"$WORK/rows"
}

# ---- wake-ups at the menu, nothing playing ------------------------------------------------------

# Context switches so far of every thread of the process, voluntary and not.
context_switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { total += $2 } END { print total + 0 }'
}

# Whether SDL's mixing thread, which wakes for every chunk of an open sound device, is running.
sound_device_open() { grep -qs '^SDLAudio' /proc/"$1"/task/*/comm; }

# Context switches per second of the whole game over `seconds`.
switches_per_second() {
  local pid=$1 seconds=$2 before after
  before=$(context_switches "$pid")
  sleep "$seconds"
  after=$(context_switches "$pid")
  awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "%.1f", (b - a) / s }'
}

measure_idle_wakeups() {
  note "running the game at its menu for idle wake-ups..."
  (cd "$RUN_DIR" && exec ./brambix) </dev/null >"$WORK/idle.log" 2>&1 &
  local pid=$!
  if ! wait_window "The Game!" 20; then
    kill "$pid" 2>/dev/null || true
    row "Idle wake-ups at the menu" "not measured" "the menu did not come up" "at most about 1 per second" "**FAIL**"
    return
  fi
  # The splash windows' sound has ended; the device stays open a few seconds for the next one.
  local open_rate="" tries
  sound_device_open "$pid" && open_rate=$(switches_per_second "$pid" 1)
  for tries in $(seq 200); do sound_device_open "$pid" || break; sleep 0.05; done
  local idle
  idle=$(switches_per_second "$pid" "$IDLE_SECONDS")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v i="$idle" -v o="${open_rate:-—}" -v s="$IDLE_SECONDS" 'BEGIN {
    printf "ROW|Idle wake-ups at the menu, nothing playing: context switches per second, all threads|%.1f /s|over %d s; %s /s in the seconds after a sound, while the device stays open|at most about 1 per second|%s\n",
      i, s, o, i <= 1.5 ? "pass" : "**FAIL**"
  }' >>"$WORK/rows"
}

# ---- the table -----------------------------------------------------------------------------------

table() {
  echo "| figure | median | p99 or spread | target | pass/fail |"
  echo "|---|---|---|---|---|"
  awk -F'|' '{ line = "|"; for (i = 2; i <= NF; i++) line = line " " $i " |"; print line }' "$WORK/rows"
}

machine() {
  local cpu qt sdl
  cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
  qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)
  sdl=$(sdl2-config --version 2>/dev/null || echo unknown)
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- Machine: $(nproc) processors, ${cpu:-unknown CPU}; $(uname -sr)"
  echo "- Qt $qt, SDL $sdl; build: default preset (RelWithDebInfo)"
}

write_results() {
  local kept=""
  [[ -f $RESULTS ]] && kept=$(sed -n '/^<!-- kept -->$/,$p' "$RESULTS")
  {
    echo "# Benchmark results"
    echo
    echo "Written by \`bench/run.sh\`; medians from one run of it."
    echo
    machine
    echo
    table
    echo
    echo "How the figures are taken:"
    echo
    echo "- Start-up: the steady clock from just before the fork; *mapped* is the X server's MapNotify for the"
    echo "  window \"Inc.\", *drawn* the moment a point inside its client area first changes from the root's"
    echo "  colour. The game, \`bench_bare_window\` and \`bench_label_window\` (the bare window with the"
    echo "  splash window's one label) and the game in German (LANGUAGE=de, its translation loaded; its"
    echo "  first window is known by its process, as its title is translated) are started in turn on the"
    echo "  same private Xvfb, $STARTS times each after $STARTS_WARM_UP warm-up starts."
    echo "- Start-up under Wayland: the game and \`bench_bare_window\` started in turn, $STARTS times each"
    echo "  after $STARTS_WARM_UP warm-up starts, under the headless mutter of the Wayland end-to-end tests"
    echo "  (\`bench/under_wayland.sh\`), each writing its protocol log (WAYLAND_DEBUG=client) into a pipe;"
    echo "  the steady clock from just before the fork to the arrival of the line of the first buffer's"
    echo "  commit (the compositor shows it at its next repaint) and of the compositor's frame callback for"
    echo "  it, which a program reads late while it is busy. Qt sets up EGL before the first window (Mesa's"
    echo "  software renderer here): the last row starts both without it"
    echo "  (\`QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none\`), drawing into shared memory as always."
    echo "- Screen change: a real click (XTest) on the menu's \"Help\", then on \"Instructions\"' \"Return to"
    echo "  Menu\", $SCREEN_CHANGES times each under the same Xvfb, the pointer moved off the window after each;"
    echo "  *drawn* is when the client area, read back whole about every half millisecond, first equals"
    echo "  the new screen as it looked once settled.${BASELINE_GAME:+ The baseline is an older build of the game, \`$BASELINE_GAME\`, started in turn with this one.}"
    echo "- Box clicks: press and release sent to the box on Qt's offscreen platform, the computer's pause"
    echo "  returning at once, sounds silent, pictures read from \`build/default/run\`; the repaint is a"
    echo "  synchronous \`QWidget::repaint\` of the whole window right after the click."
    echo "- Zoom step: the window's step up or down (100 % to 300 % and back) on Qt's offscreen platform on a"
    echo "  screen of 3840 x 2160, to the end of a synchronous repaint of the window at the new scale."
    echo "- Pauses: the game's waits (\`WaitStack\` on \`QtTimers\`: Qt's precise timers and the steady"
    echo "  clock) under Xvfb, \`CLOCK_PROCESS_CPUTIME_ID\` (all threads) over the wall time of each pause;"
    echo "  its length on the steady clock, from its start to its end run by the event loop, each pause"
    echo "  begun at another fraction of a second."
    echo "- Sound: SDL's disk driver; the device buffer is the format SDL granted when the player opened"
    echo "  its device. The observed row polls \`SDL_GetQueuedAudioSize\` until the device takes the first chunk."
    echo "- Idle wake-ups: the game at its menu under Xvfb, SDL's dummy driver, once the splash sound has"
    echo "  ended and the device has closed; \`voluntary_ctxt_switches\` + \`nonvoluntary_ctxt_switches\` of"
    echo "  every thread in \`/proc/PID/task/*/status\`, over $IDLE_SECONDS s."
    echo "- Memory: \`ru_maxrss\` of the process (wait4), the game driven through a whole session by"
    echo "  xdotool, the bare window started, shown and closed."
    if [[ -n $kept ]]; then
      echo
      echo "$kept"
    fi
  } >"$RESULTS"
}

main() {
  WORK=$(mktemp -d /tmp/brambix-bench.XXXXXX)
  : >"$WORK/rows"
  build
  mkdir -m 700 "$WORK/xdg"
  export XDG_RUNTIME_DIR=$WORK/xdg SDL_AUDIODRIVER=dummy
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  start_display

  bench startup "$BIN/bench_startup" "$STARTS" "$STARTS_WARM_UP" "$RUN_DIR/brambix" "$BIN/bench_bare_window" \
    "$BIN/bench_label_window" de
  bench wayland_startup "$ROOT/bench/under_wayland.sh" "$BIN/bench_wayland_startup" "$STARTS" "$STARTS_WARM_UP" \
    "$RUN_DIR/brambix" "$BIN/bench_bare_window"
  if assets_present; then
    bench clicks "$BIN/bench_clicks" "$RUN_DIR" "$CLICKS"
  else
    row "Box clicks" "not measured" "pictures missing from build/default/run" "p99 under 2 ms" "**FAIL**"
  fi
  bench zoom "$BIN/bench_zoom" "$RUN_DIR" "$ZOOM_STEPS"
  local games=("this build=$RUN_DIR/brambix")
  [[ -n $BASELINE_GAME ]] && games+=("baseline=$BASELINE_GAME")
  bench screen_change "$BIN/bench_screen_change" "$SCREEN_CHANGES" "${games[@]}"
  bench pause_cpu "$BIN/bench_pause_cpu" "$RUN_DIR" "$SHORT_PAUSES" "$LONG_PAUSES"
  bench sound env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/sdlaudio.raw" "$BIN/bench_sound" "$RUN_DIR" "$PLAYS"
  if assets_present; then
    measure_memory
  else
    row "Peak memory of a whole session" "not measured" "pictures missing from build/default/run" "at most 1.5x" "**FAIL**"
  fi
  bench deals "$BIN/bench_deals" "$DEALS"
  measure_idle_wakeups

  table
  write_results
  note "written to ${RESULTS#"$ROOT"/}"
}

main "$@"
