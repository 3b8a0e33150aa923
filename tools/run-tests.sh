#!/usr/bin/env bash
# Installs, builds and runs every test. Each test has TEST_TIMEOUT seconds (default 600): a
# test that hangs fails alone instead of holding the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build="${BUILD_DIR:-build}"
# The tests' temporary folder, when the build put it in memory (tests/CMakeLists.txt), goes
# once the run ends: its templates and databases take about 2 GB of the machine's memory.
tmpdir=$(sed -n 's/^TORVANE_TEST_TMPDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
case "$tmpdir" in
  /dev/shm/*) trap 'rm -rf "$tmpdir"' EXIT ;;
esac
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" \
  --timeout "${TEST_TIMEOUT:-600}"
