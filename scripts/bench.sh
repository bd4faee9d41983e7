#!/usr/bin/env bash
# Builds RelWithDebInfo and runs every benchmark of bench/ RUNS times (default 3), then prints
# one table: the median of each figure over the runs, beside its reference where it has one
# (libmodbus's own server, or a floor server with a canned reply, for the Modbus slave) and its
# target.
#   BUILD_DIR   build folder (default build/)      RUNS   runs of each benchmark
#   MODBUS_READS reads per Modbus run (10000)       RSS=0  skips the memory run (60 s self-check
#                                                          of the seven builds side by side)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
runs="${RUNS:-3}"
jobs="${TARVEL_JOBS:-4}"
bash "$here/scripts/deps.sh" >/dev/null
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CMAKE_EXTRA:-} >/dev/null
cmake --build "$build" --parallel "$jobs" >/dev/null

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
bench="$build/bench"
export QT_QPA_PLATFORM=offscreen
for i in $(seq 1 "$runs"); do
  echo "run $i of $runs ..." >&2
  "$bench/bench_render" >"$out/render.$i" 2>/dev/null
  "$bench/bench_handover" >"$out/handover.$i" 2>/dev/null
  "$bench/bench_coderefresh" >"$out/coderefresh.$i" 2>/dev/null
  "$bench/bench_columns" >"$out/columns.$i" 2>/dev/null
  "$bench/bench_messageopen" >"$out/open.$i" 2>/dev/null
  "$bench/bench_controltick" >"$out/tick.$i" 2>/dev/null
  "$bench/bench_controltick" 20000 every-page >"$out/tickall.$i" 2>/dev/null
  "$bench/bench_modbus" "${MODBUS_READS:-10000}" >"$out/modbus.$i" 2>/dev/null
  "$bench/bench_startup" 5 0 >"$out/startup.$i" 2>/dev/null
  "$bench/bench_codecheck" >"$out/codecheck.$i" 2>/dev/null
done
if [ "${RSS:-1}" != 0 ]; then
  echo "memory run (waits for the self-check) ..." >&2
  "$bench/bench_startup" 1 1 >"$out/rss.1" 2>/dev/null
fi

python3 - "$out" "$runs" <<'PY'
import glob, re, statistics, sys
out, runs = sys.argv[1], int(sys.argv[2])

def figures(name, pattern, group=1, nth=0):
    vals = []
    for f in sorted(glob.glob(f"{out}/{name}.*")):
        hits = re.findall(pattern, open(f, encoding="utf-8").read())
        if len(hits) > nth:
            h = hits[nth]
            vals.append(float(h if isinstance(h, str) else h[group - 1]))
    return statistics.median(vals) if vals else None

rows = [
    # figure, tarvel, reference, unit, target, lower is better
    ("render + hand-over, 1996 x 39, 4 variables (bench_render)",
     figures("render", r"both: ([\d.]+) ms"), None, "ms", 0.5),
    ("  after a change in one line",
     figures("render", r"change in one line: ([\d.]+) ms"), None, "ms", None),
    ("hand-over, 7996 columns, 8 variables (bench_handover)",
     figures("handover", r"variables: ([\d.]+) ms"), None, "ms", 0.5),
    ("per-product code refresh, median of 2000 (bench_coderefresh)",
     figures("coderefresh", r"median ([\d.]+) ms"), None, "ms", 0.3),
    ("  worst of 2000",
     figures("coderefresh", r"worst ([\d.]+) ms"), None, "ms", 1.0),
    ("  worst on-CPU (the GUI thread's own time)",
     figures("coderefresh", r"on-CPU[^\n]*worst ([\d.]+) ms"), None, "ms", 1.0),
    ("  back to back, no wait between products: median",
     figures("coderefresh", r"back to back[^\n]*median ([\d.]+) ms"), None, "ms", None),
    ("  back to back: longest",
     figures("coderefresh", r"back to back[^\n]*longest ([\d.]+) ms"), None, "ms", None),
    ("render + hand-over, 100 columns (bench_columns)",
     figures("columns", r"columns \(\d+ rows\): ([\d.]+) ms", nth=0), None, "ms", None),
    ("  1000 columns",
     figures("columns", r"columns \(\d+ rows\): ([\d.]+) ms", nth=1), None, "ms", None),
    ("  4000 columns",
     figures("columns", r"columns \(\d+ rows\): ([\d.]+) ms", nth=2), None, "ms", None),
    ("  7996 columns",
     figures("columns", r"columns \(\d+ rows\): ([\d.]+) ms", nth=3), None, "ms", None),
    ("  ratio per column, 7996/100",
     figures("columns", r"ratio largest/smallest per column ([\d.]+)"), None, "x", 1.5),
    ("message open, 1k paragraphs (bench_messageopen)",
     figures("open", r"paragraphs \(\d+ bytes\): open ([\d.]+) ms", nth=0), None, "ms", None),
    ("  5k paragraphs (10k and 100k are refused as too large)",
     figures("open", r"paragraphs \(\d+ bytes\): open ([\d.]+) ms", nth=1), None, "ms", None),
    ("  ratio per paragraph, 5k/1k",
     figures("open", r"per paragraph, open \(\d+k/1k\) ([\d.]+)"), None, "x", 1.5),
    ("document load + line spacing, 1k paragraphs",
     figures("open", r"load and line spacing ([\d.]+) ms", nth=0), None, "ms", None),
    ("  10k paragraphs",
     figures("open", r"load and line spacing ([\d.]+) ms", nth=2), None, "ms", None),
    ("  100k paragraphs",
     figures("open", r"load and line spacing ([\d.]+) ms", nth=3), None, "ms", None),
    ("  ratio per paragraph, 100k/1k",
     figures("open", r"per paragraph, load \(100k/1k\) ([\d.]+)"), None, "x", 1.5),
    ("control tick, median of 20000 (bench_controltick)",
     figures("tick", r"median\s+([\d.]+) us"), None, "us", 20.0),
    ("control tick, worst of 20000",
     figures("tick", r"worst\s+([\d.]+) us"), None, "us", 300.0),
    ("  worst on-CPU (the thread's own time)",
     figures("tick", r"worst on-CPU\s+([\d.]+) us"), None, "us", 300.0),
    ("control tick, median, every page refreshing on the slow tick",
     figures("tickall", r"median\s+([\d.]+) us"), None, "us", 20.0),
    ("  worst, every page refreshing",
     figures("tickall", r"worst\s+([\d.]+) us"), None, "us", 300.0),
    ("  worst on-CPU (the thread's own time), every page refreshing",
     figures("tickall", r"worst on-CPU\s+([\d.]+) us"), None, "us", 300.0),
    ("  event loop between ticks, worst round on-CPU (posted work)",
     figures("tickall", r"worst round on-CPU\s+([\d.]+) us"), None, "us", None),
    ("Modbus read of 125 registers, median (bench_modbus)",
     figures("modbus", r"tarvel slave\s+median ([\d.]+) us", nth=0),
     figures("modbus", r"libmodbus server median ([\d.]+) us", nth=0), "us", None),
    ("  ratio tarvel/libmodbus",
     figures("modbus", r"ratio tarvel/libmodbus ([\d.]+)"), None, "x", 0.9),
    ("  against the floor (canned reply), median",
     figures("modbus", r"tarvel slave\s+median ([\d.]+) us", nth=0),
     figures("modbus", r"floor server\s+median ([\d.]+) us", nth=0), "us", None),
    ("  ratio tarvel/floor",
     figures("modbus", r"ratio tarvel/floor ([\d.]+)"), None, "x", 1.10),
    ("Modbus, 10 masters at once, median",
     figures("modbus", r"tarvel slave\s+median ([\d.]+) us", nth=1),
     figures("modbus", r"libmodbus server median ([\d.]+) us", nth=1), "us", None),
    ("  ratio tarvel/libmodbus, 10 masters",
     figures("modbus", r"ratio tarvel/libmodbus with 10 masters ([\d.]+)"), None, "x", 0.9),
    ("  ratio tarvel/floor, 10 masters",
     figures("modbus", r"ratio tarvel/floor with 10 masters ([\d.]+)"), None, "x", 1.10),
    ("start-up, exec to first frame beyond the 3 s wait (bench_startup)",
     figures("startup", r"wait: median ([\d.]+) ms"), None, "ms", 150.0),
    ("  main thread on the CPU till then (load moves it less)",
     figures("startup", r"first frame: median ([\d.]+) ms"), None, "ms", None),
    ("access-code check, 8 digits: 6 codes derived (bench_codecheck)",
     figures("codecheck", r"8 digits \(6 codes\): ([\d.]+) ms"), None, "ms", None),
    ("  longest hold of the GUI thread while it runs in the background",
     figures("codecheck", r"longest hold of the calling thread: ([\d.]+) ms"), None, "ms", 50.0),
    ("resident memory after the self-check, largest of the seven builds",
     figures("rss", r"self-check: ([\d.]+) MB"), None, "MB", 50.0),
] + [
    (f"  {build}", figures("rss", r"self-check, " + re.escape(build) + r": ([\d.]+) MB"), None, "MB", 50.0)
    for build in ("6.2.01", "6.1.01", "5.12.01", "5.6.01", "5.3.01", "5.2.01-V1", "5.2.01-V2")
]

def fmt(v):
    return "-" if v is None else (f"{v:.3f}" if v < 10 else f"{v:.1f}")

print(f"median of {runs} runs each")
print(f"| {'figure':<66} | {'tarvel':>9} | {'reference':>9} | unit | {'target':>8} | met |")
print(f"|{'-'*68}|{'-'*11}|{'-'*11}|------|{'-'*10}|-----|")
for name, value, ref, unit, target in rows:
    met = "" if target is None or value is None else ("yes" if value <= target else "NO")
    tgt = "" if target is None else f"<= {fmt(target)}"
    print(f"| {name:<66} | {fmt(value):>9} | {fmt(ref):>9} | {unit:<4} | {tgt:>8} | {met:<3} |")
PY
