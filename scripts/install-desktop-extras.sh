#!/usr/bin/env bash
# Brings this machine closer to a user's desktop for CI's second run of the
# suite: the fonts desktops usually have besides ours (Ghostscript's URW
# fonts, a symbol font among them, and Noto for most scripts), and stress-ng
# to keep the cores busy. The tests must pass with these as without them.
# Idempotent: only missing packages are installed.
set -euo pipefail

bash "$(dirname "$0")/install-deps.sh" fonts-urw-base35 fonts-noto-core stress-ng
# The new fonts are seen by every program started from here on.
fc-cache -f >/dev/null
