#!/usr/bin/env bash
# Fresh Debian 12: installs what is missing, builds everything, runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
# No folder may include a header of a layer above it.
bash "$here/scripts/check_layers.sh"
# Warnings fail the main build.
CMAKE_EXTRA="${CMAKE_EXTRA:-} -DTARVEL_WERROR=ON" bash "$here/scripts/build.sh"
# No layer's archive needs a symbol that only a layer above it defines.
bash "$here/scripts/check_symbols.sh" "${BUILD_DIR:-$here/build}"
# The panel's build (armhf), for the qemu runs below.
t0=$SECONDS
bash "$here/scripts/build-panel.sh"
panel_build_s=$((SECONDS - t0))

# Every test once more, built with AddressSanitizer, LeakSanitizer and UBSan (a UBSan report
# ends the test). lsan.supp names only system libraries below Qt.
asan="$here/build-asan"
launcher=()
if [ -z "${CMAKE_EXTRA:-}" ] && command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVEL_ASAN=ON ${CMAKE_EXTRA:-} "${launcher[@]}" >/dev/null
cmake --build "$asan" --parallel "${TARVEL_JOBS:-$(nproc)}"
(cd "$asan" && ASAN_OPTIONS=detect_leaks=1 \
   LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0" \
   UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
   ctest --output-on-failure --timeout 600 --parallel 4 -LE qemu)

# The widget-free tests of the threads once more under ThreadSanitizer, in a build of their own
# with only their targets (label "tsan", listed in tests/CMakeLists.txt): the Modbus service,
# the file-transfer service, the save worker, the code checks, the logger and the simulated
# serial peers. A report fails the test; tsan.supp names only frames inside Qt.
tsan="$here/build-tsan"
cmake -S "$here" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEL_TSAN=ON ${CMAKE_EXTRA:-} "${launcher[@]}" >/dev/null
cmake --build "$tsan" --parallel "${TARVEL_JOBS:-$(nproc)}" --target tsan_tests
(cd "$tsan" && TSAN_OPTIONS="suppressions=$here/scripts/tsan.supp:die_after_fork=0:second_deadlock_stack=1" \
   QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 --parallel 4 -L tsan)

# Every test (peers/tst_panelrun runs the panel's build under qemu-arm).
cd "${BUILD_DIR:-$here/build}"
TARVEL_REQUIRE_PANEL=1 TARVEL_PANEL_BUILD="${PANEL_BUILD_DIR:-$here/build-panel}" QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure --parallel "$(nproc)" --timeout 300

# The tests built for the panel, run under qemu-arm (one CPU), and the records of both builds
# compared byte for byte.
t0=$SECONDS
(cd "${PANEL_BUILD_DIR:-$here/build-panel}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 4 --timeout 600)
echo "panel build: ${panel_build_s} s, panel tests under qemu: $((SECONDS - t0)) s"

# Brief runs of the checks against hostile input, power cuts and long runs (by hand longer:
# fuzz.sh 3600, powercut.sh 500, soak.sh 3600).
BUILD_DIR="${BUILD_DIR:-$here/build}" bash "$here/scripts/powercut.sh" 20
BUILD_DIR="${BUILD_DIR:-$here/build}" bash "$here/scripts/soak.sh" 120
bash "$here/scripts/fuzz.sh" 60
