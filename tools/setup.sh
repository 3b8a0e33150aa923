#!/usr/bin/env bash
# Sets the server up on this machine: packages, build, and a "Vuvivova.ini" with token-signing
# keys in the program folder (TORVANE_HOME, or the build folder where the executable is).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR="${BUILD_DIR:-build}"
bash tools/setup-deps.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$BUILD_DIR"

HOME_DIR="${TORVANE_HOME:-$PWD/$BUILD_DIR}"
mkdir -p "$HOME_DIR"
INI="$HOME_DIR/Vuvivova.ini"
SECTION="TORVANE_CONTABIL"
touch "$INI"
grep -q "^\[$SECTION\]" "$INI" || printf '[%s]\n' "$SECTION" >>"$INI"
# The server never invents its secrets (token-signing keys, the base of the database
# administrator password): they are written here, once, at random.
for key in AccessTokenKey RefreshTokenKey DatabaseKeyBase; do
  # An empty key stops the server's start: it is written anew like a missing one.
  sed -i "/^$key=[[:space:]]*$/Id" "$INI"
  if ! grep -qi "^$key=" "$INI"; then
    value=$(openssl rand -hex 32)
    [ "$key" = DatabaseKeyBase ] && value=${value:0:28}
    sed -i "/^\[$SECTION\]/a $key=$value" "$INI"
    echo "setup: wrote a new $key into $INI"
  fi
done
chmod 600 "$INI"
echo "setup: program folder $HOME_DIR"
