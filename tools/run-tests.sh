#!/usr/bin/env bash
# Installs, builds and runs every test. Each test has TEST_TIMEOUT seconds (default 600): a
# test that hangs fails alone instead of holding the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)" \
  --timeout "${TEST_TIMEOUT:-600}"
