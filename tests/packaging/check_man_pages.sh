#!/usr/bin/env bash
# Fails on every warning man and groff give for a manual page, on a NAME section lexgrog
# cannot read (whatis and apropos would not find the program), on a section given twice,
# and on an option in OPTIONS that no .TP starts (it runs into the text before it).
# Usage: check_man_pages.sh FOLDER  (the pages as built, *.1)
set -euo pipefail
folder=$1

shopt -s nullglob
pages=("$folder"/*.1)
if ((${#pages[@]} == 0)); then
  echo "No manual page in $folder" >&2
  exit 1
fi

status=0
for page in "${pages[@]}"; do
  name=$(basename "$page")
  # Warnings depend on the width lines are broken at: fixed, as for a terminal of 80.
  warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null) || {
    echo "$name: man failed" >&2
    status=1
  }
  if [[ -n $warnings ]]; then
    printf '%s:\n%s\n' "$name" "$warnings" >&2
    status=1
  fi
  if ! lexgrog "$page" >/dev/null; then
    echo "$name: lexgrog cannot read its NAME section" >&2
    status=1
  fi
  twice=$(grep '^\.SH' "$page" | sort | uniq -d)
  if [[ -n $twice ]]; then
    printf '%s: section given twice: %s\n' "$name" "$twice" >&2
    status=1
  fi
  awk -v name="$name" '
    /^\.SH/ { options = ($0 ~ /^\.SH +"?OPTIONS"?$/) }
    options && /^\.(B|BI|BR) +\\-(\\-)?[A-Za-z]/ && previous !~ /^\.(TP|TQ)/ {
      printf "%s:%d: an option without .TP before it: %s\n", name, NR, $0; bad = 1
    }
    { previous = $0 }
    END { exit bad }' "$page" >&2 || status=1
done
exit $status
