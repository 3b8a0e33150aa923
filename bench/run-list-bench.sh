#!/usr/bin/env bash
# The generic list benchmark: seeds TBO_SUBFUNCAO with ROWS rows and drives
# GET api/v2/torvane/contabil/tbo_subfuncao with wrk ("KV-Paginate: true", "offset: 50") in three
# shapes (keyed page, page 7 of the whole table, CONTAINING with orderBy) at each connection count,
# first on the embedded engine, then on a Firebird 3 server on loopback. Beside each shape it
# runs the same statement straight through IConnection (torvane_bench_floor) and reads the
# server's resident memory idle and under load. Each engine runs twice: on the fresh install's
# state (none, STATES "-") and with the installation's state set ("MS"). Prints one table, with
# the count of answers that were not 2xx, and fails when there is any.
#
#   bash bench/run-list-bench.sh                  # BUILD_DIR=build, 30 s per run
#   BUILD_DIR=build-bench SECONDS_PER_RUN=10 CONNECTIONS="1 64" ENGINES=embedded bash bench/...
#
# The server variant runs its own Firebird 3 server (the machine's binaries, port FB_PORT, its own
# security database whose SYSDBA has the password the program derives from DatabaseKeyBase), so
# the machine's server and its SYSDBA are left as they are. Needs wrk and isql-fb.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$(cd "${BUILD_DIR:-build}" && pwd)"
SECONDS_PER_RUN="${SECONDS_PER_RUN:-30}"
FLOOR_SECONDS="${FLOOR_SECONDS:-10}"
CONNECTIONS="${CONNECTIONS:-1 16 64}"
SHAPES="${SHAPES:-keyed page7 containing}"
ENGINES="${ENGINES:-embedded server}"
STATES="${STATES:-- MS}"
# SHOW_LOGS=1 has every request write its log line, as a server with ShowLogs on does.
ROWS="${ROWS:-100000}"
FB_PORT="${FB_PORT:-3051}"
FB_SYSTEM_ROOT="${FB_SYSTEM_ROOT:-/usr/lib/x86_64-linux-gnu/firebird/3.0}"
# wrk gives up on a request after this long and counts it as a timeout: above the slowest shape
# (a whole-table page at 64 connections takes seconds), so every request is measured.
WRK_TIMEOUT="${WRK_TIMEOUT:-30s}"

command -v wrk >/dev/null || { echo "wrk não instalado (apt-get install wrk)" >&2; exit 1; }
[ -x "$BUILD_DIR/torvane_bench_floor" ] || cmake --build "$BUILD_DIR" --target torvane_bench_floor
[ -x "$BUILD_DIR/TorvaneContabil" ] || cmake --build "$BUILD_DIR" --target TorvaneContabil

source bench/home.sh
bench_home torvane-bench
SERVER_PID="" FB_PID=""
# Keeps the script's own exit status: waiting on the Firebird server, which is no child of
# this shell, would otherwise end it with 127.
cleanup() {
  local status=$?
  [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
  [ -n "$FB_PID" ] && kill "$FB_PID" 2>/dev/null && wait "$FB_PID" 2>/dev/null
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

start_server() {
  TORVANE_HOME="$HOME_DIR" TORVANE_ADMIN_LOGIN=bench TORVANE_ADMIN_PASSWORD="$ADMIN_PASSWORD" \
    "$BUILD_DIR/TorvaneContabil" -RunService >"$WORK/console-$1.txt" 2>&1 &
  SERVER_PID=$!
  for _ in $(seq 1 300); do
    curl -s -o /dev/null "http://127.0.0.1:$PORT/" && return 0
    sleep 0.1
  done
  echo "o servidor não abriu a porta $PORT:" >&2; tail -20 "$WORK/console-$1.txt" >&2; exit 1
}

stop_server() {
  kill "$SERVER_PID"; wait "$SERVER_PID" 2>/dev/null || true; SERVER_PID=""
}

# A Firebird 3 server of the benchmark's own on 127.0.0.1:FB_PORT.
start_firebird() {
  FB_PID=$(FB_SYSTEM_ROOT="$FB_SYSTEM_ROOT" bash tools/start-private-firebird.sh "$WORK/fbroot" "$FB_PORT" "$1")
}

RESULTS="$WORK/results.txt"
: >"$RESULTS"
# One wrk run: engine shape connections -> a line of the table.
drive() {
  local engine=$1 shape=$2 conns=$3 threads out rss_load sampler
  threads=$(( conns < 8 ? conns : 8 ))
  ( sleep $(( (SECONDS_PER_RUN + 1) / 2 )); rss_kb "$SERVER_PID" >"$WORK/rss" ) &
  sampler=$!
  out=$(BENCH_SHAPE=$shape BENCH_TOKEN=$TOKEN BENCH_ROWS=$ROWS wrk -t"$threads" -c"$conns" \
    -d"${SECONDS_PER_RUN}s" --timeout "$WRK_TIMEOUT" --latency -s bench/list.lua \
    "http://127.0.0.1:$PORT")
  wait "$sampler"
  rss_load=$(cat "$WORK/rss")
  echo "$out" | awk -v e="$engine" -v s="$shape" -v c="$conns" -v r="$rss_load" '
    /Requests\/sec/ {rps=$2} / 50%/ {p50=$2} / 99%/ {p99=$2}
    /Non-2xx/ {bad=$5}
    /Socket errors/ {for (i = 1; i <= NF; i++) if ($i == "timeout") timeouts = $(i + 1) + 0;
                     err = $0}
    END {printf "%-12s %-11s %4s  %9s  %9s  %9s  %8d  %7d  %7.1f  %s\n", e, s, c, rps, p50, p99,
         timeouts, bad, r/1024, err}' >>"$RESULTS"
  tail -1 "$RESULTS"
}

run_engine() {
  local engine=$1 database=$2 password=$3 idle
  start_server "${engine%%/*}"
  TOKEN=$(bench_token)
  # Every connection count opens its pooled attachments once before it is measured.
  BENCH_SHAPE=keyed BENCH_TOKEN=$TOKEN BENCH_ROWS=$ROWS wrk -t8 -c64 -d2s -s bench/list.lua \
    "http://127.0.0.1:$PORT" >/dev/null
  sleep 1
  idle=$(rss_kb "$SERVER_PID")
  printf "%-9s idle RSS %.1f MB\n" "$engine" "$(echo "$idle / 1024" | bc -l)" | tee -a "$RESULTS"
  for shape in $SHAPES; do
    for conns in $CONNECTIONS; do drive "$engine" "$shape" "$conns"; done
    TORVANE_HOME="$HOME_DIR" "$BUILD_DIR/torvane_bench_floor" run "$database" "$password" "$shape" "$FLOOR_SECONDS" |
      sed "s|^|$engine floor |" | tee -a "$RESULTS"
  done
  stop_server
}

DATABASE="$HOME_DIR/TORVANE_CONTABIL.FDB"
# The first start creates the embedded database with the administrator.
start_server seed
stop_server
TORVANE_HOME="$HOME_DIR" "$BUILD_DIR/torvane_bench_floor" seed "$DATABASE" "" "$ROWS"

# Each engine on each state: the state is written while the server is stopped.
run_states() {
  local engine=$1 database=$2 password=$3
  for state in $STATES; do
    TORVANE_HOME="$HOME_DIR" "$BUILD_DIR/torvane_bench_floor" state "$database" "$password" "$state" >/dev/null
    run_engine "$engine/${state/#-/0}" "$database" "$password"
  done
}

for engine in $ENGINES; do
  case $engine in
    embedded) run_states embedded "$DATABASE" "" ;;
    server)
      password=$(TORVANE_HOME="$HOME_DIR" "$BUILD_DIR/torvane-schema" --senha-admin)
      start_firebird "$password"
      cp "$DATABASE" "$WORK/BENCH.FDB"
      echo "1=127.0.0.1/$FB_PORT:$WORK/BENCH.FDB|3" >"$HOME_DIR/ZoZUredidu.ini"
      "$BUILD_DIR/torvane-schema" "127.0.0.1/$FB_PORT:$WORK/BENCH.FDB" "$password" >/dev/null
      run_states server "127.0.0.1/$FB_PORT:$WORK/BENCH.FDB" "$password"
      ;;
  esac
done

echo
echo "engine/state shape       conn      req/s        p50        p99  timeouts  non-2xx  RSS MB (under load)"
cat "$RESULTS"
# A benchmark of refusals measures nothing: any answer that was not 2xx fails the run.
if awk '$2 != "floor" && $2 != "idle" && NF >= 9 && $8 + 0 > 0 {bad = 1} END {exit !bad}' "$RESULTS"; then
  echo "há respostas que não foram 2xx: o resultado não mede a listagem" >&2
  exit 1
fi
