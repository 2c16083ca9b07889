#!/usr/bin/env bash
# Runs a fuzzer for a fixed time, starting from its committed seeds, without adding to them;
# with its dictionary (NAME.dict beside this script) when it has one.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dict=$(dirname "$0")/$(basename "$fuzzer").dict
options=()
if [[ -f $dict ]]; then options+=(-dict="$dict"); fi
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${options[@]}" \
  -artifact_prefix="$scratch/" "$scratch" "$seeds"
