#!/usr/bin/env bash
# Soak: the window in real time on the simulated panel printing 25 products/s, with a Modbus
# master polling and writing, for the given seconds (default 120; an hour by hand: 3600).
# Prints RSS at the start, half-way and the end, the heap bytes kept per product printed, and
# the product and counter counts of the panel, the store and the Modbus read-back; fails when
# they differ, memory still grows or more than 150 bytes a product are kept.
# Usage: scripts/soak.sh [seconds]   (BUILD_DIR: build folder, default build)
set -euo pipefail
secs="${1:-120}"
here="$(cd "$(dirname "$0")/.." && pwd)"
TARVEL_SIM_PRODUCTS_PER_S="${TARVEL_SIM_PRODUCTS_PER_S:-25}" QT_QPA_PLATFORM=offscreen \
  "${BUILD_DIR:-$here/build}/bench/bench_soak" "$secs" 2>/dev/null | grep '^soak'
exit "${PIPESTATUS[0]}"
