#!/usr/bin/env bash
# Builds everything (tests and benchmarks included) and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc)}
generator=()
# An existing build folder keeps its generator; a new one uses Ninja where it is installed.
[ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADWRECK_TESTS=ON -DROADWRECK_BENCH=ON
cmake --build "$build" -j "$jobs"
# llvmpipe renders the image tests; a fixed thread count keeps its output repeatable.
export LP_NUM_THREADS=2
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" --timeout 600
