#!/usr/bin/env bash
# rx58l0103-cli.exe --reconnect under wine. The module on COM13 (with_simulators.sh) drops
# the line during a write; once the tool says it waits, another module comes up behind the
# same entry of the registry's port map, as a re-plugged adapter keeps its COM name. The
# entry has no adapter serial number, so the tool reads the module back first: it holds
# the factory state the first one held where the write changes nothing, and is taken.
# The tool runs the cut write again and the check that follows passes.
# Usage: reconnect_test.sh WINE CLI EXAMPLE_FILE SIMULATOR
set -uo pipefail
wine=$1
cli=$2
example=$3
simulator=$4
work=$(mktemp -d)
link="$WINEPREFIX/dosdevices/com13"
reg=("$wine" reg)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null
  "${reg[@]}" delete 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\TestReplug' /f >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  cat "$work/out"
  exit 1
}

"${reg[@]}" add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\TestReplug' /d COM13 /f >/dev/null 2>&1
"$wine" "$cli" write "$(winepath -w "$example")" COM13 --reconnect 30 >"$work/out" 2>&1 &
run=$!
pids+=("$run")
for _ in $(seq 600); do
  grep -q "COM13: waiting for the port to come back" "$work/out" && break
  sleep 0.1
done
grep -q "COM13: waiting for the port to come back" "$work/out" || fail "the lost line was not waited for"

RX58_PORT_DIR="$work/ports" "$simulator" --port 13 >/dev/null &
pids+=($!)
for _ in $(seq 100); do
  [[ -L $work/ports/COM13 ]] && break
  sleep 0.05
done
ln -sfn "$(readlink "$work/ports/COM13")" "$link" || fail "the second module did not start"

wait "$run"
status=$?
[[ $status == 0 ]] || fail "exit status $status (wanted 0)"
grep -q "重新连接" "$work/out" || fail "the report does not note the reconnection"
grep -qP "COM13 +ok" "$work/out" || fail "the port did not succeed"
echo "ok: a write cut by a lost line went on on the module plugged in again"
