#!/usr/bin/env bash
# walk.sh - walks every step of every topic of the lesson programs headless.
#
#   bench/walk.sh LESSONPLAY OUTDIR [PROGRAM...]       walk, write traces and shots, check
#   bench/walk.sh --no-output LESSONPLAY [PROGRAM...]  walk with neither trace nor shots (timing)
#   bench/walk.sh --empty LESSONPLAY [PROGRAM...]      start each program with no keys (timing floor)
#
# PROGRAM defaults to all six. Each walk is bench/walks/PROGRAM.keys: the
# lessonplay key script (docs/lessonplay.md) with newlines as blanks and lines
# starting with # left out. It runs at --time 08:00:00, so the random seed is
# fixed and two runs of the same build give the same bytes. The trace goes to
# OUTDIR/PROGRAM.trace and the shots to OUTDIR/PROGRAM/ (both replaced). A
# walk passes when lessonplay exits 0 and the trace ends with "end menu": the
# program ended through its menu's last item, neither on the error screen nor
# with keys missing. One line per program: keys, trace lines, shots.
#
# To show that a change leaves every trace and every PNG as it was, walk the
# old build and the new one into two directories and compare them:
#   diff -r A B
# (empty output: byte-identical). --no-output and --empty check only the exit
# status; time them against each other to see what the walks cost above six
# empty starts.
#
# Needs bash, awk, grep, sed, tr, wc, find.
set -u

mode=full
case "${1:-}" in
  --no-output) mode=no-output; shift ;;
  --empty) mode=empty; shift ;;
esac
if [ "$mode" = full ] && [ $# -lt 2 ] || [ $# -lt 1 ]; then
  sed -n '4,6p' "$0" | sed 's/^#   /usage: /' >&2
  exit 2
fi
lessonplay=$1
shift
outdir=
if [ "$mode" = full ]; then
  outdir=$1
  shift
  mkdir -p "$outdir" || exit 2
fi
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(aldova benrith corvel emvar dremmit fendro)
walks=$(dirname "$0")/walks

failed=0
for p in "${programs[@]}"; do
  file=$walks/$p.keys
  if [ ! -f "$file" ]; then
    echo "$p: no walk $file" >&2
    failed=1
    continue
  fi
  keys=$(grep -v '^#' "$file" | tr '\n' ' ' | sed 's/  */ /g; s/^ //; s/ $//')
  # A token NAME*N is N keys; "*" alone is one key.
  count=$(printf '%s\n' "$keys" | tr ' ' '\n' | awk '/.\*[0-9]+$/ { n += substr($0, match($0, /\*[0-9]+$/) + 1); next } NF { n++ } END { print n + 0 }')
  case $mode in
    full)
      rm -rf "${outdir:?}/$p" "${outdir:?}/$p.trace"
      "$lessonplay" "$p" --keys "$keys" --time 08:00:00 --trace "$outdir/$p.trace" --shots "$outdir/$p"
      status=$?
      last=$(tail -n 1 "$outdir/$p.trace" 2>/dev/null)
      if [ $status -ne 0 ] || [ "$last" != "end menu" ]; then
        echo "$p: FAILED (exit status $status, trace ends with \"$last\")" >&2
        failed=1
        continue
      fi
      lines=$(wc -l < "$outdir/$p.trace")
      shots=$(find "$outdir/$p" -name '*.png' | wc -l)
      printf '%-8s keys %5d   trace lines %6d   shots %4d\n' "$p" "$count" "$lines" "$shots"
      ;;
    no-output | empty)
      [ "$mode" = empty ] && keys=
      "$lessonplay" "$p" --keys "$keys" --time 08:00:00
      status=$?
      if [ $status -ne 0 ]; then
        echo "$p: FAILED (exit status $status)" >&2
        failed=1
        continue
      fi
      [ "$mode" = empty ] && count=0
      printf '%-8s keys %5d\n' "$p" "$count"
      ;;
  esac
done
exit $failed
