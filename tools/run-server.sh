#!/usr/bin/env bash
# Installs, builds and starts the server in the foreground on its defaults (port 20010).
# Ctrl+C stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
BUILD_DIR="${BUILD_DIR:-build}"
exec "$BUILD_DIR/TorvaneContabil"
