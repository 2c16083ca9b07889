#!/usr/bin/env bash
# Sets up, builds and starts the tool (see launch.sh for what starts with it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target rx58l0103 rx58l0103-sim

RX_BUILD_DIR="$build" exec "$root/scripts/launch.sh" "$@"
