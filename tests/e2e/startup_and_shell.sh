#!/usr/bin/env bash
# Start-up and every window around the game: the two splash windows in order and on time, the
# help pages, the leave confirmation both ways, the goodbye window for its two seconds, and
# "The End!" ending the program cleanly. All of them are screens of one window, which carries the
# menu entry's class and icon, and which stays where the player moved it.
# Usage: startup_and_shell.sh <test-name> <run-dir> <shot-dir>

# shellcheck source=e2e_lib.sh source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_begin "$@"

start_game
wait_for_window "Inc." 5
shot splash-inc
[[ $(xprop -id "$GAME_WINDOW" WM_CLASS) == *'"net.brambix.Game"' ]] ||
  fail "the window's class is not the menu entry's name: $(xprop -id "$GAME_WINDOW" WM_CLASS)"
# Qt may write the icon just after the window maps: it has until the splash's two seconds are out.
# It carries every size the program does (ICON_SIZES), so that no title bar blurs a larger one.
icons_seen=false
for (( attempt = 0; attempt < 30; attempt++ )); do
  icons=$(xprop -id "$GAME_WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
  icons_seen=true
  for size in ${ICON_SIZES:-64}; do
    grep -qx "Icon ($size x $size)" <<<"$icons" || icons_seen=false
  done
  $icons_seen && break
  sleep 0.05
done
$icons_seen || fail "the window does not show its icon in every size (${ICON_SIZES:-64}): ${icons//$'\n'/, }"
wait_for_window "Welcome to..." 5
welcome_at=$(seconds_since_start)
shot splash-welcome
wait_for_window "The Game!" 5
menu_at=$(seconds_since_start)
shot menu
at_least "$welcome_at" 2 || fail "\"Welcome to...\" came ${welcome_at}s after start, before the first 2 s were over"
at_least "$menu_at" 4 || fail "the menu came ${menu_at}s after start, before two pauses of 2 s were over"
# Moved by the player, the window stays there for every screen after (wait_for_window checks);
# on a small screen (E2E_SCREEN) to a place of its own (MOVE_TO, "<x> <y>").
# shellcheck disable=SC2086  # two numbers
move_window ${MOVE_TO:-300 200}

click cmdhelp
wait_for_window "Instructions"
shot instructions
click cmdnexthelp
wait_for_window "Items"
shot items
click cmdbackto
wait_for_window "Instructions"
click cmdleavehelp
wait_for_window "The Game!"

click cmdexit
wait_for_window "So soon?"
shot so-soon
click cmdno
wait_for_window "The Game!"
click cmdexit
wait_for_window "So soon?"
yes_at=$(seconds_since_start)
click cmdyes
wait_for_window "Goodbye!"
shot goodbye
wait_for_window "Credits!" 5
credits_at=$(seconds_since_start)
shot credits
# The goodbye window came after the click, so the time from the click is at least its pause.
goodbye_for=$(awk -v a="$yes_at" -v b="$credits_at" 'BEGIN { printf "%.3f", b - a }')
log "\"Credits!\" came ${goodbye_for}s after \"Yes\""
at_least "$goodbye_for" 2 || fail "the goodbye window stood for less than 2 s"
at_least 4 "$goodbye_for" || fail "the goodbye window stood for ${goodbye_for}s, far more than 2 s"

click theend
wait_for_exit 5
expect_clean_exit
log "PASS"
