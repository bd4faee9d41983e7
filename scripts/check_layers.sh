#!/usr/bin/env bash
# Fails when a source folder includes a header of a layer above it.
# The layers are in layers.awk. A layer may include its own headers and those of the layers
# below; a .ui form's custom-widget <header> counts as an include, and so does an angle-bracket
# include of a project folder (<machine/...>); <net/...> only when the tree holds that file.
# Usage: check_layers.sh [source root]   (default: this tree)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
table="$here/layers.awk"
root="${1:-$here/..}"
cd "$root"

folders=()
for d in app builds core editors input machine net platform print settings window; do
  [ -d "$d" ] && folders+=("$d")
done

status=0
{ grep -rnE --include='*.cpp' --include='*.h' --include='*.c' '^[[:space:]]*#[[:space:]]*include' "${folders[@]}" || true
  grep -rnoE --include='*.ui' '<header>[^<]*</header>' "${folders[@]}" || true
} | awk -v netfiles=" $(find net -type f 2>/dev/null | tr '\n' ' ')" -f "$table" -f <(cat <<'AWK'
{
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  text = substr(rest, length(line) + 2)
  own = layer(file)
  if (own == "") next
  if (match(text, /"[^"]+"/)) {
    header = substr(text, RSTART + 1, RLENGTH - 2)
  } else if (match(text, /<header>[^<]*<\/header>/)) {
    header = substr(text, RSTART + 8, RLENGTH - 17)
  } else if (match(text, /<[^>]+>/)) {
    header = substr(text, RSTART + 1, RLENGTH - 2)
    if (own == "modbus" && header ~ /^Q/) {
      printf "%s:%s: the Modbus core may not include <%s>\n", file, line, header
      bad = 1
      next
    }
    # <net/...> may be a system header (<net/if.h>): it is ours when the tree holds it.
    if (header ~ /^net\// && index(netfiles, " " header " ") == 0) next
  } else next
  target = layer(header)
  if (target != "" && index(allowed[own], " " target " ") == 0) {
    printf "%s:%s: %s may not include %s (%s)\n", file, line, own, header, target
    bad = 1
  }
}
END { exit bad + 0 }
AWK
) || status=1

if [ "$status" -eq 0 ]; then
  echo "layers: no back-edge"
fi
exit "$status"
