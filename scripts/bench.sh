#!/usr/bin/env bash
# Runs every benchmark of the project and prints each figure beside its goal (bench/goals.tsv),
# then the side-by-side ratios of scripts/side-by-side.sh. Figures are processor time per
# iteration; a busy machine disturbs them, so read them as orders of size.
#
#     scripts/bench.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target morv-bench morv-gui-bench >/dev/null

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for program in morv-bench gui/morv-gui-bench; do
  # One benchmark a line of the JSON report: "name", "cpu_time", "time_unit" in that order.
  "$build/bench/$(basename "$program")" --benchmark_format=json 2>/dev/null | awk '
    /"name":/ { name = $2; gsub(/[",]/, "", name) }
    /"cpu_time":/ { time = $2; gsub(/,/, "", time) }
    /"time_unit":/ { unit = $2; gsub(/[",]/, "", unit); print name "," time "," unit }' \
    >>"$results"
done

# name,cpu_time,unit lines against the goals: one table.
awk -F'\t' -v results="$results" '
  function ms(time, unit) {
    return unit == "ns" ? time / 1e6 : unit == "us" ? time / 1e3 : unit == "s" ? time * 1e3 : time
  }
  function shown(t) {
    return t >= 1 ? sprintf("%.2f ms", t) : t >= 0.001 ? sprintf("%.1f us", t * 1e3) \
                                                     : sprintf("%.0f ns", t * 1e6)
  }
  BEGIN {
    while ((getline line < results) > 0) {
      split(line, f, ","); names[++n] = f[1]; time[f[1]] = ms(f[2], f[3])
    }
  }
  /^#/ || NF < 2 { next }
  { goal[$1] = $2; order[++g] = $1 }
  END {
    printf "%-40s %12s  %-28s %s\n", "Benchmark", "Measured", "Goal", ""
    for (i = 1; i <= n; ++i) {
      name = names[i]; text = "-"; verdict = ""
      for (j = 1; j <= g; ++j) {
        key = order[j]
        if (name == key || (key ~ /\/$/ && index(name, key) == 1)) {
          split(goal[key], w, " ")
          if (w[2] == "ms") {
            text = "under " w[1] " ms"; verdict = time[name] < w[1] ? "met" : "NOT MET"
          } else if ((w[2]) in time) {
            ratio = time[name] / time[w[2]]
            text = sprintf("within %s of %s", w[1], w[2])
            verdict = sprintf("%.1fx %s", ratio, ratio <= w[1] + 0 ? "met" : "NOT MET")
          }
        }
      }
      printf "%-40s %12s  %-28s %s\n", name, shown(time[name]), text, verdict
    }
  }' bench/goals.tsv

echo
scripts/side-by-side.sh "$build" 11
