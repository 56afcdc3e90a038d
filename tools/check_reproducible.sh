#!/usr/bin/env bash
# Builds the binary packages a second time from the source package that
# `./build.sh package` made (build-package/quorimo_<version>.dsc), in another
# folder, with another umask and time zone, and compares the .deb files byte
# for byte with the first build's. Builds the first one when there is none.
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
    dpkg-buildpackage -us -uc -b -J"$(nproc)" >"$arbeit/build.log" 2>&1) ||
    { tail -n 40 "$arbeit/build.log"; exit 1; }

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
