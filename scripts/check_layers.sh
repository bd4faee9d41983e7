#!/usr/bin/env bash
# Fails when a source folder includes a header of a layer above it.
# The layers are in layers.awk. A layer may include its own headers and those of the layers
# below; a .ui form's custom-widget <header> counts as an include, and so does an angle-bracket
# include of a project folder (<machine/...>); <net/...> only when the tree holds that file.
# The layers below the input layer link no widgets: they may include none of the toolkit's
# widget headers (<QWidget>, <QtWidgets/...>) and hold no forms.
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

# The widget headers: those of the toolkit's QtWidgets folder that QtGui and QtCore do not also
# hold (QtWidgets keeps a few forwarding headers of theirs). TARVEL_QT_INCLUDE names the folder
# that holds QtWidgets/; without one only <QtWidgets/...> is caught.
qt_include="${TARVEL_QT_INCLUDE:-}"
if [ -z "$qt_include" ]; then
  for d in /usr/include/*/qt6 /usr/include/qt6; do
    [ -d "$d/QtWidgets" ] && { qt_include="$d"; break; }
  done
fi
widget_headers=" "
if [ -n "$qt_include" ] && [ -d "$qt_include/QtWidgets" ]; then
  for h in "$qt_include"/QtWidgets/*; do
    h="${h##*/}"
    [ -e "$qt_include/QtGui/$h" ] || [ -e "$qt_include/QtCore/$h" ] || widget_headers+="$h "
  done
fi

status=0
{ grep -rnE --include='*.cpp' --include='*.h' --include='*.c' '^[[:space:]]*#[[:space:]]*include' "${folders[@]}" || true
  grep -rnoE --include='*.ui' '<header>[^<]*</header>' "${folders[@]}" || true
  find "${folders[@]}" -name '*.ui' -printf '%p:0:<form>\n'
} | awk -v widgets="$widget_headers" -v netfiles=" $(find net -type f 2>/dev/null | tr '\n' ' ')" -f "$table" -f <(cat <<'AWK'
{
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  text = substr(rest, length(line) + 2)
  own = layer(file)
  if (own == "") next
  free = index(widgetfree, " " own " ") > 0
  if (text == "<form>") {
    if (free) {
      printf "%s: %s links no widgets and may hold no form\n", file, own
      bad = 1
    }
    next
  }
  if (match(text, /"[^"]+"/)) {
    header = substr(text, RSTART + 1, RLENGTH - 2)
  } else if (match(text, /<header>[^<]*<\/header>/)) {
    header = substr(text, RSTART + 8, RLENGTH - 17)
  } else if (match(text, /<[^>]+>/)) {
    header = substr(text, RSTART + 1, RLENGTH - 2)
    if (free && (header ~ /^QtWidgets(\/|$)/ || index(widgets, " " header " ") > 0)) {
      printf "%s:%s: %s links no widgets and may not include <%s>\n", file, line, own, header
      bad = 1
      next
    }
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
