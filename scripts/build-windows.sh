#!/usr/bin/env bash
# Cross-builds the Windows programs and their tests with mingw-w64 into
# $RX_WINDOWS_BUILD_DIR (default build-windows/): static programs that import only
# Windows' own DLLs. Small rather than fast: the programs wait for the line, not the
# processor; and mingw's g++ 12 takes the std::set of a designated initialiser for
# uninitialised at -O2 and -O3.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_WINDOWS_BUILD_DIR:-$root/build-windows}"

"$root/scripts/setup.sh" g++-mingw-w64-x86-64-posix wine wine64 libasio-dev googletest \
  librsvg2-bin icoutils libxml2-utils nsis
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE="${RX_WINDOWS_BUILD_TYPE:-MinSizeRel}" -DRX_WERROR=ON "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
