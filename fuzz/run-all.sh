#!/usr/bin/env bash
# Runs every fuzz target for a short while on its seed corpus (fuzz/corpus/<target>, or
# a puzzle kind's src/modes/<kind>/fuzz/corpus/<target>), several at once; any crash
# fails the run.
set -euo pipefail
dir=${1:?build dir}
secs=${FUZZ_SECONDS:-10}
jobs=${FUZZ_JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
results=$(mktemp -d)

run_one() { # target
  local f=$1 name work
  name=$(basename "$f"); name=${name#fuzz_}
  work=$(mktemp -d)
  for seeds in "$here/corpus/$name" "$here"/../src/modes/*/fuzz/corpus/"$name"; do
    [ -d "$seeds" ] && cp -r "$seeds/." "$work/"
  done
  if "$f" -max_total_time="$secs" -rss_limit_mb=2048 "$work" >"$work.log" 2>&1; then
    echo "fuzz $name: ok" >"$results/$name"
  else
    { echo "fuzz $name: FAILED"; tail -40 "$work.log"; } >"$results/$name"
  fi
  rm -rf "$work" "$work.log"
}

ran=0
for f in "$dir"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$f" &
  ran=$((ran + 1))
done
wait
status=0
for r in "$results"/*; do
  [ -e "$r" ] || continue
  cat "$r"
  grep -q ': FAILED' "$r" && status=1
done
rm -rf "$results"
echo "fuzz targets run: $ran"
exit $status
