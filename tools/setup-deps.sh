#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running the server needs.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build ccache pkg-config git
  libgtest-dev googletest
  libcpp-httplib-dev nlohmann-json3-dev
  libpcre2-dev zlib1g-dev libssl-dev libcurl4-openssl-dev
  libjwt-dev libinih-dev
  # The XML data packets of the local agent.
  libpugixml-dev
  libncurses-dev tmux
  firebird-dev libfbclient2 firebird3.0-server firebird3.0-utils firebird3.0-examples
  curl procps python3
  # Reports: PDF through cairo and Pango (HarfBuzz shapes one-line texts directly), spreadsheets,
  # QR codes, the fonts they embed, and the readers the tests check the files with.
  libcairo2-dev libpango1.0-dev libharfbuzz-dev libxlsxwriter-dev libqrencode-dev fonts-liberation2
  fonts-dejavu-core poppler-utils zbar-tools unzip
  # The test that kills a job child at one exact point of the database engine stops it there.
  gdb
  # The API documentation page (swagger-ui-dist) and its tests: the npm packages of
  # tools/swagger, their validator, and the headless browser that renders the page.
  nodejs chromium
)
# Debian's npm; a nodejs that brings its own npm (and conflicts with Debian's) needs none.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup-deps: all packages present"
else
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # The Firebird server package asks for a SYSDBA password; leave it to the package default.
  echo "firebird3.0-server shared/firebird/enabled boolean false" | $SUDO debconf-set-selections 2>/dev/null || true
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  echo "setup-deps: installed ${missing[*]}"
fi

# The npm packages of the documentation page, as package-lock.json pins them; their install
# scripts are not needed (swagger-ui-dist is plain files).
swagger_dir="$(cd "$(dirname "$0")" && pwd)/swagger"
if [ ! -f "$swagger_dir/node_modules/.package-lock.json" ] ||
   [ "$swagger_dir/package-lock.json" -nt "$swagger_dir/node_modules/.package-lock.json" ]; then
  (cd "$swagger_dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  echo "setup-deps: installed the npm packages of tools/swagger"
fi
