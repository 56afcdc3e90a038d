#!/usr/bin/env bash
# A binNMU of the release, as Debian's build daemons make one when a library
# it links changes (every Qt transition): the source package that
# `./build.sh package` made (it is built first when there is none), in
# another folder, with an entry from `dch --bin-nmu` (version <release>+b1),
# built with its core tests; then the built package installed and tested by
# autopkgtest (debian/tests) on this machine, as `./build.sh autopkgtest` does.
set -euo pipefail

start=$SECONDS
# shellcheck source=SCRIPTDIR/../build.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build.sh"
installiere_fehlende dpkg-dev debhelper devscripts autopkgtest

version="$(projektversion)"
architektur="$(dpkg --print-architecture)"
erste="$root/build-package"
[ -f "$erste/quorimo_${version}.dsc" ] || "$root/build.sh" package

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
quelle="$arbeit/quorimo-$version"
dpkg-source --no-check -x "$erste/quorimo_${version}.dsc" "$quelle" >/dev/null
(cd "$quelle" && DEBFULLNAME=Quorimo DEBEMAIL=feedback@example.org \
    dch --bin-nmu --preserve "Rebuild against the libraries of the day.")
binnmu="$(cd "$quelle" && dpkg-parsechangelog -SVersion)"
[ "$binnmu" = "$version+b1" ] || { echo "dch --bin-nmu made $binnmu, not $version+b1"; exit 1; }

(cd "$quelle" && dpkg-buildpackage -us -uc -B -J"$(nproc)" >"$arbeit/build.log" 2>&1) ||
    { tail -n 60 "$arbeit/build.log"; exit 1; }
# The core tests ran, and all passed.
grep -E '^[0-9]+% tests passed, 0 tests failed out of [0-9]+' "$arbeit/build.log" ||
    { echo "the binNMU's build ran no tests"; tail -n 60 "$arbeit/build.log"; exit 1; }
deb="$arbeit/quorimo_${binnmu}_${architektur}.deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$binnmu" ] || { echo "$deb is not version $binnmu"; exit 1; }

als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)
"${als_root[@]}" autopkgtest -B "$arbeit"/*_"${architektur}".deb "$quelle" -- null
echo "binNMU: $binnmu built, passed its core tests and debian/tests ($((SECONDS - start)) s)."
