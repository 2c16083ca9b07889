#!/usr/bin/env bash
# A Windows program's resources as Explorer and the loader read them: the version
# information (numbers and strings), the icon's sizes and the application manifest.
# Usage: resources.sh EXE VERSION COMPANY PRODUCT COPYRIGHT
set -uo pipefail
exe=$1
version=$2
company=$3
product=$4
copyright=$5
name=$(basename "$exe" .exe)
source "$(dirname "$0")/checks.sh"

# Version information: the fixed part's numbers, then the strings, each UTF-16 text ending
# in NULs: decoded, a key ends its line and its value is the next line.
wrestool -x --raw --type=16 "$exe" >"$work/version"
hex=$(od -An -v -tx1 "$work/version" | tr -d ' \n')
if [[ $hex == *bd04effe* ]]; then
  fixed=${hex#*bd04effe}
  word() { echo $((16#${fixed:$1+2:2}${fixed:$1:2})); }
  numbers="$(word 12).$(word 8).$(word 20).$(word 16)"
  [[ $numbers == "$version.0" ]] || fail "file version $numbers, wanted $version.0"
else
  fail "no version information"
fi
iconv -f UTF-16LE -t UTF-8 -c "$work/version" | tr -s '\0' '\n' >"$work/strings"
for entry in "CompanyName=$company" "ProductName=$product" "FileVersion=$version" \
             "ProductVersion=$version" "OriginalFilename=$name.exe" "InternalName=$name" \
             "LegalCopyright=$copyright"; do
  key=${entry%%=*}
  wanted=${entry#*=}
  got=$(awk -v key="$key" 'found { print; exit } $0 ~ key "$" { found = 1 }' "$work/strings")
  [[ $got == "$wanted" ]] || fail "$key is '$got', wanted '$wanted'"
done
description=$(awk 'found { print; exit } /FileDescription$/ { found = 1 }' "$work/strings")
[[ -n $description ]] || fail "no FileDescription"

# The icon (the first, which the shell shows): the small sizes for lists and title
# bars, the large for Explorer.
if wrestool -x --type=14 "$exe" >"$work/icon.ico" && [[ -s $work/icon.ico ]]; then
  sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')
  for size in 16 32 48 256; do
    [[ " $sizes" == *" $size "* ]] || fail "no ${size}-pixel icon (has $sizes)"
  done
else
  fail "no icon"
fi

# The manifest, resource 1 as the loader wants it: each setting in the namespace Windows reads it from.
wrestool -x --raw --type=24 --name=1 "$exe" >"$work/manifest"
if ! xmllint --noout "$work/manifest" 2>"$work/xml-errors"; then
  fail "the manifest is not well-formed XML: $(cat "$work/xml-errors")"
else
  asm3=urn:schemas-microsoft-com:asm.v3
  smi=http://schemas.microsoft.com/SMI
  while IFS='|' read -r element namespace attribute wanted; do
    path="//*[local-name()='$element' and namespace-uri()='$namespace']"
    [[ -n $attribute ]] && path+="/@$attribute"
    got=$(xmllint --xpath "string($path)" "$work/manifest")
    [[ $got == "$wanted" ]] || fail "manifest: $element${attribute:+ $attribute} is '$got', wanted '$wanted'"
  done <<EOF_CASES
dpiAwareness|$smi/2016/WindowsSettings||PerMonitorV2
dpiAware|$smi/2005/WindowsSettings||true/pm
activeCodePage|$smi/2019/WindowsSettings||UTF-8
requestedExecutionLevel|$asm3|level|asInvoker
supportedOS|urn:schemas-microsoft-com:compatibility.v1|Id|{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}
EOF_CASES
  controls="//*[local-name()='dependentAssembly']/*[local-name()='assemblyIdentity']"
  controls+="[@name='Microsoft.Windows.Common-Controls' and @version='6.0.0.0' and @publicKeyToken='6595b64144ccf1df']"
  [[ $(xmllint --xpath "count($controls)" "$work/manifest") == 1 ]] || fail "manifest: no dependency on common controls 6"
fi

finish "$name's version $version, icon and manifest"
