#!/usr/bin/env bash
# Builds everything (tests and benchmarks included), runs the whole test suite and checks the
# shipped content (--check-content); then builds the engine, the game and the program again with
# AddressSanitizer and UndefinedBehaviorSanitizer (no benchmarks) and runs every test there too
# (SANITIZE=0 skips that part).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
sanitized=${SANITIZE_BUILD_DIR:-$build-asan}
jobs=${JOBS:-$(nproc)}

# The game reaches the engine through its public headers only, and those stay free of SDL, GL,
# OpenAL and Bullet: no such include, and no include of a header private to an engine module (in
# detail/ or gl/), in game/, in app/ or in a public engine header. The engine knows nothing of
# the game: no file of it includes one of game/ or app/.
foreign='#[[:space:]]*include[[:space:]]*[<"](SDL|GL/|AL/|GLES|EGL/|bt[A-Z][A-Za-z]*\.h|Bullet|LinearMath/)'
private='#[[:space:]]*include[[:space:]]*"engine/[^"]*/(detail|gl)/'
gameward='#[[:space:]]*include[[:space:]]*[<"](\.\./)*(game|app)/'
crossings=$( {
    grep -rnE --include='*.h' --include='*.cpp' "$foreign|$private" game app || true
    find engine -name '*.h' -not -path '*/detail/*' -not -path '*/gl/*' -print0 |
        xargs -0 grep -nE "$foreign|$private" || true
    grep -rnE --include='*.h' --include='*.cpp' "$gameward" engine || true
} )
if [ -n "$crossings" ]; then
    echo "include across the engine/game line (SDL, GL, OpenAL and Bullet stay inside the engine, the game outside it):" >&2
    echo "$crossings" >&2
    exit 1
fi

# game/core sits below the features: only the level controller, which runs a level's pieces,
# includes gameplay, economy, ui or presentation headers.
upward=$(grep -rnE --include='*.h' --include='*.cpp' \
    '#[[:space:]]*include[[:space:]]*"game/(gameplay|economy|ui|presentation)/' game/core |
    grep -v '^game/core/LevelController\.cpp:' || true)
if [ -n "$upward" ]; then
    echo "game/core includes a feature (only the level controller may):" >&2
    echo "$upward" >&2
    exit 1
fi

generator=()
# An existing build folder keeps its generator; a new one uses Ninja where it is installed.
[ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROADWRECK_TESTS=ON -DROADWRECK_BENCH=ON
cmake --build "$build" -j "$jobs"
# llvmpipe renders the image tests; a fixed thread count keeps its output repeatable.
export LP_NUM_THREADS=2
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" --timeout 600
# Every shipped content file read and every level built: one line per file, a fault fails CI.
"$build/app/roadwreck" --check-content --content content

# The installed game: it starts from any folder, and its desktop entry and metadata validate.
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -s "$prefix/share/roadwreck/screenshots/level.png"
(cd "$elsewhere" && "$prefix/bin/roadwreck" --headless --frames 30 --data-dir "$elsewhere/data")
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml

[ "${SANITIZE:-1}" = 0 ] && exit 0
generator=()
[ ! -f "$sanitized/CMakeCache.txt" ] && command -v ninja >/dev/null && generator=(-G Ninja)
# -O1 with line tables only: the cheapest build whose reports still name file and line.
cmake -S . -B "$sanitized" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DROADWRECK_TESTS=ON -DROADWRECK_BENCH=OFF -DROADWRECK_GAME=ON -DROADWRECK_SANITIZE=ON
cmake --build "$sanitized" -j "$jobs"
# Leaks are not hunted here (the GL driver keeps its own); any other report fails its test.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$sanitized" --output-on-failure --no-tests=error -j "$jobs" --timeout 600
