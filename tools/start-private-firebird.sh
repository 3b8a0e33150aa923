#!/usr/bin/env bash
# Starts a Firebird 3 server of its own on 127.0.0.1:PORT, from the machine's binaries, with a
# root folder ROOT and a security database whose SYSDBA has PASSWORD, so the machine's server
# and its SYSDBA are left as they are. Prints the server's process id once it listens; the
# caller stops it (kill) and removes ROOT.
#   bash tools/start-private-firebird.sh ROOT PORT PASSWORD
set -euo pipefail
root="$1" port="$2" password="$3"
system_root="${FB_SYSTEM_ROOT:-/usr/lib/x86_64-linux-gnu/firebird/3.0}"
mkdir -p "$root/lock"
for item in plugins lib firebird.msg plugins.conf UDF; do
  ln -sfn "$system_root/$item" "$root/$item"
done
# The character sets are copied: fbintl.conf names them under $(root).
rm -rf "$root/intl"
cp -rL "$system_root/intl" "$root/intl"
cp /var/lib/firebird/3.0/system/security3.fdb "$root/security3.fdb"
cat >"$root/firebird.conf" <<CONF
ServerMode = Super
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security3.fdb
UdfAccess = None
CONF
: >"$root/databases.conf"
echo "CREATE OR ALTER USER SYSDBA PASSWORD '$password' USING PLUGIN Srp; COMMIT;" |
  FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" isql-fb -q -user SYSDBA "$root/security3.fdb" >/dev/null
FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" nohup /usr/sbin/firebird -p "$port" \
  >"$root/firebird.txt" 2>&1 </dev/null &
pid=$!
for _ in $(seq 1 100); do
  if bash -c "exec 3<>/dev/tcp/127.0.0.1/$port" 2>/dev/null; then
    echo "$pid"
    exit 0
  fi
  sleep 0.1
done
echo "o Firebird não abriu a porta $port" >&2
cat "$root/firebird.txt" >&2
kill "$pid" 2>/dev/null || true
exit 1
