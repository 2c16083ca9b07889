#!/usr/bin/env bash
# Runs a command with simulated modules on wine's COM ports. Each SPEC is N or N:FLAGS:
# a simulator started with FLAGS, whose pseudo-terminal $WINEPREFIX/dosdevices/comN
# links to, so a Windows program under wine opens it as COMn.
# Usage: with_simulators.sh SIMULATOR SPEC... -- COMMAND...
set -euo pipefail
: "${WINEPREFIX:?the wine prefix whose COM ports to use}"
simulator=$1
shift
specs=()
while [[ $1 != -- ]]; do
  specs+=("$1")
  shift
done
shift

portMap=$(mktemp -d)
pids=()
links=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait || true
  rm -f "${links[@]}"
  rm -rf "$portMap"
}
trap cleanup EXIT

for spec in "${specs[@]}"; do
  number=${spec%%:*}
  flags=()
  [[ $spec == *:* ]] && read -ra flags <<<"${spec#*:}"
  RX58_PORT_DIR=$portMap "$simulator" --port "$number" "${flags[@]}" >/dev/null &
  pids+=($!)
done
for spec in "${specs[@]}"; do
  number=${spec%%:*}
  for _ in $(seq 100); do
    [[ -L $portMap/COM$number ]] && break
    sleep 0.05
  done
  pty=$(readlink "$portMap/COM$number") || { echo "the simulator on COM$number did not start" >&2; exit 1; }
  ln -sfn "$pty" "$WINEPREFIX/dosdevices/com$number"
  links+=("$WINEPREFIX/dosdevices/com$number")
done
"$@"
