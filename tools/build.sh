#!/usr/bin/env bash
# Configures and builds into ./build (incremental; ccache keeps rebuilds cheap).
# JOBS=n limits the parallel compiles (default: all cores).
set -euo pipefail
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build ${JOBS:+-j "$JOBS"}
