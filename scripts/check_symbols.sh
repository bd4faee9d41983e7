#!/usr/bin/env bash
# Fails when a layer's archive needs a symbol that only a layer above it defines: a call
# upwards that the include check cannot see (a hand-written declaration, an extern).
# The layers are in layers.awk. Weak definitions (inline functions, template instances,
# vtables of header-only classes) may sit in several layers and are not counted.
# Usage: check_symbols.sh [build folder]   (default: build/ of this tree; NM to pick nm)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
nm="${NM:-nm}"
layers=(modbus platform core net machine input ui builds app)

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
found=0
for l in "${layers[@]}"; do
  a="$build/libtarvel_$l.a"
  [ -f "$a" ] || continue
  found=1
  # "layer kind symbol": D for a strong definition, U for a need.
  "$nm" -g "$a" | awk -v l="$l" '
    NF >= 2 && $(NF - 1) == "U" { print l, "U", $NF; next }
    NF == 3 && $2 ~ /^[TDBRGSi]$/ { print l, "D", $3 }'
done >"$tmp"
if [ "$found" -eq 0 ]; then
  echo "symbols: no layer archive in $build" >&2
  exit 2
fi

status=0
report=$(awk -f "$here/scripts/layers.awk" -f <(cat <<'AWK'
$2 == "D" { defs[$3] = defs[$3] " " $1; next }
$2 == "U" { need[$1 " " $3] = 1 }
END {
  for (k in need) {
    split(k, p, " ")
    n = split(defs[p[2]], owners, " ")
    mine = 0
    for (i = 1; i <= n; i++)
      if (index(allowed[p[1]], " " owners[i] " ")) mine = 1
    if (mine) continue
    for (i = 1; i <= n; i++)
      print p[1], owners[i], p[2]
  }
}
AWK
) "$tmp" | sort -u)

if [ -n "$report" ]; then
  while read -r low high sym; do
    printf '%s needs %s from %s\n' "$low" "$(c++filt "$sym" 2>/dev/null || echo "$sym")" "$high"
  done <<<"$report"
  status=1
else
  echo "symbols: no back-edge"
fi
exit "$status"
