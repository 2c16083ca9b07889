#!/usr/bin/env bash
# rx58l0103-cli.exe under wine against simulated modules on wine's COM ports, started by
# with_simulators.sh: COM10 a module, COM11 a silent one, COM12 one that drops the line
# during a write (the handshake, 27 reads and 5 number reads, then 4 writes); COM14 is no
# port. Each case: the exit status and a text the output must hold; the files a case
# writes, the lines they must hold.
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

# holds FILE PATTERN...: each Perl pattern matches a line of the file.
holds() {
  local file=$1 missing=()
  shift
  for pattern in "$@"; do
    grep -qP -- "$pattern" "$file" 2>/dev/null || missing+=("$pattern")
  done
  if [[ ${#missing[@]} -gt 0 ]]; then
    echo "FAILED: $(basename "$file") lacks: ${missing[*]}"
    cat "$file"
    failures=$((failures + 1))
  else
    echo "ok: $(basename "$file") holds ${#@} lines wanted"
  fi
}

# lineCount FILE PATTERN COUNT: how many lines match, exactly.
lineCount() {
  local got
  got=$(grep -cP -- "$2" "$1" 2>/dev/null)
  if [[ $got != "$3" ]]; then
    echo "FAILED: $(basename "$1") has $got lines like $2 (wanted $3)"
    failures=$((failures + 1))
  else
    echo "ok: $(basename "$1") has $3 lines like $2"
  fi
}

onWindows() { winepath -w "$1" 2>/dev/null; }
exampleOnWindows=$(onWindows "$example")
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

# Without a console the progress comes as plain lines, a step and an outcome a line.
expect 0 'COM10: handshake' 'COM10: ok' -- version COM10
expect 0 '"reading":"2.0 3.0 5.0 8.0"' -- analog COM10 --json
# A watch appends to its CSV, the header only into a new file.
csv="$out/inputs.csv"
expect 0 '  2.0 3.0 5.0 8.0' -- analog COM10 --watch --interval 0.2 --count 3 --csv "$(onWindows "$csv")"
expect 0 '  2.0 3.0 5.0 8.0' -- analog COM10 --watch --interval 0 --count 1 --csv "$(onWindows "$csv")"
lineCount "$csv" '^time,AI1,AI2,AI3,AI4$' 1
lineCount "$csv" '^\d{4}-\d\d-\d\dT[^,]+,2\.0,3\.0,5\.0,8\.0$' 4
expect 1 '"result":"failed"' -- analog COM11 --watch --count 2 --json
# Ctrl+C (wine makes SIGINT the console's Ctrl+C) ends a watch between two reads, with 0.
"$wine" "$cli" analog COM10 --watch --interval 0.2 --csv "$(onWindows "$csv")" >"$out/stdout" 2>&1 &
watching=$!
sleep 3
kill -INT "$watching"
wait "$watching"
stopped=$?
if [[ $stopped != 0 ]] || ! grep -qF 'stopped by Ctrl+C' "$out/stdout"; then
  echo "FAILED: a watch stopped by Ctrl+C: status $stopped"
  cat "$out/stdout"
  failures=$((failures + 1))
else
  echo "ok: a watch stopped by Ctrl+C"
fi
lineCount "$csv" '^time,AI1,AI2,AI3,AI4$' 1
# Every frame with its time; a relay switched is a frame of its own.
trace="$out/trace.txt"
expect 0 '"result":"ok"' -- relay COM10 2 on --json --trace "$(onWindows "$trace")"
holds "$trace" '^COM10\t\d\d:\d\d:\d\d\.\d{3}\t\+0\t发送\t1F 2F 3F 4F 5F 6F 7F 8F 03 03\tAlarm 查询\t$' \
  '^COM10\t[0-9:.]{12}\t\+\d+\t接收\t' '^COM10\t[0-9:.]{12}\t\+\d+\t发送\t1F 2F 3F 4F 5F 6F 7F 8F 08 32 5F\tRelay 继电器2 开\t$'
expect 2 "The relay is 1, 2 or 3, not '4'." -- relay COM10 4 on
expect 2 "'reset' wipes the module's settings: confirm with --yes." -- reset COM10
# The record: a line a port and command, the header once, appended across runs.
record="$out/record.csv"
expect 1 -- version COM10 COM11 --record "$(onWindows "$record")"
expect 0 '"result":"ok"' -- diff "$exampleOnWindows" COM10 --json --record "$(onWindows "$record")"
lineCount "$record" '^time,port,serial_number,firmware,command,result,error,differences,configuration_fnv1a64$' 1
holds "$record" '^[^,]+,COM10,,[^,]+,version,ok,,,$' '^[^,]+,COM11,,,version,failed,[^,]+,,$' \
  '^[^,]+,COM10,,[^,]+,diff,ok,,,[0-9a-f]{16}$'
expect 0 -- analog COM10 --record "$(onWindows "$out/record.jsonl")"
holds "$out/record.jsonl" '"command":"analog"' '"port":"COM10"' '"result":"ok"'
# A read into a folder names its file so that the name is no device's (COM1.json is one);
# what is no file on disk, a device's name such as NUL, is refused before a port opens.
expect 0 -- read COM10 -o "$(onWindows "$out/readings")\\"
holds "$out/readings/module-COM10.json" '"format": "rx58l0103-configuration"'
expect 2 'cannot write the trace into NUL' -- version COM10 --trace NUL
expect 2 'cannot write the record into NUL.csv' -- version COM10 --record NUL.csv
# A reset restores the factory settings: the module no longer holds the file.
expect 0 '"result":"ok"' -- reset COM10 --yes --json
expect 1 '"error":"the module differs from the file"' -- diff "$exampleOnWindows" COM10 --json
# The probe: the ports of the registry's map, each with whether a module answers.
"${reg[@]}" add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\TestAnswers' /d COM10 /f >/dev/null 2>&1
"${reg[@]}" add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\TestSilent' /d COM11 /f >/dev/null 2>&1
expect 0 $'COM10\t\\Device\\TestAnswers\t\t\tyes' $'COM11\t\\Device\\TestSilent\t\t\tno' -- ports --probe
expect 0 '{"answers":"yes","description":"","device":"\\Device\\TestAnswers","port":"COM10","serialNumber":""}' \
  -- ports --probe --json
"${reg[@]}" delete 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\TestAnswers' /f >/dev/null 2>&1
"${reg[@]}" delete 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\TestSilent' /f >/dev/null 2>&1
expect 2 "--probe is for 'ports' only." -- version COM10 --probe
expect 0 'analog  PORT --watch [--interval S] [--csv FILE] [--count N]' '--record <FILE>' -- --help
exit $((failures > 0))
