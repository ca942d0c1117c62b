#!/usr/bin/env bash
# first_window.sh - how long a newcomer waits for the first window: the time
# from a fresh clone to the mapped window of `./build.sh run PROGRAM`, for two
# revisions side by side.
#
#   bench/first_window.sh [--rounds N] [--program NAME] REV_A REV_B
#
# Every round clones this repository afresh for A, then for B, and runs
# ./build.sh run PROGRAM in the clone against a private Xvfb; the clock stops
# when the program's window is mapped. Packages must already be installed
# (run ./build.sh test once): what is timed is configure, build and start.
# The clone itself is not timed. Prints each time, then the medians and B/A.
#
# Needs git, Xvfb, xdotool and awk.
set -euo pipefail
rounds=3
program=fendro
while [ $# -gt 2 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || { sed -n '5p' "$0" | sed 's/^#   /usage: /' >&2; exit 2; }
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
title=$(tr '[:lower:]' '[:upper:]' <<< "${program:0:1}")${program:1}
work=$(mktemp -d)
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")

# One clone-build-start of REV; prints the seconds to the mapped window.
first_window() {
  local rev=$1 tree="$work/tree"
  rm -rf "$tree"
  git clone -q "$repo" "$tree"
  git -C "$tree" checkout -q "$rev"
  local start end pid
  start=$(date +%s.%N)
  (cd "$tree" && exec ./build.sh run "$program" > "$work/log" 2>&1) &
  pid=$!
  if ! timeout 1800 xdotool search --sync --onlyvisible --name "^$title\$" > /dev/null; then
    echo "no window from $rev:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  end=$(date +%s.%N)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  awk -v s="$start" -v e="$end" 'BEGIN {print e - s}'
}

declare -a times_a times_b
for r in $(seq "$rounds"); do
  a=$(first_window "$1"); times_a+=("$a")
  b=$(first_window "$2"); times_b+=("$b")
  printf 'round %d  A %6.1f s  B %6.1f s\n' "$r" "$a" "$b"
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
ma=$(median "${times_a[@]}")
mb=$(median "${times_b[@]}")
printf 'median  A %6.1f s  B %6.1f s  B/A %.2f\n' "$ma" "$mb" "$(awk -v a="$ma" -v b="$mb" 'BEGIN {print b / a}')"
