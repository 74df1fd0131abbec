#!/usr/bin/env bash
# Measures the speed goals side by side, each against its floor, on the demo data:
#   morv-cli bets on the demo's bet file      within 2x   of morv-cli --help
#   a 900-bet file read into the bet list     within 3x   of merely reading its lines
#   start-up to the first shown main window   within 1.3x of a bare Qt main window, memory 2x
# and, for reference, a bare window with one label of Japanese text beside both.
# Process runs are timed by bench/run-timer (medians of RUNS runs); the bet-file figures come
# from Google Benchmark (bench/BetFileBench.cpp). Start-up runs the program with
# MORV_EXIT_WHEN_SHOWN, which ends it once its main window is shown, on the offscreen platform.
# Ratios are of processor time (user + system), which a busy machine disturbs less than wall
# time; wall times are shown beside them.
#
#     scripts/side-by-side.sh [BUILD_FOLDER] [RUNS]     (defaults: build, 21)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-21}"

cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target morv morv-cli morv-make-demo morv-bench morv-bare-window \
  morv-label-window morv-run-timer >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

demo="$work/demo"
"$build/demo/morv-make-demo" "$demo"
cp "$build/src/gui/morv" "$demo/"
bet="$(ls "$demo"/bets/*.bet)"

timed() { "$build/bench/morv-run-timer" "$runs" "$@"; }

# One line of the table: what, the two figures "WALL CPU [PEAK]", which field to compare, goal
# ("-" for a figure shown for reference).
row() {
  echo "$1|$2|$3|$4|$5" | awk -F'|' '{
    split($2, a, " "); split($3, b, " "); f = $4; r = a[f] / b[f]
    unit = (f == 3) ? "KB" : "ms"
    verdict = ($5 == "-") ? "(reference)" : sprintf("goal %sx  %s", $5, (r <= $5 ? "met" : "NOT MET"))
    printf "%-36s %9.1f %s vs %9.1f %s  (wall %7.1f vs %7.1f ms)  %5.2fx  %s\n",
      $1, a[f], unit, b[f], unit, a[1], b[1], r, verdict }'
}

cli="$build/src/cli/morv-cli"
bets=$(timed "$cli" bets "$bet")
help=$(timed "$cli" --help)
start=$(MORV_EXIT_WHEN_SHOWN=1 timed "$demo/morv")
bare=$(timed "$build/bench/morv-bare-window")
label=$(timed "$build/bench/morv-label-window")

# Benchmark medians as "REAL CPU" in milliseconds.
bench_json="$("$build/bench/morv-bench" --benchmark_filter='^(readLinesOnly|readBetFileIntoList)$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=json)"
bench() {
  echo "$bench_json" | awk -v name="\"$1_median\"," '
    $1 == "\"name\":" && $2 == name { found = 1 }
    found && $1 == "\"real_time\":" { real = $2 }
    found && $1 == "\"cpu_time\":" { printf "%.3f %.3f\n", real / 1000, $2 / 1000; exit }'
}
list=$(bench readBetFileIntoList)
lines=$(bench readLinesOnly)

echo "Medians of $runs runs (benchmarks: of 5 repetitions); processor time, wall time beside it."
row "morv-cli bets demo / --help" "$bets" "$help" 2 2
row "900-bet file into list / its lines" "$list" "$lines" 2 3
row "start-up / bare Qt main window" "$start" "$bare" 2 1.3
row "start-up memory / bare Qt window" "$start" "$bare" 3 2
echo "For reference, the same floor with one label of Japanese text (fonts loaded and shaped):"
row "label window / bare Qt main window" "$label" "$bare" 2 -
row "start-up / label window" "$start" "$label" 2 -
