#!/usr/bin/env bash
# Measures Quorimo's start-up against a bare Qt dialog on a private Xvfb.
#
#   bench/startup.sh [BUILD_DIR] [--runs N] [--settle MS]
#
# QUORIMO_PROGRAM=path measures another build of the program (before and after
# a change) against the same baseline; QUORIMO_BASELINE=path another baseline
# (build/bench/text_dialog, or the program before a change).
#
# Both programs get the same environment: the X platform, a runtime directory
# of their own as a desktop session would give them, and no session bus, so
# that neither tries to start one in the middle of the measurement.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    build="$(cd "$1" && pwd)"
    shift
fi

for teil in quorimo bench/bare_dialog bench/startup_bench; do
    if [ ! -x "$build/$teil" ]; then
        echo "startup.sh: $build/$teil is not built (startup_bench needs libxcb1-dev and" \
             "libxcb-damage0-dev when the build is configured)" >&2
        exit 1
    fi
done
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is not installed (xvfb)" >&2; exit 1; }

laufzeit="$(mktemp -d)" # 0700, ours alone
xvfb=""
aufraeumen() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$laufzeit"
}
trap aufraeumen EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
# -noreset: otherwise it resets whenever a measured program has ended, and the
# next one may be refused while it does.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$laufzeit/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$laufzeit/display" ] && break
    sleep 0.1
done
[ -s "$laufzeit/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR \
    DISPLAY=":$(head -n1 "$laufzeit/display")" XDG_RUNTIME_DIR="$laufzeit" \
    DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$build/bench/startup_bench" "$@" "${QUORIMO_PROGRAM:-$build/quorimo}" \
    "${QUORIMO_BASELINE:-$build/bench/bare_dialog}"
