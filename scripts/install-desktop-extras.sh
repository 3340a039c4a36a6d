#!/usr/bin/env bash
# Brings this machine closer to a user's desktop for CI's second run of the
# suite: the fonts desktops usually have besides ours (Ghostscript's URW
# fonts, a symbol font among them, and Noto for most scripts), and stress-ng
# to keep the cores busy. The tests must pass with these as without them.
# Idempotent: only missing packages are installed.
set -euo pipefail

PACKAGES=(fonts-urw-base35 fonts-noto-core stress-ng)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The new fonts are seen by every program started from here on.
fc-cache -f >/dev/null
