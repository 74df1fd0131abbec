#!/usr/bin/env bash
# Builds the whole suite with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz
# targets beside it (build-sanitize/), then runs every test there; a sanitizer report fails the
# test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitize-env.sh
build=build-sanitize

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DMORV_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
cmake --build "$build"
# The installation test starts the installed program with a cleared environment.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -E '^install-and-package$'
