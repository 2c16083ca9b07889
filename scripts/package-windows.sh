#!/usr/bin/env bash
# Builds the Windows installer and zip from Linux: the programs cross-built by
# scripts/build-windows.sh, in its build, packed by cpack with NSIS; then checks what the zip
# holds. The installer's test under wine is windows.installer (scripts/test-windows.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_WINDOWS_BUILD_DIR:-$root/build-windows}"
export RX_WINDOWS_BUILD_DIR="$build"

"$root/scripts/build-windows.sh"
"$root/scripts/setup.sh" unzip
rm -f "$build"/rx58l0103-*-win64.exe "$build"/rx58l0103-*-win64.zip
(cd "$build" && cpack -G "NSIS;ZIP" >/dev/null)

shopt -s nullglob
installers=("$build"/rx58l0103-*-win64.exe)
zips=("$build"/rx58l0103-*-win64.zip)
((${#installers[@]} == 1 && ${#zips[@]} == 1)) || { echo "no installer or no zip built" >&2; exit 1; }
x86_64-w64-mingw32-objdump -f "${installers[0]}" | grep -q 'i386:x86-64' ||
  { echo "${installers[0]##*/} is not a 64-bit program" >&2; exit 1; }

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
unzip -q "${zips[0]}" -d "$contents"
folder="$contents/$(basename "${zips[0]}" .zip)"
for file in README.md LICENSE.txt rx58l0103-cli.exe; do
  [[ -f $folder/$file ]] || { echo "${zips[0]##*/} holds no $file" >&2; exit 1; }
done
# The programs need nothing beside them: they import only Windows' own DLLs.
bash "$root/tests/windows/system_imports.sh" "$folder"/*.exe
printf 'Built: %s\n' "${installers[@]##*/}" "${zips[@]##*/}"
