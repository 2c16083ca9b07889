#!/usr/bin/env bash
# Renders the tool's windows, connected to the simulated module, into docs/screenshots
# (Chinese) and docs/screenshots/en (English) under a virtual X display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target rx58l0103-screenshots
for lang in zh en; do
  out="$root/docs/screenshots"
  [[ $lang == zh ]] || out="$out/$lang"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$build/tools/screenshots/rx58l0103-screenshots" "$out" "$lang"
done
