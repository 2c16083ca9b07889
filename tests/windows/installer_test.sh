#!/usr/bin/env bash
# The Windows installer under wine: built by cpack from this build, run silently, what it
# leaves where (the folder under Program Files, the Start menu, Add/Remove Programs), the
# installed command-line tool run, then the uninstaller run silently and everything gone.
# Usage: installer_test.sh WINE CPACK CPACK_CONFIG PRODUCT VERSION FILE,... [START_MENU_ENTRY...]
set -uo pipefail
wine=$1
cpack=$2
config=$3
product=$4
version=$5
IFS=, read -ra files <<<"$6"
links=("${@:7}")
# Wine would copy the Start-menu entries into the Linux desktop's menu.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
source "$(dirname "$0")/checks.sh"

prefix=${WINEPREFIX:?the wine prefix to install into}
folder="$prefix/drive_c/Program Files/$product"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product"
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
# The uninstall entry's values, one "NAME VALUE" a line.
entry() { "$wine" reg query "$key" 2>/dev/null | tr -d '\r' | sed -n 's/^ *\([A-Za-z]*\) *REG_[A-Z_]* *\(.*\)$/\1 \2/p'; }
# A run before that stopped half-way must not pass for this one.
rm -rf "$folder" "$menu"
"$wine" reg delete "$key" /f >/dev/null 2>&1

"$cpack" -G NSIS --config "$config" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
installer=$(ls "$work"/*.exe)
"$wine" "$installer" /S || fail "the installer exited with $?"

for file in "${files[@]}" Uninstall.exe; do
  [[ -f $folder/$file ]] || fail "not installed: $file"
done
for link in "${links[@]}" Uninstall; do
  [[ -f $menu/$link.lnk ]] || fail "no Start-menu entry $link.lnk"
done
listed=$(entry)
for wanted in "DisplayVersion $version" "UninstallString \"C:\\Program Files\\$product\\Uninstall.exe\""; do
  grep -qxF "$wanted" <<<"$listed" || fail "Add or remove programs lacks $wanted; it has: $listed"
done
said=$("$wine" "C:\\Program Files\\$product\\rx58l0103-cli.exe" --version | tr -d '\r')
[[ $said == "rx58l0103-cli $version" ]] || fail "the installed rx58l0103-cli --version said '$said'"

# The uninstaller copies itself away and returns at once: its copy removes the files.
"$wine" "C:\\Program Files\\$product\\Uninstall.exe" /S || fail "the uninstaller exited with $?"
for _ in $(seq 100); do
  [[ -e $folder || -e $menu ]] || break
  sleep 0.2
done
[[ ! -e $folder ]] || fail "left after uninstalling: $(ls "$folder")"
[[ ! -e $menu ]] || fail "left in the Start menu: $(ls "$menu")"
[[ -z $(entry) ]] || fail "still in Add or remove programs"

finish "$(basename "$installer") installs ${#files[@]} files and uninstalls"
