#!/usr/bin/env bash
# Starts the built tool. With no serial hardware attached and no live port in the port
# map, a module simulator is started first on a pseudo-terminal published as a port, and
# stopped when the tool exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_BUILD_DIR:-$root/build}"

port_dir="${RX58_PORT_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/rx58l0103/ports}"
hardware=$(ls /dev/ttyUSB* /dev/ttyACM* 2>/dev/null || true)
# A link left behind by a killed simulator points nowhere: only a live target is a port.
mapped=""
for entry in "$port_dir"/*; do
  [[ -e "$entry" ]] && mapped="$entry" && break
done

sim_pid=""
cleanup() { [[ -n "$sim_pid" ]] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null; true; }
trap cleanup EXIT

if [[ -z "$hardware" && -z "$mapped" ]]; then
  echo "No serial hardware found: starting the module simulator."
  "$build/sim/rx58l0103-sim" &
  sim_pid=$!
  sleep 0.3
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display found: starting a virtual one (screenshots only; set DISPLAY to see the tool)."
  exec_prefix=(xvfb-run -a)
else
  exec_prefix=()
fi
"${exec_prefix[@]}" "$build/qt/rx58l0103" "$@"
