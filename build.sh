#!/usr/bin/env bash
# Quick start for Quorimo on Debian 12: installs whatever is missing, builds,
# then starts the program or runs the tests.
#
#   ./build.sh run         build and start Quorimo
#   ./build.sh test        build and run every test
#   ./build.sh sanitize    the same tests built with AddressSanitizer and UBSan
#   ./build.sh bench       build and run the benchmarks
#   ./build.sh format      check that the sources follow .clang-format
#   ./build.sh package     build the Debian source and binary packages (dpkg-buildpackage)
#   ./build.sh autopkgtest install the built packages and run debian/tests on them
#
# With QUORIMO_STRICT=1 (CI sets it) every warning is an error. Sourced, it only
# defines its functions (tools/check_package.sh uses installiere_fehlende).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
aufgabe="${1:-run}"

# qt6-base-private-dev: the accessibility tests reach the offscreen platform's
# event bridge through Qt's private API. qt6-base-dev also brings Qt Print
# Support, which the print module links. poppler-utils: the report tests read
# the PDFs back with pdftotext and pdfinfo. qt6-tools-dev and qt6-l10n-tools:
# lupdate and lrelease for the translations; qt6-translations-l10n: Qt's own
# texts in German. xvfb: the program started on the display -display names.
# xvfb, xdotool, dbus, at-spi2-core, python3-gi and gir1.2-atspi-2.0: the
# random-input test drives the real program from outside and reads it through
# the accessibility bus.
pakete=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev
        qt6-l10n-tools qt6-translations-l10n libgtest-dev libbenchmark-dev fonts-liberation
        poppler-utils xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0)

installiere_fehlende() {
    local fehlend=()
    for paket in "${pakete[@]}" "$@"; do
        # One line per architecture where a foreign one is installed too.
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$paket" 2>/dev/null | grep -qx installed; then
            fehlend+=("$paket")
        fi
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "Installing: ${fehlend[*]}"
    local als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    "${als_root[@]}" apt-get update -qq
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        "${fehlend[@]}"
}

baue() {
    local verzeichnis="$1"
    shift
    local streng=OFF
    [ "${QUORIMO_STRICT:-0}" = 1 ] && streng=ON
    local optionen=("$@" "-DCMAKE_COMPILE_WARNING_AS_ERROR=$streng")
    # The options the folder was last configured with: configure again when
    # they differ, so that a strict run never reuses a lenient build.
    local merker="$root/$verzeichnis/build.sh-options" jetzt
    jetzt="$(printf '%s\n' "${optionen[@]}")"
    if [ ! -f "$root/$verzeichnis/CMakeCache.txt" ] || [ ! -f "$merker" ] ||
        [ "$(cat "$merker")" != "$jetzt" ]; then
        # An option given last time and not now goes back to its default.
        local zuruecksetzen=() alt name
        if [ -f "$merker" ]; then
            while IFS= read -r alt; do
                [[ "$alt" == -D* ]] || continue
                name="${alt#-D}"
                name="${name%%[:=]*}"
                grep -q -- "^-D$name[:=]" <<<"$jetzt" || zuruecksetzen+=("-U$name")
            done <"$merker"
        fi
        cmake -S "$root" -B "$root/$verzeichnis" -G Ninja "${zuruecksetzen[@]}" "${optionen[@]}"
        printf '%s\n' "$jetzt" >"$merker"
    fi
    cmake --build "$root/$verzeichnis" --parallel "$(nproc)"
}

teste() {
    local verzeichnis="$1"
    ctest --test-dir "$root/$verzeichnis" --output-on-failure --parallel "$(nproc)"
}

# The version, set once in CMakeLists.txt.
projektversion() {
    sed -n 's/^project(Quorimo VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"
}

# The Debian package from debian/, as Debian builds it (dpkg-buildpackage, the
# source package and the binary ones), in build-package/: the sources are
# copied to build-package/quorimo-<version>/ first (what git tracks or would
# add, as they are now), since dpkg-buildpackage writes its results beside the
# source folder.
paketiere() {
    installiere_fehlende dpkg-dev debhelper
    local version quelle
    version="$(projektversion)"
    quelle="$root/build-package/quorimo-$version"
    rm -rf "$root/build-package"
    mkdir -p "$quelle"
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        local datei dateien=()
        while IFS= read -r -d '' datei; do
            [ -e "$root/$datei" ] && dateien+=("$datei") # not one deleted and not yet committed
        done < <(git -C "$root" ls-files -z --cached --others --exclude-standard)
        printf '%s\0' "${dateien[@]}" | tar -C "$root" --null -T - -cf - | tar -C "$quelle" -xf -
    else
        tar -C "$root" --exclude=./build --exclude='./build-*' --exclude=./screenshots-out \
            -cf - . |
            tar -C "$quelle" -xf -
    fi
    # The Build-Depends, when one is missing.
    if ! (cd "$quelle" && dpkg-checkbuilddeps 2>/dev/null); then
        local als_root=()
        [ "$(id -u)" -ne 0 ] && als_root=(sudo)
        "${als_root[@]}" apt-get update -qq
        (cd "$quelle" && "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get build-dep -y -qq ./)
    fi
    (cd "$quelle" && dpkg-buildpackage -us -uc -J"$(nproc)")
    ls "$root"/build-package/*.changes "$root"/build-package/*.deb
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

case "$aufgabe" in
run)
    installiere_fehlende
    baue build
    exec "$root/build/quorimo"
    ;;
test)
    installiere_fehlende
    baue build
    teste build
    ;;
sanitize)
    installiere_fehlende
    baue build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORIMO_SANITIZE=ON -DQUORIMO_BENCHMARKS=OFF
    teste build-sanitize
    ;;
format)
    installiere_fehlende clang-format
    cd "$root"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    echo "Formatting: every source follows .clang-format."
    ;;
bench)
    installiere_fehlende xvfb libxcb1-dev libxcb-damage0-dev
    baue build
    if [ ! -x "$root/build/bench/startup_bench" ]; then
        # configured before the xcb headers were there: look for them again
        cmake "$root/build" >/dev/null
        cmake --build "$root/build" --parallel "$(nproc)"
    fi
    "$root/build/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
    "$root/build/bench/dialog_bench" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true
    "$root/build/bench/arbeitsblatt_bench" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true
    bash "$root/bench/startup.sh" "$root/build"
    ;;
package)
    paketiere
    ;;
autopkgtest)
    # The packages in build-package/, built first when there are none. The null
    # runner installs them, and what debian/tests needs, on this machine.
    installiere_fehlende autopkgtest
    version="$(projektversion)"
    changes="$root/build-package/quorimo_${version}_$(dpkg --print-architecture).changes"
    [ -f "$changes" ] || paketiere
    als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    "${als_root[@]}" autopkgtest "$changes" -- null
    ;;
*)
    echo "usage: $0 run|test|sanitize|bench|format|package|autopkgtest" >&2
    exit 2
    ;;
esac
