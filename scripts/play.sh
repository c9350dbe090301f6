#!/usr/bin/env bash
# Sets everything up and plays: a window where there is a display, a headless run where there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
generator=()
# An existing build folder keeps its generator; a new one uses Ninja where it is installed.
[ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADWRECK_TESTS=OFF -DROADWRECK_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target roadwreck
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/app/roadwreck" "$@"
else
  echo "no display found: running headless" >&2
  exec "$build/app/roadwreck" --headless --frames 600 "$@"
fi
