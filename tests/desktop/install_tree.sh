#!/bin/sh
# Installs the game into a fresh prefix as the README tells a user (`cmake --install --strip`), and
# checks the tree: the launcher and the program, stripped as in the package, every picture and
# sound, the menu entry, its icons at each size
# and the scalable one, the software-centre description under the same id, and the launcher
# starting the game in its pictures' folder when run from elsewhere, through a link.
# Usage: install_tree.sh <build-dir> <work-dir>
# The test gives the rest in its environment: CMAKE, APP_ID, ICON_SIZES, ICON_PICTURE,
# ASSETS_SOURCE, and the installed places relative to the prefix: BIN_DIR, PROGRAM, ASSETS_DIR,
# DATA_DIR.
set -eu

# ImageMagick from the system, never a stand-in found on the PATH.
IDENTIFY=/usr/bin/identify COMPARE=/usr/bin/compare

fail() { echo "FAIL: $*"; exit 1; }

# Under the X server of xvfb-run: starts the game through <link> from /, waits for its first
# window, and checks which program runs and in which folder.
launch_in_display() {
  link=$1 expected_program=$2 expected_folder=$3 log=$4
  cd /
  SDL_AUDIODRIVER=dummy "$link" >"$log" 2>&1 &
  pid=$!  # the launcher's own process, which becomes the game's by exec
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  tenths=0
  until xdotool search --name '^Inc\.$' >/dev/null 2>&1; do
    case $(ps -o stat= -p "$pid") in
      "" | Z*) cat "$log"; fail "the game ended before its first window, started by $link" ;;
    esac
    [ "$tenths" -lt 200 ] || { cat "$log"; fail "no window \"Inc.\" within 20 s of starting $link"; }
    sleep 0.1
    tenths=$((tenths + 1))
  done
  program=$(readlink "/proc/$pid/exe")
  folder=$(readlink "/proc/$pid/cwd")
  [ "$program" = "$expected_program" ] || fail "the launcher runs $program, not $expected_program"
  [ "$folder" = "$expected_folder" ] || fail "the game runs in $folder, not in its pictures' folder $expected_folder"
  echo "the game runs as $program in $folder"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

if [ "${1:-}" = --in-display ]; then
  shift
  launch_in_display "$@"
  exit 0
fi

for tool in dbus-run-session xvfb-run xdotool ps readelf "$IDENTIFY"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (install-deps.sh installs it)"; exit 77; }
done

build=$1 work=$2
prefix="$work/installed tree"  # the space catches an unquoted path in the launcher
rm -rf "$work"
mkdir -p "$work"
"$CMAKE" --install "$build" --prefix "$prefix" --strip >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "cmake --install --strip into $prefix failed"; }

# The launcher, and the program it starts.
launcher=$prefix/$BIN_DIR/brambix
[ -f "$launcher" ] && [ -x "$launcher" ] || fail "no executable launcher at $launcher"
[ "$(head -n 1 "$launcher")" = "#!/bin/sh" ] || fail "the launcher is not a POSIX sh script"
[ -x "$prefix/$PROGRAM" ] || fail "no executable program at $prefix/$PROGRAM"
# Its sound module beside it: without it the game would be silent.
module=$(dirname "$prefix/$PROGRAM")/brambix-sound.so
[ -f "$module" ] || fail "no sound module beside $prefix/$PROGRAM"
# Both stripped as the package strips them: no symbol table, no debugging data, no compilers' notes.
for binary in "$prefix/$PROGRAM" "$module"; do
  left=$(readelf -S -W "$binary" | grep -oE ' \.(symtab|debug_[a-z_]+|comment) ' | tr -d ' ' | tr '\n' ' ')
  [ -z "$left" ] || fail "$binary is not stripped: it holds $left"
done
echo "stripped: the program ($(stat -c %s "$prefix/$PROGRAM") bytes) and its sound module"

# Every picture and sound, byte for byte.
count=0
for asset in "$ASSETS_SOURCE"/*.bmp "$ASSETS_SOURCE"/*.wav; do
  name=$(basename "$asset")
  cmp -s "$asset" "$prefix/$ASSETS_DIR/$name" || fail "$name is missing or differs in $prefix/$ASSETS_DIR"
  count=$((count + 1))
done
echo "$count pictures and sounds in $ASSETS_DIR"

# The menu entry and the software-centre description name each other and the icon by one id.
entry=$prefix/$DATA_DIR/applications/$APP_ID.desktop
metainfo=$prefix/$DATA_DIR/metainfo/$APP_ID.metainfo.xml
[ -f "$entry" ] || fail "no menu entry at $entry"
[ -f "$metainfo" ] || fail "no software-centre description at $metainfo"
grep -qx "Icon=$APP_ID" "$entry" || fail "the menu entry's icon is not $APP_ID"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ "$prefix/$BIN_DIR/$command" = "$launcher" ] || fail "the menu entry runs '$command', not the launcher"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the description's id is not $APP_ID"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" \
  || fail "the description does not launch $APP_ID.desktop"

# Icons at each size, square, in the picture's own colours only: scaling by nearest neighbour
# makes no blended ones. The see-through background may add one.
picture_colours=$("$IDENTIFY" -format %k "$ICON_PICTURE")
for size in $ICON_SIZES; do
  icon=$prefix/$DATA_DIR/icons/hicolor/${size}x${size}/apps/$APP_ID.png
  [ -f "$icon" ] || fail "no icon at $icon"
  found=$("$IDENTIFY" -format '%m %wx%h %k' "$icon")
  set -- $found
  [ "$1 $2" = "PNG ${size}x${size}" ] || fail "the ${size}x${size} icon is a $1 of $2"
  [ "$3" -le $((picture_colours + 1)) ] \
    || fail "the ${size}x${size} icon has $3 colours, the picture $picture_colours: blurred by scaling?"
done
echo "icons: $ICON_SIZES"
# The scalable icon is the same pixels, one square each: drawn at 64 pixels, it is the 64-pixel
# icon exactly.
scalable=$prefix/$DATA_DIR/icons/hicolor/scalable/apps/$APP_ID.svg
[ -f "$scalable" ] || fail "no scalable icon at $scalable"
rsvg-convert -w 64 -h 64 "$scalable" -o "$work/scalable-64.png" || fail "$scalable cannot be drawn"
differing=$("$COMPARE" -metric AE "$work/scalable-64.png" "$prefix/$DATA_DIR/icons/hicolor/64x64/apps/$APP_ID.png" null: 2>&1) \
  || fail "the scalable icon drawn at 64 pixels differs from the 64-pixel icon in $differing pixels"
echo "scalable icon: the 64-pixel icon's pixels"

# The launcher, started from / through a link elsewhere, runs the game in its pictures' folder,
# under a session bus of the test's own as every end-to-end test.
mkdir "$work/elsewhere"
ln -s "$launcher" "$work/elsewhere/brambix"
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" --in-display "$work/elsewhere/brambix" \
  "$(readlink -f "$prefix/$PROGRAM")" "$(readlink -f "$prefix/$ASSETS_DIR")" "$work/game.log"
