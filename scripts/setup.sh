#!/usr/bin/env bash
# Shared set-up of scripts/editor.sh and scripts/test.sh: installs the Debian 12 packages that are
# missing (quick and idempotent when everything is there), configures and builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PKGS=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-5compat-dev qt6-svg-dev qt6-multimedia-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libarchive-dev libbz2-dev zlib1g-dev libpugixml-dev libxml2-dev libcurl4-openssl-dev
  libbenchmark-dev
  xvfb xauth x11-apps xdotool imagemagick fonts-dejavu-core
  fonts-liberation fonts-roboto-unhinted fonts-comfortaa fonts-quicksand fonts-comic-neue fonts-play
  fonts-dseg fonts-wqy-microhei
  iproute2 util-linux
  python3-pyftpdlib
)

vx_install_packages() {
  declare -A have=()
  while read -r st pkg; do [ "$st" = ii ] && have[$pkg]=1; done \
    < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 2>/dev/null)
  local missing=()
  for p in "${PKGS[@]}"; do [ -n "${have[$p]:-}" ] || missing+=("$p"); done
  if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    local SUDO=
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/tmp/vx-apt.log 2>&1; then
      tail -40 /tmp/vx-apt.log
      exit 1
    fi
  fi
}

vx_build() {
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  BUILD="${BUILD_DIR:-$ROOT/build}"   # inside the clone: ccache base_dir
  JOBS="${JOBS:-$(nproc)}"
  # Debug builds with line tables and function names but no variable records (-g1): backtraces
  # and sanitizer reports keep file and line, and the compile steps do a sixth less work. The
  # libraries are built with -Og (VX_LIBRARY_OPTIMIZE in cmake/VxPch.cmake): the tests' model
  # work takes about half the processor time. A build folder of your own (cmake -S . -B mybuild)
  # keeps CMake's full -g and -O0 for the debugger.
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVX_LIBRARY_OPTIMIZE=-Og >/dev/null
  cmake --build "$BUILD" -j"$JOBS"
}
