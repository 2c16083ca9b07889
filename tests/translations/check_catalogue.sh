#!/usr/bin/env bash
# Fails when the English catalogue is behind the sources (a marked text not in it, or one
# no longer used), when a text has no English form, or when a translation drops one of
# its source's placeholders.
# Usage: check_catalogue.sh SOURCE_ROOT LUPDATE CATALOGUE FOLDER... -- LUPDATE_OPTION...
set -euo pipefail
root=$1 lupdate=$2 catalogue=$3
shift 3
folders=()
while [[ $1 != -- ]]; do folders+=("$1"); shift; done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/fresh.ts"
(cd "$root" && "$lupdate" "${folders[@]}" -extensions h,cpp "$@" -ts "$work/fresh.ts" >/dev/null)
if ! diff -u "$catalogue" "$work/fresh.ts"; then
  echo "The catalogue is behind the sources: run 'ninja update_translations' and translate what is new." >&2
  exit 1
fi

status=0
if grep -n 'type="unfinished"\|<translation></translation>' "$catalogue"; then
  echo "Texts above have no English form." >&2
  status=1
fi
# Each message on its lines: source, then translation; compare their placeholders.
awk '
  /<source>/ { source = $0; next }
  /<translation>/ {
    s = source; n = 0
    while (match(s, /%[1-9]/)) { want = substr(s, RSTART, 2); s = substr(s, RSTART + 2)
      if (index($0, want) == 0) { print "placeholder " want " lost: " source; bad = 1 } }
  }
  END { exit bad }' "$catalogue" || status=1
exit $status
