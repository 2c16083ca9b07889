#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each from its committed seeds for a fixed time
# (RX_FUZZ_SECONDS, default 20). A longer hunt: RX_FUZZ_SECONDS=1800 scripts/fuzz.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${RX_FUZZ_SECONDS:-20}"

"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRX_FUZZ=ON -DRX_WERROR=ON \
  -DRX_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$build" -j "$(nproc)" --target receive_fuzz fields_fuzz config_file_fuzz cli_options_fuzz
cd "$build"
ctest --output-on-failure -R '_fuzz$' --timeout $((seconds + 120))
