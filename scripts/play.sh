#!/usr/bin/env bash
# Sets everything up and plays: a window where there is a display, the bot headless where there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
generator=()
# An existing build folder keeps its generator; a new one uses Ninja where it is installed.
[ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADWRECK_TESTS=OFF -DROADWRECK_BENCH=OFF
# The icons too, so that `cmake --install` works from this build folder.
cmake --build "$build" -j "$(nproc)" --target roadwreck roadwreck_icon_files
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/app/roadwreck" "$@"
else
  # No one to play: the bot plays three levels and the run prints what each level paid.
  echo "no display found: the bot plays three levels headless" >&2
  exec "$build/app/roadwreck" --headless --autoplay --levels 3 --print-frame-times --verbose "$@"
fi
