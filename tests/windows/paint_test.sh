#!/usr/bin/env bash
# rx58l0103.exe, the window program, under wine against a simulated module on COM22: what
# the screen shows of each page and of the port window, captured (the capture step of
# --script) when first shown, after every other page, after 设置串口 → 连 接 again, after a
# message box closed over it, and (the first two pages) after 实时读取 ran. Each capture
# of one window or page must equal the others pixel for pixel, the status bar's clock
# blacked out; and none is mostly black, as a window whose background was never drawn is.
# Runs on the display given, else on a virtual one of its own.
# Usage: paint_test.sh WINE PROGRAM
set -uo pipefail
: "${WINEPREFIX:?the wine prefix whose COM ports to use}"
wine=$1
program=$2
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
work=$(mktemp -d)
wineserver -p
trap 'rm -rf "$work"; wineserver -k 2>/dev/null' EXIT
"$wine" wineboot --init >/dev/null 2>&1
# The registry's serial-port map lists the port, as a driver would.
"$wine" reg add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\RxPaintTest' /d COM22 /f >/dev/null 2>&1

w() { winepath -w "$work/$1" 2>/dev/null; }
# The port window's captures are port-*, page N's pageN-*.
{
  echo "capture $(w port-first.bmp)"
  echo "press 退 出"
  echo "answer cancel"
  echo "capture $(w port-after-box.bmp)"
  echo "press 连 接"
  echo "answer ok"
  echo "capture $(w page0-first.bmp)"
  # Each page after each other: 0 1 2 0 2 1 0.
  for step in 1:first 2:first 0:after-2 2:after-0 1:after-2 0:after-1; do
    echo "page ${step%%:*}"
    echo "capture $(w "page${step%%:*}-${step#*:}.bmp")"
  done
  echo "press 设置串口"
  echo "answer yes"
  echo "capture $(w port-again.bmp)"
  echo "press 连 接"
  echo "answer ok"
  for n in 0 1 2; do
    echo "page $n"
    echo "capture $(w "page$n-connected-again.bmp")"
    echo "press 设置串口"
    echo "answer no"
    echo "capture $(w "page$n-after-box.bmp")"
  done
  echo "press 实时读取"
  echo "chart 2"
  echo "press 暂停"
  for n in 0 1; do
    echo "page $n"
    echo "capture $(w "page$n-after-live.bmp")"
  done
  echo "end"
} >"$work/script"
timeout 200 "$wine" "$program" --port COM22 --script "$(w script)"
status=$?
"$wine" reg delete 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\RxPaintTest' /f >/dev/null 2>&1

failures=0
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}
[[ $status == 0 ]] || fail "exit status $status"
for window in port page0 page1 page2; do
  captures=("$work/$window"-*.bmp)
  [[ -f ${captures[0]} ]] || { fail "no capture of $window"; continue; }
  for capture in "${captures[@]:1}"; do
    cmp -s "${captures[0]}" "$capture" ||
      fail "$(basename "$capture") differs from $(basename "${captures[0]}") in $(cmp -l "${captures[0]}" "$capture" | wc -l) bytes"
  done
done
# A capture's black pixels, outside the clock, per thousand: text is black, a background
# is not.
while IFS=$'\t' read -r _ file black; do
  ((black <= 50)) || fail "$file is $black‰ black"
done < <(grep $'^captured\t' "$work/script.out")
(($(grep -c $'^captured\t' "$work/script.out") == $(grep -c '^capture ' "$work/script"))) ||
  fail "not every capture was taken"
if ((failures > 0)); then
  cat "$work/script.out"
  # The captures, to look at.
  mkdir -p paint-captures && cp "$work"/*.bmp paint-captures/
  echo "The captures are in $PWD/paint-captures."
fi
exit $((failures > 0))
