#!/usr/bin/env bash
# Builds the seven deliverables for the panel (armhf) into build-panel/bin/<version>/Tarvel, the
# .qm files beside each, plus the armhf unit tests (ctest in build-panel runs them under
# qemu-arm). Installs what is missing: the cross compiler and qemu-user as host packages, the
# armhf libraries as a root of their own (TARVEL_ARMHF_ROOT, default /opt/tarvel-armhf),
# unpacked from Debian's armhf packages without touching the host's package set.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${PANEL_BUILD_DIR:-$here/build-panel}"
root="${TARVEL_ARMHF_ROOT:-/opt/tarvel-armhf}"
case "$root" in
  /*/*) ;;
  *) echo "TARVEL_ARMHF_ROOT must be a folder of its own, not $root" >&2; exit 1 ;;
esac
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

# The cross compiler (that of crossbuild-essential-armhf, without dpkg-cross) and qemu-arm.
bash "$here/scripts/deps.sh" g++-arm-linux-gnueabihf qemu-user >/dev/null

# The armhf packages the program, its tests and tools link, and what runs them under qemu.
# libzint-dev and barcode have no multiarch form (their armhf build would replace the
# host's), and every armhf library would pull a host libc upgrade: so they live in a root of
# their own, which is also the library root qemu-arm is given.
armhf_pkgs=(
  libc6-dev libstdc++-12-dev
  qt6-base-dev qt6-serialport-dev qt6-qpa-plugins libgl-dev libvulkan-dev
  libqrencode-dev libzint-dev barcode libwpa-client-dev libsodium-dev libfreetype-dev
  libfontconfig-dev libmodbus-dev
)
stamp="$root/.tarvel-packages"
if [ "$(cat "$stamp" 2>/dev/null)" != "${armhf_pkgs[*]}" ]; then
  echo "laying out the armhf root in $root"
  apt_dir="$root.apt"
  apt_opts=(-o "Dir::State=$apt_dir/state" -o "Dir::State::status=$apt_dir/state/status"
            -o "Dir::Cache=$apt_dir/cache" -o APT::Architecture=armhf -o APT::Architectures=armhf)
  $SUDO mkdir -p "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
  $SUDO touch "$apt_dir/state/status"
  $SUDO apt-get "${apt_opts[@]}" update >/dev/null
  # An empty package status: the whole closure is fetched.
  $SUDO apt-get "${apt_opts[@]}" -y --no-install-recommends --download-only install "${armhf_pkgs[@]}" >/dev/null
  $SUDO rm -rf "$root"
  $SUDO mkdir -p "$root"
  for deb in "$apt_dir"/cache/archives/*.deb; do
    $SUDO dpkg-deb -x "$deb" "$root"
  done
  # Absolute links point into the root, so the linker and qemu find what they name.
  find "$root" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    target="$(readlink "$link")"
    $SUDO ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$target")" "$link"
  done
  # The panel has one core: a program under qemu -L reads this before the host's.
  $SUDO mkdir -p "$root/sys/devices/system/cpu"
  echo 0 | $SUDO tee "$root/sys/devices/system/cpu/online" >/dev/null
  echo "${armhf_pkgs[*]}" | $SUDO tee "$stamp" >/dev/null
fi

# The host build whose record_bytes the cross build's records are compared with.
host_build="${BUILD_DIR:-$here/build}"
host=()
[ -f "$host_build/build.ninja" ] && host=(-DTARVEL_HOST_BUILD="$host_build")
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/arm-linux-gnueabihf.cmake" -DTARVEL_ARMHF_ROOT="$root" \
  "${host[@]}" "${launcher[@]}" >/dev/null
# Only what the panel needs: the deliverables with their translations, the armhf tests and the
# record tool.
cmake --build "$build" --target panel --parallel "${TARVEL_JOBS:-$(nproc)}"
