#!/usr/bin/env bash
# rx58l0103-cli.exe under wine against simulated modules on wine's COM ports, started by
# with_simulators.sh: COM10 a module, COM11 a silent one, COM12 one that drops the line
# during a write (the handshake, 27 reads and 5 number reads, then 4 writes); COM14 is no
# port. Each case: the exit status and a text the output must hold.
# Usage: cli_test.sh WINE CLI EXAMPLE_FILE
set -uo pipefail
wine=$1
cli=$2
example=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# expect STATUS TEXT... -- ARGUMENT...
expect() {
  local status=$1 texts=() missing=()
  shift
  while [[ $1 != -- ]]; do
    texts+=("$1")
    shift
  done
  shift
  "$wine" "$cli" "$@" >"$out/stdout" 2>"$out/stderr"
  local got=$?
  for text in "${texts[@]}"; do
    grep -qF -- "$text" "$out/stdout" "$out/stderr" || missing+=("$text")
  done
  if [[ $got != "$status" || ${#missing[@]} -gt 0 ]]; then
    echo "FAILED: rx58l0103-cli $*: status $got (wanted $status); missing: ${missing[*]}"
    cat "$out/stdout" "$out/stderr"
    failures=$((failures + 1))
  else
    echo "ok: rx58l0103-cli $*"
  fi
}

exampleOnWindows=$(winepath -w "$example" 2>/dev/null)
# The registry's serial-port map, which wine fills from its own devices, and one the test adds.
reg=("$wine" reg)
"${reg[@]}" add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\TestSerial' /d COM17 /f >/dev/null 2>&1
expect 0 $'COM17\t\\Device\\TestSerial\t' -- ports
expect 0 '{"description":"","device":"\\Device\\TestSerial","port":"COM17","serialNumber":""}' -- ports --json
"${reg[@]}" delete 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\TestSerial' /f >/dev/null 2>&1
expect 0 '"format": "rx58l0103-configuration"' -- read COM10
expect 0 '"result":"ok"' -- write "$exampleOnWindows" COM10 --json
# The write was checked by reading back; the module now holds the file.
expect 0 '"differences":[]' -- diff "$exampleOnWindows" COM10 --json
expect 0 '"result":"ok"' -- version COM10 --json
expect 1 '请确认连接的端口是否正确，模块是否进入正常工作模式？' -- read COM11
expect 1 '与串口的连接已断开' '"partWritten":true' -- write "$exampleOnWindows" COM12 --json
expect 1 '本机没有这个串口' -- version COM14
expect 1 'No such port on this computer: choose another port and try again' -- version COM14 --lang en
expect 2 "Unknown command 'frob'." -- frob COM10
exit $((failures > 0))
