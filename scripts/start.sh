#!/usr/bin/env bash
# Installs what is missing, builds and starts Rennteller.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: Rennteller is a desktop program and needs one." >&2
  echo "Start it from a desktop session, or run it on a virtual display with:" >&2
  echo "    xvfb-run -a build/src/app/rennteller" >&2
  exit 1
fi
exec build/src/app/rennteller "$@"
