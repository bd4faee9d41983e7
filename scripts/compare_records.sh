#!/usr/bin/env bash
# Runs two builds of tools/record_bytes and compares what they write, file by file, byte for
# byte:  compare_records.sh <record_bytes of one build> <command of the other ...>
# (the second may start with an emulator, e.g. qemu-arm -L <root> build-panel/tools/record_bytes).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 <record_bytes> <other record_bytes command...>" >&2; exit 2; }
first="$1"; shift
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$first" "$out/a"
"$@" "$out/b"
files="$(cd "$out/a" && ls)"
[ -n "$files" ] || { echo "no records written" >&2; exit 1; }
if [ "$files" != "$(cd "$out/b" && ls)" ]; then
  echo "the two builds write different files" >&2; exit 1
fi
status=0
for f in $files; do
  if cmp "$out/a/$f" "$out/b/$f"; then
    echo "same: $f ($(stat -c %s "$out/a/$f") bytes)"
  else
    status=1
  fi
done
exit $status
