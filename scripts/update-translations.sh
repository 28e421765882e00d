#!/usr/bin/env bash
# Turns every table translations/src/AREA.tsv into translations/rennteller_en_AREA.ts.
set -euo pipefail
cd "$(dirname "$0")/.."
for t in translations/src/*.tsv; do
  area=$(basename "$t" .tsv)
  python3 scripts/ts.py "translations/rennteller_en_${area}.ts" < "$t"
done
