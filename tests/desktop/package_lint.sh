#!/bin/sh
# Makes the Debian package from the build as `cpack` does for a player, and holds it to what
# Debian asks of a game's package: lintian finds no error and no warning, nor any lack of the
# hardening Debian builds with, nor an override of the package's own that no longer serves; and
# the files stand where Debian puts a game's files.
# Usage: package_lint.sh <build-dir> <work-dir>
# The test gives CPACK, the built PROGRAM and whether it is FORTIFIED (1 or 0) in its environment.
set -eu

fail() { echo "FAIL: $*"; exit 1; }

for tool in lintian dpkg-deb dpkg-shlibdeps appstreamcli; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (install-deps.sh --test installs it)"; exit 77; }
done

build=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
"$CPACK" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not make the package"; }
set -- "$work"/brambix_*.deb
[ -f "$1" ] || { cat "$work/cpack.log"; fail "cpack made no brambix_*.deb in $work"; }
deb=$1
echo "package: $deb"

# Where Debian's games go, and the files every package of a program brings.
dpkg-deb -c "$deb" | awk '{ print $1, $6 }' >"$work/contents"
for expected in \
    "-rwxr-xr-x ./usr/games/brambix" \
    "-rwxr-xr-x ./usr/lib/games/brambix/brambix" \
    "-rw-r--r-- ./usr/lib/games/brambix/brambix-sound.so" \
    "-rw-r--r-- ./usr/share/games/brambix/Star.bmp" \
    "-rw-r--r-- ./usr/share/games/brambix/level.wav" \
    "-rw-r--r-- ./usr/share/man/man6/brambix.6.gz" \
    "-rw-r--r-- ./usr/share/doc/brambix/copyright" \
    "-rw-r--r-- ./usr/share/doc/brambix/changelog.Debian.gz" \
    "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/net.brambix.Game.svg"; do
  grep -qxF -- "$expected" "$work/contents" || fail "the package lacks $expected"
done
! grep -q ' ./usr/bin/' "$work/contents" || fail "a game's command belongs in /usr/games, not /usr/bin"

# The manual page has its name line and tells of every option that the program's --help lists.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man6/brambix.6.gz | gzip -dc >"$work/brambix.6"
grep -q '^brambix \\- ' "$work/brambix.6" || fail "the manual page has no NAME line"
options=$("$PROGRAM" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "$PROGRAM --help lists no options"
for option in $options; do
  grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')" "$work/brambix.6" || fail "the manual page does not tell of $option"
done
echo "manual page: $(echo $options)"
# ... and of every key that --help lists (the named ones: M, F1, Escape, Ctrl+Q, Tab, ...).
keys_section=$(sed -n '/^\.SH KEYS/,/^\.SH /p' "$work/brambix.6")
keys=$("$PROGRAM" --help | sed -n '/^Keys:/,/^$/s/^  \(.*[^ ]\)  .*/\1/p' | tr ',' '\n' | sed 's/^ *//' | grep '^[A-Z]' || true)
[ -n "$keys" ] || fail "$PROGRAM --help lists no keys"
for key in $keys; do
  printf '%s\n' "$keys_section" | grep -qxF -e ".B $key" -e ".BR $key" ||
    printf '%s\n' "$keys_section" | grep -qF ".BR $key " || fail "the manual page's KEYS do not tell of $key"
done
echo "manual page keys: $(echo $keys)"

# The installed tree as lintian's check of the software-centre description validates it: no remark
# beyond those validate.sh accepts, each for its reason. (The one that fails appstream 1.0's
# validation, the missing homepage, is let pass in the package's overrides below.)
mkdir "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
sh "$(dirname "$0")/validate.sh" tree "$work/tree" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "appstreamcli finds more in the package than validate.sh accepts"; }
echo "appstream: only the accepted remarks"

# lintian with its informational and pedantic remarks too, which are read here and kept in the
# log. Overrides of the package's own (usr/share/lintian/overrides/brambix) say why each is kept.
status=0
lintian --pedantic -I --show-overrides "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
# lintian's status is 1 for policy errors, higher when lintian itself could not run.
[ "$status" -le 1 ] || fail "lintian could not check the package (status $status)"
! grep -E '^[EW]: ' "$work/lintian.log" >/dev/null || fail "lintian finds errors or warnings"
# Without optimisation the C library checks no calls (FORTIFIED=0): nothing to find for that.
unchecked='^$'
[ "$FORTIFIED" = 1 ] || unchecked=': hardening-no-fortify-functions '
! grep -E '^[IP]: brambix: hardening-' "$work/lintian.log" | grep -Ev "$unchecked" >/dev/null ||
  fail "the package lacks Debian's hardening"
! grep -E ': (unused|mismatched)-override ' "$work/lintian.log" >/dev/null || fail "an override of the package's own serves no longer"
echo "lintian: no errors, no warnings, hardened, every override used"
