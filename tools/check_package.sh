#!/usr/bin/env bash
# Builds the Debian source and binary packages and checks them without
# installing them: lintian finds no error or warning and no pedantic tag in
# either, the desktop entry and the AppStream data validate, the package holds
# exactly the expected files and the dependencies dpkg-shlibdeps found, the
# changelog is the release's, its stripped program holds no build path and no
# RUNPATH, is hardened (hardening-check, and the compiler's flags recorded in
# the debug information), starts offscreen,
# links no printing and finds the print module where the package puts it, and
# debian/rules takes the versions Debian gives a release and refuses another
# release. Root is needed only to install missing tools. (debian/tests checks
# the installed package.)
set -euo pipefail

start=$SECONDS
# shellcheck source=SCRIPTDIR/../build.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build.sh"
installiere_fehlende dpkg-dev devscripts binutils file desktop-file-utils appstream groff-base lintian

"$root/build.sh" package

id=org.example.quorimo
version="$(projektversion)"
architektur="$(dpkg --print-architecture)"
deb="$root/build-package/quorimo_${version}_${architektur}.deb"
changes="$root/build-package/quorimo_${version}_${architektur}.changes"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
baum="$arbeit/paket"
dpkg-deb -x "$deb" "$baum"

icon_edges=(16 24 32 48 64 128 256)
modul="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/quorimo/libquorimo_print.so"
erwartet=(
    /usr/bin/quorimo
    "$modul"
    "/usr/share/applications/$id.desktop"
    "/usr/share/metainfo/$id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$id.svg"
    /usr/share/man/man1/quorimo.1.gz
    /usr/share/man/de/man1/quorimo.1.gz
    /usr/share/doc/quorimo/copyright
    /usr/share/doc/quorimo/changelog.gz
    /usr/share/lintian/overrides/quorimo
)
for edge in "${icon_edges[@]}"; do
    erwartet+=("/usr/share/icons/hicolor/${edge}x${edge}/apps/$id.png")
done

steuerdaten() {
    local feld wert
    for feld in "Package: quorimo" "Version: $version" "Architecture: $architektur"; do
        wert="$(dpkg-deb -f "$deb" "${feld%%:*}")"
        [ "$wert" = "${feld#*: }" ] || { echo "expected $feld, got: $wert"; return 1; }
    done
    # From dpkg-shlibdeps, and the font the templates are laid out for.
    local abhaengig namen
    abhaengig="$(dpkg-deb -f "$deb" Depends)"
    namen="$(tr ',' '\n' <<<"$abhaengig" | awk '{ print $1 }')"
    for paket in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
        libqt6printsupport6 fonts-liberation; do
        grep -qxF "$paket" <<<"$namen" || { echo "Depends lacks $paket: $abhaengig"; return 1; }
    done
}

lintian_pruefung() {
    # The source package and the binary ones. Pedantic tags are fixed or
    # overridden with a reason (debian/*lintian-overrides), informational ones
    # shown.
    lintian --pedantic --display-info --fail-on error,warning,pedantic "$changes"
}

changelog() {
    # The top entry is this release, by the package's maintainer.
    local eintrag feld
    zcat "$baum/usr/share/doc/quorimo/changelog.gz" >"$arbeit/changelog"
    eintrag="$(dpkg-parsechangelog -l "$arbeit/changelog" 2>&1)" || { echo "$eintrag"; return 1; }
    for feld in "Source: quorimo" "Version: $version" \
        "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"; do
        grep -qxF "$feld" <<<"$eintrag" || { echo "changelog: expected $feld"; echo "$eintrag"; return 1; }
    done
}

inhalt() {
    # Files and links only: the folders follow from them.
    diff -u --label expected --label "dpkg-deb --contents" \
        <(printf '%s\n' "${erwartet[@]}" | sort) \
        <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)
}

desktop_eintrag() {
    local eintrag="$baum/usr/share/applications/$id.desktop" ausgabe
    # Hints count too: a clean entry prints nothing.
    if ! ausgabe="$(desktop-file-validate "$eintrag" 2>&1)" || [ -n "$ausgabe" ]; then
        echo "$ausgabe"
        return 1
    fi
    grep -qx "Icon=$id" "$eintrag" || { echo "Icon= is not $id"; return 1; }
    grep -qx "Exec=quorimo" "$eintrag" || { echo "Exec= is not quorimo"; return 1; }
    grep -qx "Exec=quorimo --zoom 150" "$eintrag" || { echo "no projector action"; return 1; }
    grep -qx "Exec=quorimo --language de" "$eintrag" || { echo "no action for German"; return 1; }
}

appstream() {
    # The tree, not the file alone, so that the launchable desktop entry is checked too.
    appstreamcli validate-tree --no-net --pedantic --explain "$baum" || return 1
    grep -q "<release version=\"$version\"" "$baum/usr/share/metainfo/$id.metainfo.xml" ||
        { echo "no release $version in the metainfo"; return 1; }
}

icons() {
    local edge art
    for edge in "${icon_edges[@]}"; do
        art="$(file -b "$baum/usr/share/icons/hicolor/${edge}x${edge}/apps/$id.png")"
        [[ "$art" == "PNG image data, $edge x $edge,"* ]] ||
            { echo "${edge}x${edge}: $art"; return 1; }
    done
    art="$(file -b "$baum/usr/share/icons/hicolor/scalable/apps/$id.svg")"
    [[ "$art" == "SVG Scalable Vector Graphics image"* ]] || { echo "scalable: $art"; return 1; }
}

man_seiten() {
    local seite warnungen
    for seite in "$baum"/usr/share/man/man1/quorimo.1.gz "$baum"/usr/share/man/de/man1/quorimo.1.gz; do
        if ! warnungen="$(zcat "$seite" | groff -man -ww -z -Tutf8 -K utf8 2>&1)" ||
            [ -n "$warnungen" ]; then
            echo "${seite#"$baum"}: $warnungen"
            return 1
        fi
    done
}

kein_build_pfad() {
    # The same sources give the same package wherever they are built: no path
    # of the build is compiled in (the print module is found relative to the
    # program), in UTF-8 or, as Qt keeps its string literals, in UTF-16.
    local datei
    for datei in /usr/bin/quorimo "$modul"; do
        if strings -a "$baum$datei" | grep -F -e "$root" -e build-package ||
            strings -a -el "$baum$datei" | grep -F -e "$root" -e build-package; then
            echo "$datei holds a build path"
            return 1
        fi
    done
}

gestrippt() {
    local datei art
    for datei in /usr/bin/quorimo "$modul"; do
        art="$(file -b "$baum$datei")"
        [[ "$art" == ELF*", stripped"* ]] || { echo "$datei: $art"; return 1; }
    done
}

drucken_beim_ersten_mal() {
    # The program's start loads neither Qt Print Support nor CUPS: only the
    # module links them, and the program looks for it where the package puts
    # it (the path is compiled in as UTF-16).
    local programm modul_braucht
    programm="$(readelf -d "$baum/usr/bin/quorimo" | grep NEEDED)"
    grep -q libQt6Widgets <<<"$programm" || { echo "readelf: no NEEDED entries"; return 1; }
    if grep -E 'libQt6PrintSupport|libcups' <<<"$programm"; then
        echo "the program links printing"
        return 1
    fi
    modul_braucht="$(readelf -d "$baum$modul" | grep NEEDED)"
    grep -q libQt6PrintSupport <<<"$modul_braucht" ||
        { echo "the module does not link Qt Print Support: $modul_braucht"; return 1; }
    strings -a -el "$baum/usr/bin/quorimo" | grep -qxF "$modul" ||
        { echo "the program does not look for the module at $modul"; return 1; }
}

kein_runpath() {
    # No library search path of its own: the program and the module find Qt
    # where the system's libraries are, and the module is found by its path.
    local datei pfade
    for datei in /usr/bin/quorimo "$modul"; do
        pfade="$(readelf -d "$baum$datei" | grep -E 'RUNPATH|RPATH')" || continue
        echo "$datei: $pfade"
        return 1
    done
}

gehaertet() {
    # hardening-check: PIE, stack protector, fortify, relro, immediate binding,
    # stack clash protection (unknown where no function's frame is large
    # enough to need probes). Its control-flow line looks for the IBT and
    # SHSTK note, which the linker writes only when every object has it, and
    # Debian 12's C start files (Scrt1.o, crti.o, crtn.o) have not; so the
    # compiler's command line that the debug information records shows both
    # flags on every file instead, on amd64 with endbr64 at the functions.
    local ausgabe produzenten flag flags=(-fstack-clash-protection)
    ausgabe="$(hardening-check --nocfprotection "$baum/usr/bin/quorimo" "$baum$modul" 2>&1)" ||
        { echo "$ausgabe"; return 1; }
    [ "$architektur" = amd64 ] && flags+=(-fcf-protection)
    dpkg-deb -x "$root/build-package/quorimo-dbgsym_${version}_${architektur}.deb" "$arbeit/dbgsym"
    produzenten="$(find "$arbeit/dbgsym" -name '*.debug' -exec readelf -z -p .debug_str {} + 2>/dev/null |
        grep -o 'GNU C++.*')"
    [ -n "$produzenten" ] || { echo "no compiler command line in the debug information"; return 1; }
    for flag in "${flags[@]}"; do
        if grep -v -e "$flag" <<<"$produzenten"; then
            echo "compiled without $flag"
            return 1
        fi
    done
    if [ "$architektur" = amd64 ] &&
        [ "$(objdump -d "$baum/usr/bin/quorimo" | grep -c endbr64)" -eq 0 ]; then
        echo "no endbr64 in the program"
        return 1
    fi
}

versionen() {
    # debian/rules compares the release only: a binNMU, an NMU, a stable
    # update, a backport, a derivative's version, an epoch or a revision of
    # release 1.1 builds; another release stops the build.
    local cache="$arbeit/cmake" fall erwartet debian status
    mkdir -p "$cache"
    echo "CMAKE_PROJECT_VERSION:STATIC=1.1" >"$cache/CMakeCache.txt"
    for fall in 1.1:ok 1.1+b1:ok 1.1+nmu1:ok 1.1+deb13u1:ok 1.1~bpo12+1:ok 1.1ubuntu0.1:ok \
        1:1.1-3+b2:ok 1.1.0:no 1.10:no 1.2+b1:no 11:no 1.0:no; do
        debian="${fall%:*}"
        erwartet="${fall##*:}"
        status=0
        (cd "$root/build-package/quorimo-$version" &&
            make -s -f debian/rules check-version DEB_VERSION="$debian" builddir="$cache") \
            >/dev/null 2>&1 || status=$?
        if [ "$erwartet" = ok ] && [ "$status" -ne 0 ]; then
            echo "$debian refused"
            return 1
        elif [ "$erwartet" = no ] && [ "$status" -eq 0 ]; then
            echo "$debian taken for release 1.1"
            return 1
        fi
    done
}

startet_offscreen() {
    # A pupil's desktop session: its own home and runtime folder, nothing else
    # from this shell. The start dialog waits for a name, so after 3 s the
    # program must still be running (timeout's 124) and have printed nothing.
    mkdir -p "$arbeit/home" "$arbeit/laufzeit"
    chmod 700 "$arbeit/laufzeit"
    local status=0
    env -i PATH=/usr/bin:/bin HOME="$arbeit/home" XDG_RUNTIME_DIR="$arbeit/laufzeit" \
        LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        timeout 3 "$baum/usr/bin/quorimo" >"$arbeit/stdout" 2>"$arbeit/stderr" || status=$?
    [ "$status" -eq 124 ] || { echo "exit status $status, not still running"; }
    [ -s "$arbeit/stderr" ] && { echo "stderr:"; cat "$arbeit/stderr"; }
    [ "$status" -eq 124 ] && [ ! -s "$arbeit/stderr" ]
}

pruefungen=0
fehler=0
pruefe() {
    local name="$1" ausgabe zeile
    pruefungen=$((pruefungen + 1))
    if ausgabe="$("$2" 2>&1)"; then
        echo "ok      $name"
    else
        echo "FAILED  $name"
        fehler=$((fehler + 1))
    fi
    if [ -n "$ausgabe" ]; then
        while IFS= read -r zeile; do echo "        $zeile"; done <<<"$ausgabe"
    fi
}

echo "Checking $deb ($(stat -c %s "$deb") bytes)"
pruefe "control fields and dependencies" steuerdaten
pruefe "contents" inhalt
pruefe "lintian" lintian_pruefung
pruefe "changelog" changelog
pruefe "desktop-file-validate" desktop_eintrag
pruefe "appstreamcli validate-tree" appstream
pruefe "icon sizes" icons
pruefe "man pages" man_seiten
pruefe "program and module stripped" gestrippt
pruefe "no build path compiled in" kein_build_pfad
pruefe "printing loaded on first use" drucken_beim_ersten_mal
pruefe "no RUNPATH" kein_runpath
pruefe "hardening-check" gehaertet
pruefe "debian/rules' version check" versionen
pruefe "program starts offscreen" startet_offscreen

if [ "$fehler" -ne 0 ]; then
    echo "Package check: $fehler of $pruefungen checks FAILED ($((SECONDS - start)) s)."
    exit 1
fi
echo "Package check: all $pruefungen checks good ($((SECONDS - start)) s)."
