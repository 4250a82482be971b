#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, skipping those
# already present. Every package is named here: apt installs without the
# packages merely recommended, so nothing needed may be left to them.
# Run as root or as a user who may use sudo (build/ stays the user's).
set -euo pipefail

# The build: compiler and tools, Qt 6 with its own Italian translation (the
# buttons and dialogs Qt draws), JPEG and zlib, the xxHash headers (the data
# file's digest, compiled in), GoogleTest, Google Benchmark, and the fonts
# whose metrics match the Windows fonts.
build=(g++ cmake ninja-build ccache qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
       libjpeg62-turbo-dev zlib1g-dev libxxhash-dev libgtest-dev libbenchmark-dev
       fonts-liberation2 fonts-dejavu-core libxcb1-dev)
# The tests read our output back with independent readers: WMF (libwmf and
# the fonts it draws text with), DXF (ezdxf), RTF (LibreOffice, to PDF),
# PDF (poppler), JPEG (djpeg); windows run under a virtual X server.
tests=(libwmf-bin fonts-urw-base35 python3-ezdxf
       libreoffice-writer-nogui libreoffice-math-nogui poppler-utils
       xvfb xauth xdotool libjpeg-turbo-progs)
# Only for the fuzzing of the file readers (tools/fuzz.sh, "deps.sh fuzz"):
# clang with libFuzzer and its sanitizer runtimes.
fuzz=(clang libclang-rt-14-dev)

wanted=("${build[@]}" "${tests[@]}")
if [ "${1:-}" = fuzz ]; then wanted=("${fuzz[@]}"); fi

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "deps.sh: every package is installed."
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
echo "deps.sh: installing ${#missing[@]} packages and what they depend on: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
echo "deps.sh: done."
