#!/usr/bin/env bash
# Runs the libFuzzer targets of the file readers for a short time each, from
# a corpus seeded with the files the tests' writers make (fuzz_semi), so that
# the time goes past the readers' magic headers. The targets come from
# tools/sanitize.sh's build (./build-asan: clang, every library instrumented
# for coverage and with the address and undefined-behaviour sanitizers);
# what that build lacks is built here. Any crash, sanitizer report or leak
# fails the run, and the failing input is printed as the command that
# reproduces it and its bytes in Base64, and kept under build-asan/fuzz/.
# FUZZ_SECONDS sets each target's time (default 20).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
bash tools/deps.sh fuzz
export CCACHE_BASEDIR=$(pwd)
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
  -DQOR_SANITIZE=ON -DQOR_BUILD_BENCH=OFF >/dev/null
mapfile -t targets < <(sed -n 's/^qor_fuzz(\([A-Za-z_0-9]*\).*/fuzz_\1/p' tests/fuzz/CMakeLists.txt)
cmake --build build-asan ${JOBS:+-j "$JOBS"} --target "${targets[@]}" fuzz_semi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp
# Kept after the run: a red run's input stays where the message says.
bins=$PWD/build-asan/tests/fuzz
work=$PWD/build-asan/fuzz
rm -rf "$work"; mkdir -p "$work/semi"
(cd "$work" && TMPDIR="$work" "$bins/fuzz_semi" semi)
run() {  # one target: its corpus seeded from the writers, its own log
  local nome=${1#fuzz_} bin=$bins/$1
  mkdir -p "$work/$nome/corpus" "$work/$nome/crash"
  if [ -d "$work/semi/$nome" ]; then cp "$work/semi/$nome"/* "$work/$nome/corpus/"; fi
  if (cd "$work/$nome" && TMPDIR="$work/$nome" "$bin" -max_total_time="${FUZZ_SECONDS:-20}" -rss_limit_mb=2048 \
       -artifact_prefix="$work/$nome/crash/" corpus >"$work/$nome.log" 2>&1); then
    echo "fuzz.sh: $1 $(grep -o 'Done [0-9]* runs' "$work/$nome.log" | tail -n 1)" \
         "from $(ls "$work/semi/$nome" 2>/dev/null | wc -l) seeds"
    return 0
  fi
  echo "fuzz.sh: $1 FAILED"; tail -n 40 "$work/$nome.log"
  for f in "$work/$nome/crash"/*; do
    [ -f "$f" ] || continue
    echo "fuzz.sh: to reproduce, write these bytes to a file and run build-asan/tests/fuzz/$1 on it:"
    echo "  base64 -d > input <<'FINE'"; base64 "$f" | sed 's/^/  /'; echo "  FINE"
    echo "  build-asan/tests/fuzz/$1 input   # kept as $f"
  done
  return 1
}
export -f run; export work bins
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run {}'
echo "fuzz.sh: ${#targets[@]} targets ran clean."
