#!/usr/bin/env bash
# Configures and builds into ./build (incremental; ccache keeps rebuilds cheap).
# JOBS=n limits the parallel compiles (default: all cores).
set -euo pipefail
# Paths under the source root reach ccache relative, so a clone in another
# folder (a fresh CI checkout) still hits the cache.
export CCACHE_BASEDIR=$(cd "$(dirname "$0")/.." && pwd)
# A warning in our own code fails this build (QOR_WERROR in CMakeLists.txt).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOR_WERROR=ON >/dev/null
cmake --build build ${JOBS:+-j "$JOBS"}
