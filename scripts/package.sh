#!/usr/bin/env bash
# Builds the Debian package (release build with debug information, stripped) and
# checks it: lintian with every tag down to the pedantic ones, the desktop entry and the
# AppStream metainfo. The packages end up in the build directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${RX_PACKAGE_BUILD_DIR:-$root/build-package}"

"$root/scripts/setup.sh" lintian appstream desktop-file-utils dpkg-dev file
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRX_BUILD_TESTS=OFF \
  -DCMAKE_STRIP="$root/packaging/strip.sh" >/dev/null
cmake --build "$build" -j "$(nproc)" --target rx58l0103 rx58l0103-cli rx58l0103-sim rx_packaging_files
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)

shopt -s nullglob
packages=("$build"/*.deb)
((${#packages[@]})) || { echo "no package built" >&2; exit 1; }
lintian -E -I --pedantic --fail-on error,warning,info,pedantic "${packages[@]}"

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$build"/rx58l0103_*.deb "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
appstreamcli validate --pedantic --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
for program in "$contents"/usr/bin/*; do
  page="$contents/usr/share/man/man1/$(basename "$program").1.gz"
  [[ -f "$page" ]] || { echo "no manual page for $(basename "$program")" >&2; exit 1; }
done
printf 'Checked: %s\n' "${packages[@]##*/}"
