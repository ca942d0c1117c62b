#!/usr/bin/env bash
# build.sh - install what is missing, build, and run a lesson program or the tests.
#
#   ./build.sh run PROGRAM   build PROGRAM alone in build/ and start it in a window
#   ./build.sh test          build everything in build-tests/, warnings as errors, and run every test
#
# The two trees are kept apart so that neither's settings (the tests, warnings
# as errors) change what the other builds, and going from one to the other
# rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")"

PROGRAMS=(aldova benrith corvel emvar dremmit fendro)
# What building and running a program needs.
RUN_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libcairo2-dev libfontconfig-dev libx11-dev
              fonts-ipafont-gothic fonts-liberation2)
# What the tests and benchmarks need besides.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libxtst-dev libxdamage-dev xvfb xdotool)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

case "${1:-}" in
  run)
    [ $# -eq 2 ] || { echo "usage: $0 run PROGRAM  (${PROGRAMS[*]})" >&2; exit 2; }
    known=no
    for p in "${PROGRAMS[@]}"; do [ "$p" = "$2" ] && known=yes; done
    [ $known = yes ] || { echo "$0: no program named \"$2\"; the programs are: ${PROGRAMS[*]}" >&2; exit 2; }
    install_missing "${RUN_PACKAGES[@]}"
    configure build -DLESSONS_WERROR=OFF
    cmake --build build -j"$(nproc)" --target "$2"
    exec "build/programs/$2"
    ;;
  test)
    [ $# -eq 1 ] || { echo "usage: $0 test" >&2; exit 2; }
    install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    configure build-tests -DBUILD_TESTING=ON -DLESSONS_WERROR=ON
    cmake --build build-tests -j"$(nproc)"
    cd build-tests && ctest -j"$(nproc)" --output-on-failure --timeout 600
    ;;
  *)
    echo "usage: $0 run PROGRAM | $0 test" >&2
    exit 2
    ;;
esac
