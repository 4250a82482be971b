#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang, every library
# instrumented for coverage and with the address and undefined-behaviour
# sanitizers, into ./build-fuzz, then runs each target for a short time from
# an empty corpus. Any crash, sanitizer report or leak fails the run.
# Only the targets and the libraries they link are built, not the program.
# FUZZ_SECONDS sets each target's time (default 20).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
bash tools/deps.sh fuzz
export CCACHE_BASEDIR=$(pwd)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined \
  -DQOR_BUILD_BENCH=OFF >/dev/null
mapfile -t targets < <(sed -n 's/^qor_fuzz(\([A-Za-z_0-9]*\).*/fuzz_\1/p' tests/fuzz/CMakeLists.txt)
cmake --build build-fuzz ${JOBS:+-j "$JOBS"} --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
run() {  # one target: its own empty corpus, its own log
  mkdir -p "$work/$1"
  if build-fuzz/tests/fuzz/"$1" -max_total_time="${FUZZ_SECONDS:-20}" -rss_limit_mb=2048 \
       -artifact_prefix="$work/$1/" "$work/$1" >"$work/$1.log" 2>&1; then
    echo "fuzz.sh: $1 $(grep -o 'Done [0-9]* runs' "$work/$1.log" | tail -n 1)"
  else
    echo "fuzz.sh: $1 FAILED"; tail -n 40 "$work/$1.log"; return 1
  fi
}
export -f run; export work here
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run {}'
echo "fuzz.sh: ${#targets[@]} targets ran clean."
