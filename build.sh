#!/usr/bin/env bash
# build.sh - install what is missing, build, and run a lesson program or the tests.
#
#   ./build.sh run PROGRAM   start PROGRAM in a window (aldova benrith corvel emvar dremmit fendro)
#   ./build.sh test          build with warnings as errors and run the whole test suite
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config libsdl2-dev libcairo2-dev libfontconfig-dev libx11-dev
          libxtst-dev libxdamage-dev libgtest-dev libbenchmark-dev fonts-ipafont-gothic fonts-liberation2
          xvfb xdotool)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build build -j"$(nproc)"
}

case "${1:-}" in
  run)
    [ -n "${2:-}" ] || { echo "usage: $0 run PROGRAM" >&2; exit 2; }
    install_missing
    build
    exec "build/programs/$2"
    ;;
  test)
    install_missing
    build -DLESSONS_WERROR=ON
    cd build && ctest -j"$(nproc)" --output-on-failure --timeout 600
    ;;
  *)
    echo "usage: $0 run PROGRAM | $0 test" >&2
    exit 2
    ;;
esac
