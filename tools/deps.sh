#!/usr/bin/env bash
# Installs the Debian packages the build needs, skipping those already present.
set -euo pipefail
packages=(g++ cmake ninja-build ccache qt6-base-dev qt6-qpa-plugins
          libjpeg62-turbo-dev zlib1g-dev libgtest-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core libwmf-bin python3-ezdxf
          libreoffice-writer-nogui libreoffice-math-nogui
          libxcb1-dev xvfb xauth xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
