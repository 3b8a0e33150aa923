#!/usr/bin/env bash
# The server's resident memory under saves, against clients and documents: for each build of
# BUILDS (in turn, in one session) a fresh program folder and server on the embedded engine, its
# empty year's saves at each of CLIENTS for SAVE_SECONDS, then the year filled to each of SIZES
# (API_DOCUMENTS through the API, the rest SQL copies, as bench/run-year-bench.sh makes them) and
# the saves again. During each run the server's VmRSS is sampled every half second; a line
# gives the greatest, the VmRSS as the run ended and its anonymous part (the heap, the malloc
# arenas, the engine's pools), the server's threads and the owners of the database's lock table
# (one per attachment of the server, of its job children and of the driver, and one per
# process) at its end. CLIENTS="64 64 64" runs the same load three times in one server, a line
# after each. AFTER_SECONDS (60; 0: none) after each size's last run, once its jobs ended, a line gives
# the server's VmRSS then, its anonymous part and its attachments of the database (what its pool keeps idle once
# the load is over), its threads, and the first saves after it. INI_LINES are added to the server's Vuvivova.ini ("IdleAttachmentSeconds=0"
# keeps every idle attachment). SIZES="" measures the empty year alone. Driven by DRIVER_DIR's
# torvane_year_bench (the first build's when unset).
#
#   BUILDS="/tmp/main/build-rel build-rel" bash bench/saves-memory.sh
#   CLIENTS="1 16 64" SIZES="10000" SAVE_SECONDS=20 bash bench/saves-memory.sh
#   CLIENTS="64 64" SIZES="" INI_LINES="IdleAttachmentSeconds=0" bash bench/saves-memory.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILDS="${BUILDS:-build}"
CLIENTS="${CLIENTS:-1 16 64}"
SIZES="${SIZES-10000}"
SAVE_SECONDS="${SAVE_SECONDS:-20}"
API_DOCUMENTS="${API_DOCUMENTS:-1000}"
FILL_CLIENTS="${FILL_CLIENTS:-32}"
AFTER_SECONDS="${AFTER_SECONDS:-60}"
INI_LINES="${INI_LINES:-}"
first_build=${BUILDS%% *}
DRIVER_DIR="$(cd "${DRIVER_DIR:-$first_build}" && pwd)"
[ -x "$DRIVER_DIR/torvane_year_bench" ] || cmake --build "$DRIVER_DIR" --target torvane_year_bench

source bench/home.sh
SERVER_PID=""
WORK=""
cleanup() {
  [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
  [ -n "$WORK" ] && rm -rf "$WORK"
  return 0
}
trap cleanup EXIT

start_server() {
  TORVANE_HOME="$HOME_DIR" TORVANE_ADMIN_LOGIN=bench TORVANE_ADMIN_PASSWORD="$ADMIN_PASSWORD" \
    "$BUILD_DIR/TorvaneContabil" -RunService >>"$WORK/console.txt" 2>&1 &
  SERVER_PID=$!
  for _ in $(seq 1 600); do
    curl -s -o /dev/null "http://127.0.0.1:$PORT/" && break
    kill -0 "$SERVER_PID" 2>/dev/null || { SERVER_PID=""; echo "o servidor não iniciou" >&2; exit 1; }
    sleep 0.1
  done
  TOKEN=$(bench_token)
}
stop_server() {
  kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null || true
  SERVER_PID=""
}
bench() { TORVANE_HOME="$HOME_DIR" "$DRIVER_DIR/torvane_year_bench" "$1" "$PORT" "$TOKEN" "${@:2}"; }
rss() { awk '/^VmRSS/{print int($2 / 1024)}' "/proc/$SERVER_PID/status"; }
# The resident memory that maps no file: the heap, the threads' malloc arenas, the engine's pools.
anon() { awk '/^Anonymous:/{print int($2 / 1024)}' "/proc/$SERVER_PID/smaps_rollup"; }
owners() {
  FIREBIRD="$HOME_DIR/firebird" fb_lock_print -d "$DATABASE" 2>/dev/null |
    sed -nE 's/.*Owners \(([0-9]+)\).*/\1/p' | head -1
}
# The server's attachments of the database (the driver's own left out).
attachments() {
  bench time "$DATABASE" "SELECT COUNT(*) FROM MON\$ATTACHMENTS WHERE MON\$SYSTEM_FLAG = 0 AND
    MON\$ATTACHMENT_ID <> CURRENT_CONNECTION" | sed -E 's/.*value=([0-9]+).*/\1/'
}
# AFTER_SECONDS after the saves' jobs ended: the memory, threads and attachments the load left
# behind; then what the first saves after the quiet cost (one client for 3 s: the slowest chain
# is the first, on the attachments the quiet left).
after_load() {
  [ "$AFTER_SECONDS" -gt 0 ] || return 0
  local line
  bench idle "$DATABASE"
  sleep "$AFTER_SECONDS"
  echo "$(basename "$BUILD_DIR") size=$1 after_s=$AFTER_SECONDS rss_mb=$(rss) anon_mb=$(anon)" \
    "threads=$(ls "/proc/$SERVER_PID/task" | wc -l) attachments=$(attachments)" \
    "lock_owners=$(owners)"
  line=$(bench saves "$DATABASE" 1 3 "$2")
  echo "$(basename "$BUILD_DIR") size=$1 after_quiet" \
    "first_chain_ms=$(sed -E 's/.*p99_ms=([0-9.]+).*/\1/' <<<"$line")" \
    "p50_ms=$(sed -E 's/.*p50_ms=([0-9.]+) .*/\1/' <<<"$line")"
}
# The saves of one size at each of CLIENTS, a line each.
measure() {
  local size=$1 chains=$2 clients peak sampler line
  for clients in $CLIENTS; do
    peak="$WORK/peak"
    rss >"$peak"
    (while :; do r=$(rss); [ "$r" -gt "$(cat "$peak")" ] && echo "$r" >"$peak"; sleep 0.5; done) &
    sampler=$!
    line=$(bench saves "$DATABASE" "$clients" "$SAVE_SECONDS" "$chains")
    kill "$sampler"
    wait "$sampler" 2>/dev/null || true
    echo "$(basename "$BUILD_DIR") size=$size clients=$clients peak_rss_mb=$(cat "$peak")" \
      "end_rss_mb=$(rss) anon_mb=$(anon)" \
      "threads=$(ls "/proc/$SERVER_PID/task" | wc -l) lock_owners=$(owners)" \
      "chains_per_s=$(sed -E 's/.*chains_per_s=([0-9.]+).*/\1/' <<<"$line")" \
      "refused=$(sed -E 's/.*refused=([0-9]+).*/\1/' <<<"$line")"
  done
  after_load "$size" "$chains"
}

echo "$(nproc) cores, $(date -u +%Y-%m-%d), load $(cut -d' ' -f1 /proc/loadavg)"
for build in $BUILDS; do
  BUILD_DIR="$(cd "$build" && pwd)"
  bench_home torvane-saves-memory
  [ -z "$INI_LINES" ] || printf '%s\n' $INI_LINES >>"$HOME_DIR/Vuvivova.ini"
  start_server
  DATABASE="$HOME_DIR/TORVANE_CONTABIL.FDB"
  echo "$(basename "$BUILD_DIR") started: rss_mb=$(rss)"
  export BENCH_YEAR=2030
  bench setup "$DATABASE" >/dev/null
  measure 0 1
  year=2024
  for size in $SIZES; do
    export BENCH_YEAR=$year
    bench setup "$DATABASE" >/dev/null
    api=$(( size < API_DOCUMENTS ? size : API_DOCUMENTS ))
    bench fill "$DATABASE" "$api" "$FILL_CLIENTS" $(( api / 3 )) >/dev/null
    if [ "$size" -gt "$api" ]; then
      bench idle "$DATABASE"
      bench copy "$DATABASE" "$size" 500 >/dev/null
      bench statistics "$DATABASE" >/dev/null
    fi
    bench idle "$DATABASE"
    echo "$(basename "$BUILD_DIR") size=$size filled: rss_mb=$(rss)"
    measure "$size" $(( size / 3 ))
    year=$(( year + 1 ))
  done
  unset BENCH_YEAR
  stop_server
  rm -rf "$WORK"
  WORK=""
  echo "load $(cut -d' ' -f1 /proc/loadavg)"
done
