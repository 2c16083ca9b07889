#!/usr/bin/env bash
# Renders the Windows window program, connected to the simulated module, into
# docs/screenshots/windows/zh and docs/screenshots/windows/en: under wine on a virtual X
# display, in a wine desktop of its own (which draws the windows' frames), with a Chinese
# font linked to wine's UI font. Builds the program and the simulator for Linux first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_WINDOWS_BUILD_DIR:-$root/build-windows}"
simulatorBuild="$build/linux-simulator"
cmake -S "$root" -B "$simulatorBuild" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRX_BUILD_TESTS=OFF >/dev/null
cmake --build "$simulatorBuild" --target rx58l0103-sim >/dev/null
"$root/scripts/setup.sh" g++-mingw-w64-x86-64-posix wine wine64 xvfb imagemagick fonts-wqy-microhei
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE="${RX_WINDOWS_BUILD_TYPE:-MinSizeRel}" >/dev/null
cmake --build "$build" --target rx58l0103

export WINEPREFIX="$build/wine-prefix-screenshots" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" "$@"
fi
# One wine server throughout: the registry's serial-port map lives only as long as it. It
# starts in the prefix, so a fresh one is made first.
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1
# Wine's UI font has no Chinese: the system link gives it WenQuanYi Micro Hei's. A program
# in another code page than the last (ours runs in UTF-8) has wine write its own links for
# Tahoma again, whose Chinese one is SimSun: that name stands for WenQuanYi Micro Hei.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -f /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$WINEPREFIX/drive_c/windows/Fonts/"
for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif"; do
  "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" \
    /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1
done
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v SimSun /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
"$wine" reg add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\RxScreenshots' /d COM21 /f >/dev/null 2>&1

work=$(mktemp -d)
trap 'rm -rf "$work"; wineserver -k 2>/dev/null || true' EXIT
for lang in zh en; do
  out="$root/docs/screenshots/windows/$lang"
  mkdir -p "$out"
  w() { winepath -w "$work/$1" 2>/dev/null; }
  cat >"$work/script" <<STEPS
shot $(w port-window.bmp)
press $([[ $lang == zh ]] && echo '连 接' || echo 'Connect')
answer ok
page 1
press $([[ $lang == zh ]] && echo '查  询' || echo 'Query')
wait-enabled $([[ $lang == zh ]] && echo '查  询' || echo 'Query')
shot $(w page-alarm-channels.bmp)
key ctrl+L
shot $(w traffic-log.bmp)
key esc
page 0
shot $(w page-factory-and-password.bmp)
page 2
press $([[ $lang == zh ]] && echo '实时读取' || echo 'Read live')
chart 8
shot $(w page-debug.bmp)
press $([[ $lang == zh ]] && echo '暂停' || echo 'Pause')
press ?
shot $(w about-box.bmp)
press $([[ $lang == zh ]] && echo '确定' || echo 'OK')
end
STEPS
  bash "$root/tests/windows/with_simulators.sh" "$simulatorBuild/sim/rx58l0103-sim" 21 -- \
    timeout 120 "$wine" explorer /desktop=rx58l0103,1400x1000 "$build/win32/window/rx58l0103.exe" \
    --port COM21 --lang "$lang" --script "$(w script)"
  # What the run did, step by step, for when a picture is missing.
  cp "$work/script.out" "$build/screenshots-$lang.log"
  for picture in "$work"/*.bmp; do
    convert "$picture" "$out/$(basename "${picture%.bmp}").png"
  done
  rm -f "$work"/*.bmp
done
