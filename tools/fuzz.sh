#!/usr/bin/env bash
# Builds the fuzz targets of the filter grammar and the JSON binder with clang and runs each for
# FUZZ_SECONDS (default 30). Does nothing when clang++ is not installed. A crash, a sanitizer
# report or a statement changed by the input fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not installed, skipped"
  exit 0
fi
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
SECONDS_EACH="${FUZZ_SECONDS:-30}"
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVANE_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" --target FilterFuzz BinderFuzz
for target in FilterFuzz BinderFuzz; do
  corpus="tests/fuzz/corpus/$(echo "${target%Fuzz}" | tr 'A-Z' 'a-z')"
  work="$BUILD_DIR/corpus-$target"
  dict=""
  [ "$target" = FilterFuzz ] && dict="-dict=tests/fuzz/filter.dict"
  mkdir -p "$work"
  echo "fuzz: $target for ${SECONDS_EACH}s"
  "$BUILD_DIR/tests/fuzz/$target" -max_total_time="$SECONDS_EACH" -max_len=512 $dict \
    -artifact_prefix="$BUILD_DIR/" "$work" "$corpus" 2>&1 | tail -n 5
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz: $target failed"; exit 1; }
done
