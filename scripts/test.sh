#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Tests run in a private network namespace
# with only loopback up when the machine allows it, so no test can send a packet off the machine.
# Extra arguments go to ctest (for example -LE slow to leave out the 30-second tests).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
vx_install_packages
vx_build
ccache -s 2>/dev/null | grep -E '^(Cacheable calls|  Hits|  Misses)' || true

export QT_QPA_PLATFORM=offscreen
RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$RUNTIME_DIR"
export XDG_RUNTIME_DIR="$RUNTIME_DIR"
# Most tests wait on other processes, sockets and timers rather than compute: two at a time per
# core keeps the machine busy (the slow loss tests and the long ones start first, and only a few
# tests that start the unit program run at a time, see tests/CMakeLists.txt). Three per core was
# faster on 2 cores (186 s against 215 s, bench/BUILD.md) but crowds the connected tests' phase
# limits, which a loaded machine has run out before. The five tests that only wait (a USB probe
# once a second, a 30-s loss, heartbeats; VX_IDLE_TESTS in cmake/VxTestSlots.cmake) take no
# "busy" slot of the two per core and run beside them: five jobs more.
CTEST=(ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j"$((JOBS * 2 + 5))" --timeout 600 "$@")
if unshare -n true 2>/dev/null; then
  echo "test: running in a private network namespace (loopback only)"
  exec unshare -n bash -c 'ip link set lo up && exec "$@"' bash "${CTEST[@]}"
fi
echo "test: no network namespace available here; running on the host network (tests use loopback only)"
exec "${CTEST[@]}"
