#!/usr/bin/env bash
# Builds the game and starts it in a working folder of its own (build/play),
# which holds the pictures, the pages and the settings file "config.ini".
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built. No display to show the window on: set DISPLAY (for example run under Xvfb) and run again." >&2
  exit 1
fi
cd build/play
exec ../plenko
