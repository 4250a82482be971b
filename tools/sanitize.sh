#!/usr/bin/env bash
# Builds every test program and fuzz target with clang, with the address and
# undefined-behaviour sanitizers and libFuzzer's coverage, into ./build-asan,
# and runs the tests. Any sanitizer report fails the run. The program itself
# and the benchmarks are not built; tools/fuzz.sh runs the fuzz targets of
# this same build. With the argument "build" it only builds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
bash tools/deps.sh fuzz
# As in build.sh: cache hits from a clone in any folder.
export CCACHE_BASEDIR=$(pwd)
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
  -DQOR_SANITIZE=ON -DQOR_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan ${JOBS:+-j "$JOBS"} --target qor_tests
if [ "${1:-}" = build ]; then exit 0; fi
# The allocator keeps the memory the program frees instead of giving it
# back every few seconds: each release flushed every core's address cache,
# a tenth of a test program's time, and the errors found are the same.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_release_to_os_interval_ms=-1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
