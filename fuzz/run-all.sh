#!/usr/bin/env bash
# Runs every fuzz target for a short while on its seed corpus; any crash fails the run.
set -euo pipefail
dir=${1:?build dir}
secs=${FUZZ_SECONDS:-10}
here=$(cd "$(dirname "$0")" && pwd)
status=0
ran=0
for f in "$dir"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f"); name=${name#fuzz_}
  work=$(mktemp -d)
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$work/"
  if "$f" -max_total_time="$secs" -rss_limit_mb=2048 "$work" >"$work.log" 2>&1; then
    echo "fuzz $name: ok"
  else
    echo "fuzz $name: FAILED"; tail -40 "$work.log"; status=1
  fi
  ran=$((ran + 1))
  rm -rf "$work" "$work.log"
done
echo "fuzz targets run: $ran"
exit $status
