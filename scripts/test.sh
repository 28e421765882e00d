#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest; then builds the tests and
# the fuzz targets a second time under the address and undefined-behaviour sanitizers
# (preset "asan", folder build-asan) and runs them, with a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)" || status=1

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset asan "${launcher[@]}" >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --test-dir build-asan --output-on-failure --timeout 300 -j "$(nproc)" || status=1
exit $status
