#!/usr/bin/env bash
# Each Windows program given imports only DLLs every Windows 10 and 11 has: nothing of a
# toolkit's, of mingw's runtime, or of ours goes beside it.
set -euo pipefail
system='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comctl32|comdlg32|oleacc|setupapi|winmm|ws2_32|mswsock|msvcrt|ntdll|bcrypt|shlwapi|uxtheme|version|dwmapi)\.dll$'
status=0
for program in "$@"; do
  imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p')
  [[ -n $imports ]] || { echo "$program: no import table found"; status=1; continue; }
  while read -r dll; do
    if ! grep -qiE "$system" <<<"$dll"; then
      echo "$program imports $dll, which Windows does not bring"
      status=1
    fi
  done <<<"$imports"
done
exit $status
