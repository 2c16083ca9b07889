#!/usr/bin/env bash
# Cross-builds the Windows programs and their tests, and runs the tests under wine,
# headless, in a wine prefix of the build's own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_WINDOWS_BUILD_DIR:-$root/build-windows}"
export RX_WINDOWS_BUILD_DIR="$build"

# The simulator, for Linux: the tests on wine's COM ports reach it through its pseudo-terminals.
simulatorBuild="$build/linux-simulator"
cmake -S "$root" -B "$simulatorBuild" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRX_BUILD_TESTS=OFF >/dev/null
cmake --build "$simulatorBuild" --target rx58l0103-sim >/dev/null
"$root/scripts/build-windows.sh" -DRX_LINUX_SIM="$simulatorBuild/sim/rx58l0103-sim"

export WINEPREFIX="$build/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
# Console programs need neither .NET nor a browser engine: wine asks for neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
# One wine server for every test: starting one is most of a short program's time.
mkdir -p "$WINEPREFIX"
# A simulator that hangs up its terminal makes the wine server dump its objects (SIGHUP):
# into a file of the build, not the test log.
wineserver -p 2>"$build/wineserver.log"
trap 'wineserver -k || true' EXIT
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
# The window's test has a prefix of its own, whose server runs on a display. It is made
# here, before its COM links are: a prefix whose dosdevices folder is there before it is
# made never finishes its set-up.
windowPrefix="$build/wine-prefix-window"
if [[ ! -f $windowPrefix/system.reg ]]; then
  rm -rf "$windowPrefix"
  WINEPREFIX=$windowPrefix /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  WINEPREFIX=$windowPrefix wineserver -w
fi
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@")
