#!/usr/bin/env bash
# build_script_test.sh CASE BUILD_SH - checks what `build.sh run` asks of
# apt-get and cmake. build.sh is copied into a fresh folder (so that no real
# program is started at its end) and runs with dpkg-query saying nothing is
# installed and apt-get, sudo and cmake only logging their arguments.
set -u
case_name=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/tree"
cp "$script" "$work/tree/build.sh"
for tool in apt-get cmake; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/calls"\n' "$tool" "$work" > "$work/bin/$tool"
done
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\n"$@"\n' > "$work/bin/sudo"
chmod +x "$work/bin/"*
touch "$work/calls"

fail=0
check() {  # DESCRIPTION COMMAND...
  local what=$1
  shift
  "$@" || { echo "FAIL: $what"; fail=1; }
}

run() {  # ARGS... -> $status, $err
  err=$(PATH="$work/bin:$PATH" bash "$work/tree/build.sh" "$@" 2>&1 >/dev/null)
  status=$?
}

case $case_name in
  unknown)
    for name in fendr Fendro "" ../programs/fendro "fendro;true"; do
      : > "$work/calls"
      run run "$name"
      check "\"$name\": exit 2 (was $status)" test "$status" -eq 2
      check "\"$name\": one line naming the six programs: $err" \
        test "$(printf '%s\n' "$err" | wc -l)" -eq 1 -a -n "$(printf '%s' "$err" | grep 'aldova benrith corvel emvar dremmit fendro')"
      check "\"$name\": nothing installed or built: $(cat "$work/calls")" test ! -s "$work/calls"
    done
    ;;
  known)
    : > "$work/calls"
    run run fendro
    apt=$(grep '^apt-get install' "$work/calls")
    check "installs the libraries and fonts the program needs: $apt" \
      grep -q 'libsdl2-dev.*libcairo2-dev.*fonts-ipafont-gothic' <<< "$apt"
    for tool in libgtest-dev libbenchmark-dev xvfb xdotool; do
      check "leaves the test tool $tool out: $apt" test -z "$(grep -w -- "$tool" <<< "$apt")"
    done
    configure=$(grep '^cmake -S' "$work/calls")
    check "configures build/ without tests or warnings as errors: $configure" \
      grep -q -- '-B build .*-DLESSONS_WERROR=OFF' <<< "$configure"
    check "does not ask for the tests: $configure" test -z "$(grep -- BUILD_TESTING=ON <<< "$configure")"
    check "builds the program's target only: $(cat "$work/calls")" grep -q -- '^cmake --build build .*--target fendro$' "$work/calls"
    ;;
esac
exit $fail
