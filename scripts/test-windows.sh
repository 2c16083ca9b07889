#!/usr/bin/env bash
# Cross-builds the Windows programs and their tests, and runs the tests under wine,
# headless, in a wine prefix of the build's own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_WINDOWS_BUILD_DIR:-$root/build-windows}"
export RX_WINDOWS_BUILD_DIR="$build"

"$root/scripts/build-windows.sh"

export WINEPREFIX="$build/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
# Console programs need neither .NET nor a browser engine: wine asks for neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
# One wine server for every test: starting one is most of a short program's time.
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k || true' EXIT
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@")
