#!/usr/bin/env bash
# Builds every build type with g++ and clang++, tests included and warnings as errors, and
# runs the tests of each (the long soak aside). A newer compiler or another optimisation
# level finds warnings the sanitizer build does not; run this before a release (about ten
# minutes a build on two cores). Arguments narrow it: scripts/build-types.sh clang++ Release
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
base="${RX_BUILD_TYPES_DIR:-$root/build-types}"
compilers=(g++ clang++)
types=(Debug Release RelWithDebInfo MinSizeRel)
(($# >= 1)) && compilers=("$1")
(($# >= 2)) && types=("$2")

"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
for compiler in "${compilers[@]}"; do
  for type in "${types[@]}"; do
    build="$base/$compiler-$type"
    echo "== $compiler $type"
    CXX="$compiler" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DRX_WERROR=ON >/dev/null
    cmake --build "$build" -j "$(nproc)"
    (cd "$build" && ctest --output-on-failure -j "$(nproc)" -E soak)
  done
done
