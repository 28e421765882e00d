#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine and builds Rennteller into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev
          libbenchmark-dev qt6-l10n-tools qt6-tools-dev fonts-liberation2 xvfb xauth
          poppler-utils python3 openbox xdotool imagemagick qt6-multimedia-dev
          libqt6svg6 desktop-file-utils libxml2-utils
          chromium qt6-translations-l10n libpq-dev postgresql-15 pkg-config
          clang libclang-rt-14-dev)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

# A compiler cache, where the machine has one, makes a rebuild of unchanged sources quick.
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build --parallel "$(nproc)"
