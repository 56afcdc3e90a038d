#!/usr/bin/env bash
# Builds the binary packages a second time from the source package that
# `./build.sh package` made (build-package/quorimo_<version>.dsc), in another
# folder, with another umask and time zone, and compares the .deb files byte
# for byte with the first build's. Builds the first one when there is none.
# The second build is without the tests (the nocheck profile and
# DEB_BUILD_OPTIONS=nocheck, GoogleTest hidden from CMake): the program builds
# without any test library, and the tests change nothing in the packages.
# (--no-check: the source package is our own, just built, and unsigned.)
set -euo pipefail

start=$SECONDS
# shellcheck source=SCRIPTDIR/../build.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build.sh"
installiere_fehlende dpkg-dev debhelper

version="$(projektversion)"
architektur="$(dpkg --print-architecture)"
erste="$root/build-package"
[ -f "$erste/quorimo_${version}_${architektur}.deb" ] || "$root/build.sh" package

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
zweite="$arbeit/anderswo"
mkdir "$zweite"
dpkg-source --no-check -x "$erste/quorimo_${version}.dsc" "$zweite/quorimo-$version" >/dev/null
(cd "$zweite/quorimo-$version" && umask 0002 && TZ=Pacific/Kiritimati \
    DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck" \
    dpkg-buildpackage -us -uc -b -Pnocheck -J"$(nproc)" >"$arbeit/build.log" 2>&1) ||
    { tail -n 40 "$arbeit/build.log"; exit 1; }
if grep -E 'tests passed|core_tests' "$arbeit/build.log"; then
    echo "the build without the tests built or ran some"
    exit 1
fi

gleich=1
for deb in "$erste"/*_"${architektur}".deb; do
    name="$(basename "$deb")"
    if cmp -s "$deb" "$zweite/$name"; then
        echo "same    $(sha256sum "$deb" | cut -d' ' -f1)  $name"
    else
        echo "DIFFERS $name: $(sha256sum "$deb" | cut -d' ' -f1) and" \
             "$(sha256sum "$zweite/$name" 2>/dev/null | cut -d' ' -f1)"
        gleich=0
    fi
done
if [ "$gleich" -ne 1 ]; then
    echo "Reproducibility: the two builds differ (diffoscope shows where) ($((SECONDS - start)) s)."
    exit 1
fi
echo "Reproducibility: both builds gave the same .deb files ($((SECONDS - start)) s)."
