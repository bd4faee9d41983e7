#!/usr/bin/env bash
# Installs the Debian 12 packages Tarvel builds, runs and tests with, and any named as arguments;
# does nothing when all are there.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-serialport-dev qt6-qpa-plugins libgl-dev libvulkan-dev
  libqrencode-dev libzint-dev barcode libwpa-client-dev libsodium-dev
  libfreetype-dev libfontconfig-dev libmodbus-dev socat python3 wpasupplicant
  clang libclang-rt-14-dev
  xvfb xauth x11-utils xfonts-base xfonts-wqy fonts-wqy-zenhei fonts-wqy-microhei fonts-dejavu-core
  fonts-thai-tlwg fonts-farsiweb qt6-translations-l10n zbar-tools
  "$@"
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
