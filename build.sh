#!/usr/bin/env bash
# ./build.sh            build the game
# ./build.sh run ARGS   build, then start the game with ARGS
# ./build.sh test       build the sanitized test build and run every test, then the threaded rules'
#                       tests under ThreadSanitizer (and the fuzzers, briefly)
# ./build.sh bench      build optimized and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libpugixml-dev libsqlite3-dev libcurl4-openssl-dev googletest libgtest-dev
  libbenchmark-dev fonts-dejavu-core fonts-droid-fallback clang libclang-rt-14-dev libimgui-dev
  libpolyclipping-dev)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

JOBS=$(nproc)

configure_build() { # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

cmd=${1:-build}
[ $# -gt 0 ] && shift
ensure_packages

case "$cmd" in
  build)
    configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPC_TESTS=OFF
    ;;
  run)
    configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPC_TESTS=OFF
    exec ./build/puzzle-collection "$@"
    ;;
  test)
    configure_build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPC_SANITIZE=ON -DPC_BENCH=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    # Leaks inside system libraries (desktop bus, X11, GL and SDL's drivers) are not ours.
    export LSAN_OPTIONS=suppressions=$(pwd)/tools/lsan.supp
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    set +e
    ctest --test-dir build-test --output-on-failure -j "$JOBS" | tee build-test/ctest.log
    status=${PIPESTATUS[0]}
    set -e
    echo "The five slowest tests:"
    grep -oE 'Test +#[0-9]+: [^ ]+ .* +[0-9.]+ sec' build-test/ctest.log |
      sed -E 's/^Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 s  \1/' | sort -rn | head -5 || true
    [ "$status" -eq 0 ] || exit "$status"
    # The one threaded part of the rules (the Escape solver), once more under ThreadSanitizer,
    # in a small build of its own: the rules library and its tests only. The level pack's
    # checks, long and single-threaded apart from the solver, ran in the main suite.
    cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPC_TSAN=ON -DPC_BENCH=OFF >/dev/null
    cmake --build build-tsan -j "$JOBS" --target escape_rules_tests
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
      ctest --test-dir build-tsan --output-on-failure -j "$JOBS" -E 'LevelPack'
    configure_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPC_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DPC_TESTS=OFF -DPC_BENCH=OFF
    ./fuzz/run-all.sh build-fuzz
    ;;
  bench)
    configure_build build-bench -DCMAKE_BUILD_TYPE=Release -DPC_TESTS=OFF
    for b in build-bench/bench/bench_*; do
      [ -x "$b" ] && "$b" --exe "$(pwd)/build-bench/puzzle-collection"
    done
    ;;
  *)
    echo "usage: $0 [build|run ARGS|test|bench]" >&2
    exit 2
    ;;
esac
