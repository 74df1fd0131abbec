#!/usr/bin/env bash
# Runs each fuzz target for SECONDS on its corpus (the seeds the test support writes, and what
# earlier runs found interesting, kept in build-sanitize/fuzz-corpus/). An input that makes a
# target fail is kept in build-sanitize/fuzz-findings/: mend the fault and keep the input as a
# test in fuzz/kept/TARGET/, which the sanitizer suite runs.
#
#     scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitize-env.sh
seconds="${1:?usage: scripts/fuzz.sh SECONDS}"
build=build-sanitize

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DMORV_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
targets=()
for source in fuzz/*Fuzz.cpp; do
  name="$(basename "$source" Fuzz.cpp)"
  targets+=("morv-fuzz-${name,,}")
done
cmake --build "$build" --target morv-fuzz-seeds "${targets[@]}"

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
"$build/fuzz/morv-fuzz-seeds" "$seeds"
mkdir -p "$build/fuzz-findings"
failed=()
for target in "${targets[@]}"; do
  name="${target#morv-fuzz-}"
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  cp -n "$seeds/$name"/* "$corpus"/ 2>/dev/null || true
  [ -d "fuzz/kept/$name" ] && cp -n "fuzz/kept/$name"/* "$corpus"/ 2>/dev/null || true
  echo "== $name: $seconds s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -dict=fuzz/numbers.dict -max_len=65536 \
    -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$name-" "$corpus" 2>"$build/fuzz-findings/$name.log"; then
    tail -60 "$build/fuzz-findings/$name.log" >&2
    failed+=("$name")
  else
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz-findings/$name.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $build/fuzz-findings/)" >&2
  exit 1
fi
echo "every fuzz target ran $seconds s without a finding"
