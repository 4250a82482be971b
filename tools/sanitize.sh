#!/usr/bin/env bash
# Builds the tests with address and undefined-behaviour sanitizers into
# ./build-asan and runs them. Any sanitizer report fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# As in build.sh: cache hits from a clone in any folder.
export CCACHE_BASEDIR=$(dirname "$here")
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DQOR_SANITIZE=ON -DQOR_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan ${JOBS:+-j "$JOBS"}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
