#!/usr/bin/env bash
# Fresh Debian 12: installs what is missing, builds everything, runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
# No folder may include a header of a layer above it.
bash "$here/scripts/check_layers.sh"
bash "$here/scripts/build.sh"

# The Modbus slave's peer tests once more, built with AddressSanitizer.
if ls "$here"/tests/peers/tst_modbus*.cpp >/dev/null 2>&1; then
  asan="$here/build-asan"
  cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVEL_ASAN=ON >/dev/null
  targets=$(cd "$here/tests/peers" && ls tst_modbus*.cpp | sed 's/\.cpp$//; s/^/peers_/')
  cmake --build "$asan" --parallel "$(nproc)" --target $targets
  (cd "$asan" && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
     ctest --output-on-failure --timeout 300 --parallel 4 -R 'peers/tst_modbus')
fi

# Every test.
cd "${BUILD_DIR:-$here/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300

# Brief runs of the checks against hostile input, power cuts and long runs (by hand longer:
# fuzz.sh 3600, powercut.sh 500, soak.sh 3600).
BUILD_DIR="${BUILD_DIR:-$here/build}" bash "$here/scripts/powercut.sh" 20
BUILD_DIR="${BUILD_DIR:-$here/build}" bash "$here/scripts/soak.sh" 120
bash "$here/scripts/fuzz.sh" 60
