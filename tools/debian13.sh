#!/usr/bin/env bash
# Runs the README's test command in a fresh Debian 13 (trixie) root, as root, with no display:
# Qt 6.8, GCC 14, appstream 1.0 and at-spi2-core 2.56 instead of Debian 12's. Prints the CTest
# summaries and exits with the test command's status.
#
#   sudo tools/debian13.sh
#
# The root is made by debootstrap (minbase) from the Debian mirror of this machine's own apt
# sources, kept in BRAMBIX_TRIXIE_CACHE (default /var/cache/brambix-trixie) and reused by later
# runs, and made anew once it is a week old. The packages the test command installs stay in it.
# Each run copies the checkout's tracked files, as they are in the work tree, to /srv/brambix in
# the root and builds there from scratch. Everything mounted into the root is unmounted when the
# script ends, also when it is interrupted.
set -euo pipefail

readonly CHECKOUT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly CACHE=${BRAMBIX_TRIXIE_CACHE:-/var/cache/brambix-trixie}
readonly ROOT=$CACHE/root
readonly MADE=$ROOT/.brambix-root-made  # its age is the root's
readonly MAX_AGE_DAYS=7
readonly SUITE=trixie
readonly COPY=/srv/brambix  # the checkout's place inside the root

note() { printf '== %s\n' "$*"; }
die() { printf 'debian13.sh: %s\n' "$*" >&2; exit 1; }

[[ $(id -u) -eq 0 ]] || exec sudo --preserve-env=BRAMBIX_TRIXIE_CACHE "$0" "$@"

# The Debian mirror this machine installs from (not its security archive), as apt knows it from
# the sources in either format.
debian_mirror() {
  local mirror
  mirror=$(apt-get indextargets --format '$(LABEL) $(SITE)' 2>/dev/null | awk '$1 == "Debian" { print $2; exit }')
  if [[ -z $mirror ]]; then
    apt-get update -qq >/dev/null
    mirror=$(apt-get indextargets --format '$(LABEL) $(SITE)' | awk '$1 == "Debian" { print $2; exit }')
  fi
  [[ -n $mirror ]] || die "no Debian mirror among this machine's apt sources"
  echo "$mirror"
}

# --- the root, made or reused --------------------------------------------------------------------

root_is_fresh() { [[ -f $MADE && -n $(find "$MADE" -mtime -"$MAX_AGE_DAYS") ]]; }

make_root() {
  command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap </dev/null
  local mirror new=$CACHE/root.new
  mirror=$(debian_mirror)
  note "making a Debian 13 root in $ROOT from $mirror (minbase)"
  rm -rf "$new"
  if ! debootstrap --variant=minbase "$SUITE" "$new" "$mirror" >"$CACHE/debootstrap.log" 2>&1; then
    tail -20 "$CACHE/debootstrap.log" >&2
    die "debootstrap failed (log: $CACHE/debootstrap.log)"
  fi
  touch "$new/${MADE#"$ROOT"/}"
  rm -rf "$ROOT"
  mv "$new" "$ROOT"
}

# --- what is mounted into the root, and undone ---------------------------------------------------

MOUNTED=()  # in the order mounted

mount_into_root() {
  local target=$ROOT$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  MOUNTED+=("$target")
}

# The processes whose root is the Debian 13 root.
processes_in_root() {
  local pid
  for pid in /proc/[0-9]*; do
    [[ $(readlink "$pid/root" 2>/dev/null) == "$ROOT" ]] && echo "${pid#/proc/}"
  done
}

# Ends whatever still runs inside the root, by process id (again while a build still starts new
# ones), then unmounts in reverse order. Set only once this run holds the root's lock, so that
# every process in the root is this run's.
cleanup() {
  local status=$? pids round i
  set +e
  for (( round = 0; round < 50; round++ )); do
    pids=$(processes_in_root)
    [[ -z $pids ]] && break
    # shellcheck disable=SC2086  # one process id a word
    kill -KILL $pids 2>/dev/null
    sleep 0.1
  done
  for (( i = ${#MOUNTED[@]} - 1; i >= 0; i-- )); do
    umount "${MOUNTED[i]}" 2>/dev/null || umount -l "${MOUNTED[i]}"
  done
  exit "$status"
}

# --- the run ---------------------------------------------------------------------------------------

mkdir -p "$CACHE"
exec 9>"$CACHE/lock"
flock -n 9 || { note "another run holds $CACHE; waiting for it"; flock 9; }

trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if root_is_fresh; then
  note "reusing the Debian 13 root in $ROOT (made $(date -r "$MADE" '+%Y-%m-%d %H:%M'))"
else
  make_root
fi

test_command=$("$CHECKOUT/tools/readme_test_command.sh")

note "copying the checkout's tracked files to $COPY"
rm -rf "${ROOT:?}$COPY"
mkdir -p "$ROOT$COPY"
git -C "$CHECKOUT" ls-files -z | tar -C "$CHECKOUT" --null -T - -cf - | tar -C "$ROOT$COPY" -xf -

cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
mount_into_root /proc -t proc proc
mount_into_root /sys -t sysfs -o ro sysfs
mount_into_root /dev --bind /dev
mount_into_root /dev/pts --bind /dev/pts
mount_into_root /dev/shm -t tmpfs -o mode=1777 tmpfs
mount_into_root /tmp -t tmpfs -o mode=1777 tmpfs

note "in Debian 13, as root, with no display: $test_command"
log=$CACHE/last-run.log
status=0
# In the background, so that a signal to this script ends the wait at once and the trap runs.
chroot "$ROOT" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 CI=true \
  bash -c "cd $COPY && $test_command" </dev/null > >(tee "$log") 2>&1 &
wait $! || status=$?
wait  # and for tee to write the last lines

note "CTest summaries in Debian 13"
grep -E '^[0-9]+% tests passed|^The following tests FAILED|^[[:space:]]+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess|Not Run|Exception)' "$log" ||
  echo "(no CTest summary: the run stopped before the tests; see $log)"
note "Debian 13: $( ((status == 0)) && echo passed || echo "failed with status $status" ) after $SECONDS s"
exit "$status"
