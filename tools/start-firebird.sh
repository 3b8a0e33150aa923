#!/usr/bin/env bash
# Starts the machine's Firebird 3 server on loopback (port 3050) when it is not running, and
# prints the environment the database tests read to reach it:
#   TORVANE_TEST_FB_SERVER=localhost  TORVANE_TEST_FB_PASSWORD=<SYSDBA password>
# Usage: eval "$(bash tools/start-firebird.sh)"
set -euo pipefail

password_file=/etc/firebird/3.0/SYSDBA.password
if ! bash -c 'exec 3<>/dev/tcp/127.0.0.1/3050' 2>/dev/null; then
  install -d -o firebird -g firebird /run/firebird3.0 /var/run/firebird 2>/dev/null || true
  if command -v systemctl >/dev/null && systemctl start firebird3.0 2>/dev/null; then
    :
  else
    # No systemd (containers, CI): run the guardian as the service would.
    runuser -u firebird -- /usr/sbin/fbguard -daemon -forever
  fi
  for _ in $(seq 1 100); do
    bash -c 'exec 3<>/dev/tcp/127.0.0.1/3050' 2>/dev/null && break
    sleep 0.1
  done
fi
bash -c 'exec 3<>/dev/tcp/127.0.0.1/3050' 2>/dev/null || { echo "echo 'Firebird não iniciou' >&2"; exit 1; }

password=$(sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$password_file")
echo "export TORVANE_TEST_FB_SERVER=localhost"
echo "export TORVANE_TEST_FB_PASSWORD='$password'"
