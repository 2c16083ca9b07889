#!/usr/bin/env bash
# rx58l0103.exe, the window program, under wine against a simulated module on COM20
# (started by with_simulators.sh from a state of its own): its test hook (--script)
# connects through the port window, answers the box that asks for normal mode, chooses
# the channel page, presses 查  询 and lists what every field shows, then ends the program.
# The listing must hold the module's values. Runs on the display given, else on a
# virtual one of its own.
# Usage: window_test.sh WINE PROGRAM STATE_FILE
set -uo pipefail
wine=$1
program=$2
state=$3
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The registry's serial-port map lists the port, as a driver would.
"$wine" reg add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\RxWindowTest' /d COM20 /f >/dev/null 2>&1
cat >"$work/script" <<'STEPS'
press 连 接
answer ok
page 1
press 查  询
wait-enabled 查  询
dump
end
STEPS
timeout 120 "$wine" "$program" --port COM20 --script "$(winepath -w "$work/script")"
status=$?
"$wine" reg delete 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\RxWindowTest' /f >/dev/null 2>&1

failures=0
expect() {
  if ! grep -qF -- "$1" "$work/script.out"; then
    echo "FAILED: the listing lacks: $1"
    failures=$((failures + 1))
  fi
}
[[ $status == 0 ]] || { echo "FAILED: exit status $status"; failures=$((failures + 1)); }
# The port window asked for normal mode; the status bar names the port.
expect $'box\t\t短信报警模块进入正常模式后，点“确定”按钮'
expect $'panel\t1\t'
# The values of the state the simulator started from, and its factory values elsewhere.
while IFS= read -r line; do expect "$line"; done <"$state.expected"
((failures == 0)) || cat "$work/script.out"
exit $((failures > 0))
