#!/usr/bin/env bash
# Installs what building and playing the game need on Debian or Ubuntu, if missing; with --test,
# also what its tests need.
# Uses sudo when not run as root; does nothing when everything is present; never prompts.
#
#   ./install-deps.sh          build and play
#   ./install-deps.sh --test   build, play and run every test
set -euo pipefail

# Building the game, its sound module and its assets, and playing it.
play_packages=(
  cmake g++ make
  qt6-base-dev qt6-base-private-dev  # the private part: screen readers without a session bus
  libsdl2-dev
  fonts-liberation  # "Times New Roman" resolves to a face of the same metrics
  qt6-tools-dev qt6-l10n-tools  # the translations: lupdate keeps them, lrelease builds them in
  qt6-translations-l10n         # Qt's own texts (--help's "Usage:") in the player's language
  culmus fonts-ipafont-mincho   # serif faces for the Hebrew and Japanese texts
  fonts-arphic-uming fonts-wqy-microhei  # serif and sans faces for the Chinese texts
  fonts-nanum                   # serif and sans faces for the Korean texts
  fonts-dejavu-core             # the face for the Arabic texts
  qt6-wayland                   # a native Wayland client on a Wayland desktop
)

# The tests, one group a line: add a package to the group it serves.
test_packages=(
  xvfb xauth xdotool x11-utils imagemagick libx11-dev procps  # the real program on an X server
  libxtst-dev                                                  # the benchmarks' clicks (XTest)
  dbus dbus-x11 at-spi2-core python3-pyatspi                   # session buses, the accessibility bus
  orca speech-dispatcher                                       # a real screen reader, heard in its log
  mutter                                                       # a headless Wayland compositor a test can play on
  openbox xfwm4 wmctrl x11-xserver-utils                       # two window managers' maximize and full screen, xrandr
  desktop-file-utils appstream librsvg2-bin                    # the desktop files and the icons
  dpkg-dev lintian                                             # the .deb package and its checks
  clang libclang-rt-dev                                        # the fuzzing targets (libFuzzer)
)

packages=("${play_packages[@]}")
case ${1:-} in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
log=$(mktemp /tmp/install-deps.XXXXXX.log)
if ! { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
       "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
         "${missing[@]}"; } </dev/null >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "install-deps.sh: installing failed (all of apt's output: $log)" >&2
  exit 1
fi
rm -f "$log"
