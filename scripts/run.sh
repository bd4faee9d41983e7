#!/usr/bin/env bash
# Fresh Debian 12: installs what is missing, builds, and starts Tarvel 6.2.01 on the simulated
# panel in a root under the checkout (run-root/). In a window when a display is there,
# otherwise on Qt's VNC platform on localhost.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh"
version="${TARVEL_VERSION:-6.2.01}"
bin="$here/build/bin/$version"
root="${TARVEL_ROOT:-$here/run-root}"
mkdir -p "$root/home/dov" "$root/usr/lib/fonts" "$root/sim" "$root/dev/input"
# A desktop has a pointer: the screen hides the cursor when no mouse device is there.
[ -e "$root/dev/input/event1" ] || : > "$root/dev/input/event1"
cp -n "$here"/build/panel-fonts/* "$root/usr/lib/fonts/" 2>/dev/null || true
# The dot-font library the panel ships under /opt/zk.
mkdir -p "$root/opt/zk"
cp -n "$here"/build/zk/* "$root/opt/zk/" 2>/dev/null || true
cp -f "$bin"/*.qm "$root/home/dov/" 2>/dev/null || true
# A small pinyin dictionary, so the keyboard has candidates (the panel installs its own).
[ -e "$root/home/dov/WINPY_utf8.txt" ] || cp "$here/scripts/sim/WINPY_utf8.txt" "$root/home/dov/"
# The panel ships a DHCP variant of its interfaces file; the network page copies it over.
mkdir -p "$root/etc/network"
[ -e "$root/etc/network/interfaces_dhcp" ] || printf 'auto lo\niface lo inet loopback\n\nauto eth0\niface eth0 inet dhcp\n' > "$root/etc/network/interfaces_dhcp"
# VPN community and key are given at install time, never kept in the source.
if [ -n "${TARVEL_VPN_COMMUNITY:-}" ] && [ -n "${TARVEL_VPN_KEY:-}" ] && [ ! -e "$root/home/dov/conf/vpn.ini" ]; then
  mkdir -p "$root/home/dov/conf"
  (umask 077; printf '[vpn]\ncommunity=%s\nkey=%s\n' "$TARVEL_VPN_COMMUNITY" "$TARVEL_VPN_KEY" > "$root/home/dov/conf/vpn.ini")
fi
# Service and access codes are given at install time as name=code lines (TARVEL_CODES); the
# program hashes them into codes.db at its next start and removes the plain file.
if [ -n "${TARVEL_CODES:-}" ] && [ ! -e "$root/home/dov/conf/codes.db" ]; then
  mkdir -p "$root/home/dov/conf"
  (umask 077; printf '%s\n' "$TARVEL_CODES" > "$root/home/dov/conf/codes.provision")
fi
export TARVEL_ROOT="$root" TARVEL_PANEL=sim
echo "Tarvel $version, simulated panel, root $root"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin/Tarvel" "$@"
fi
port="${TARVEL_VNC_PORT:-5900}"
echo "No display: connect a VNC viewer to localhost:$port"
exec "$bin/Tarvel" -platform "vnc:size=800x600:port=$port" "$@"
