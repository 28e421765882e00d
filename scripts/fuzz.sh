#!/usr/bin/env bash
# A long fuzz run: builds the fuzz targets (preset "asan") and runs each for SECONDS
# (default 3600) with JOBS forked processes (default: the number of cores), keeping the
# corpus in build-asan/fuzz/corpus/TARGET between runs. A failing input is left as
# build-asan/fuzz/crash-TARGET-*; copy it to tests/data/fuzz/TARGET/ and add it as a case of
# the reader's ordinary tests (see fuzz/CMakeLists.txt).
#   scripts/fuzz.sh [SECONDS] [TARGET ...]    targets: konkurransefil navneimport tidsimport innstillinger
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(konkurransefil navneimport tidsimport innstillinger); fi
jobs=${JOBS:-$(nproc)}

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset asan "${launcher[@]}" >/dev/null
cmake --build build-asan --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
status=0
for t in "${targets[@]}"; do
  seeds=tests/data
  if [ "$t" = innstillinger ]; then seeds=tests/data/settings; fi
  corpus=build-asan/fuzz/corpus/$t
  mkdir -p "$corpus"
  echo "== $t: $seconds s, $jobs jobs"
  build-asan/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -fork="$jobs" -artifact_prefix=build-asan/fuzz/crash-$t- "$corpus" "$seeds" || status=1
done
exit $status
