#!/usr/bin/env bash
# Installs what building, playing and testing the game need on Debian or Ubuntu, if missing.
# Uses sudo when not run as root; does nothing when everything is present; never prompts.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libsdl2-dev fonts-liberation xvfb xauth xdotool x11-utils imagemagick
          libx11-dev procps desktop-file-utils appstream dpkg-dev
          dbus at-spi2-core python3-pyatspi)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
