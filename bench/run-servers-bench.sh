#!/usr/bin/env bash
# Several servers on one database: the keyed list and the saves with 1, 2 and 4 servers
# (SERVERS), each with its own program folder, all on one database of a Firebird 3 server of the
# benchmark's own (the machine's binaries, port FB_PORT, its own security database). The servers
# share the database, the token keys and the database key base (the first folder's settings,
# each folder its own port); a token of the first server is used on all of them.
#
# At each server count the same total load is split evenly over the servers: the keyed page of
# the generic list (bench/list.lua, shape "keyed", over ROWS seeded rows) by wrk with
# LIST_CONNECTIONS connections for SECONDS_PER_RUN, and commitment -> liquidation -> payment
# chains by torvane_year_bench "saves" with each of SAVE_CLIENTS clients for SAVE_SECONDS, one
# driver per server, on an empty year of their own on appropriations 201 on (as the year
# bench's empty year). The figures of a count are the sums of the servers' requests and chains
# per second, with the slowest server's p50 and p99. Every count runs in the same session, so
# the ratios between them hold on a machine that others load too; ROUNDS rounds run the counts
# in turn, every other round in the reverse order, so that neither the load of the machine nor
# the year's growth favours one count.
#
#   cmake --build build --target TorvaneContabil torvane-schema torvane_bench_floor torvane_year_bench
#   bash bench/run-servers-bench.sh                     # SERVERS="1 2 4", 20 s per run
#   SERVERS="1 2" SECONDS_PER_RUN=10 SAVE_SECONDS=10 bash bench/run-servers-bench.sh
# Needs wrk and isql-fb.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$(cd "${BUILD_DIR:-build}" && pwd)"
SERVERS="${SERVERS:-1 2 4}"
ROUNDS="${ROUNDS:-2}"
SECONDS_PER_RUN="${SECONDS_PER_RUN:-20}"
SAVE_SECONDS="${SAVE_SECONDS:-20}"
LIST_CONNECTIONS="${LIST_CONNECTIONS:-64}"
SAVE_CLIENTS="${SAVE_CLIENTS:-16 64}"
ROWS="${ROWS:-100000}"
FB_PORT="${FB_PORT:-3052}"
FB_SYSTEM_ROOT="${FB_SYSTEM_ROOT:-/usr/lib/x86_64-linux-gnu/firebird/3.0}"
WRK_TIMEOUT="${WRK_TIMEOUT:-30s}"

command -v wrk >/dev/null || { echo "wrk não instalado (apt-get install wrk)" >&2; exit 1; }
for target in TorvaneContabil torvane-schema torvane_bench_floor torvane_year_bench; do
  [ -x "$BUILD_DIR/$target" ] || cmake --build "$BUILD_DIR" --target "$target"
done

source bench/home.sh
bench_home torvane-servers-bench
declare -a HOMES=("$HOME_DIR") PORTS=("$PORT") PIDS=()
FB_PID=""
cleanup() {
  local status=$?
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  [ -n "$FB_PID" ] && kill "$FB_PID" 2>/dev/null
  [ "$status" -ne 0 ] && tail -20 "$WORK"/console-*.txt >&2
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

# Server I (0 on) from its own folder; waits until it listens.
start_server() {
  local i=$1
  TORVANE_HOME="${HOMES[$i]}" TORVANE_ADMIN_LOGIN=bench TORVANE_ADMIN_PASSWORD="$ADMIN_PASSWORD" \
    "$BUILD_DIR/TorvaneContabil" -RunService >>"$WORK/console-$i.txt" 2>&1 &
  PIDS[$i]=$!
  for _ in $(seq 1 600); do
    curl -s -o /dev/null "http://127.0.0.1:${PORTS[$i]}/" && return 0
    kill -0 "${PIDS[$i]}" 2>/dev/null || { echo "o servidor $i não iniciou" >&2; exit 1; }
    sleep 0.1
  done
  echo "o servidor $i não abriu a porta ${PORTS[$i]}" >&2
  exit 1
}
stop_servers() {
  for i in "${!PIDS[@]}"; do
    kill "${PIDS[$i]}" 2>/dev/null && wait "${PIDS[$i]}" 2>/dev/null || true
  done
  PIDS=()
}

# The first start makes the embedded database with the administrator; the list's rows are
# seeded into it, and it moves to the Firebird server.
EMBEDDED="$HOME_DIR/TORVANE_CONTABIL.FDB"
start_server 0
stop_servers
TORVANE_HOME="$HOME_DIR" "$BUILD_DIR/torvane_bench_floor" seed "$EMBEDDED" "" "$ROWS" >/dev/null
PASSWORD=$(TORVANE_HOME="$HOME_DIR" "$BUILD_DIR/torvane-schema" --senha-admin)
FB_PID=$(FB_SYSTEM_ROOT="$FB_SYSTEM_ROOT" bash tools/start-private-firebird.sh "$WORK/fbroot" \
  "$FB_PORT" "$PASSWORD")
cp "$EMBEDDED" "$WORK/BENCH.FDB"
DATABASE="127.0.0.1/$FB_PORT:$WORK/BENCH.FDB"
"$BUILD_DIR/torvane-schema" "$DATABASE" "$PASSWORD" >/dev/null

# The other folders: the first one's settings on a port of their own, and the same database.
max=0
for n in $SERVERS; do [ "$n" -gt "$max" ] && max=$n; done
for i in $(seq 0 $(( max - 1 ))); do
  if [ "$i" -gt 0 ]; then
    HOMES[$i]="$WORK/home$i"
    PORTS[$i]=$(free_port)
    mkdir -p "${HOMES[$i]}"
    sed "s/^port=.*/port=${PORTS[$i]}/" "$HOME_DIR/Vuvivova.ini" >"${HOMES[$i]}/Vuvivova.ini"
    chmod 600 "${HOMES[$i]}/Vuvivova.ini"
  fi
  echo "1=$DATABASE|3" >"${HOMES[$i]}/ZoZUredidu.ini"
done

# The year bench's driver reaches the Firebird server as SYSDBA with the client's own default
# password.
driver() { ISC_PASSWORD="$PASSWORD" TORVANE_HOME="$HOME_DIR" "$BUILD_DIR/torvane_year_bench" "$@"; }
export BENCH_YEAR=2030

RESULTS="$WORK/results.txt"
: >"$RESULTS"
# The slowest of the servers' figures (ms or s as wrk writes them) as milliseconds.
to_ms() { awk '{v=$1; u=v; sub(/[0-9.]+/, "", u); sub(/[a-z]+$/, "", v);
  m = u == "us" ? v / 1000 : u == "s" ? v * 1000 : u == "m" ? v * 60000 : v; printf "%.1f\n", m}'; }

# The keyed list over N servers: LIST_CONNECTIONS split evenly, one wrk per server.
list_run() {
  local n=$1 conns=$(( LIST_CONNECTIONS / $1 )) i pids=()
  for i in $(seq 0 $(( n - 1 ))); do
    BENCH_SHAPE=keyed BENCH_TOKEN=$TOKEN BENCH_ROWS=$ROWS wrk -t"$(( conns < 8 ? conns : 8 ))" \
      -c"$conns" -d"${SECONDS_PER_RUN}s" --timeout "$WRK_TIMEOUT" --latency -s bench/list.lua \
      "http://127.0.0.1:${PORTS[$i]}" >"$WORK/wrk-$i.txt" &
    pids+=($!)
  done
  wait "${pids[@]}"
  local rps=0 p50=0 p99=0 bad=0 v
  for i in $(seq 0 $(( n - 1 ))); do
    v=$(awk '/Requests\/sec/ {print $2}' "$WORK/wrk-$i.txt"); rps=$(echo "$rps + $v" | bc -l)
    v=$(awk '/ 50%/ {print $2}' "$WORK/wrk-$i.txt" | to_ms)
    p50=$(echo "if ($v > $p50) $v else $p50" | bc -l)
    v=$(awk '/ 99%/ {print $2}' "$WORK/wrk-$i.txt" | to_ms)
    p99=$(echo "if ($v > $p99) $v else $p99" | bc -l)
    v=$(awk '/Non-2xx/ {print $5}' "$WORK/wrk-$i.txt"); bad=$(( bad + ${v:-0} ))
  done
  printf "servers=%d list keyed connections=%d req_per_s=%.0f p50_ms=%.1f p99_ms=%.1f non2xx=%d\n" \
    "$n" "$LIST_CONNECTIONS" "$rps" "$p50" "$p99" "$bad" | tee -a "$RESULTS"
}

# The saves over N servers: CLIENTS split evenly, one driver per server, at once.
saves_run() {
  local n=$1 clients=$2 each=$(( $2 / $1 )) i pids=()
  for i in $(seq 0 $(( n - 1 ))); do
    driver saves "${PORTS[$i]}" "$TOKEN" "$DATABASE" "$each" "$SAVE_SECONDS" 1 >"$WORK/saves-$i.txt" \
      2>&1 &
    pids+=($!)
  done
  local failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  cat "$WORK"/saves-*.txt | grep -v '^saves ' >&2 || true
  awk -v n="$n" -v c="$clients" '
    /^saves / {for (i = 1; i <= NF; i++) {split($i, kv, "="); v[kv[1]] = kv[2]}
               cps += v["chains_per_s"]; refused += v["refused"];
               if (v["p50_ms"] + 0 > p50) p50 = v["p50_ms"] + 0;
               if (v["p99_ms"] + 0 > p99) p99 = v["p99_ms"] + 0}
    END {printf "servers=%d saves clients=%d chains_per_s=%.2f p50_ms=%.0f p99_ms=%.0f refused=%d\n",
         n, c, cps, p50, p99, refused}' "$WORK"/saves-*.txt | tee -a "$RESULTS"
  rm -f "$WORK"/saves-*.txt
  driver idle "${PORTS[0]}" "$TOKEN" "$DATABASE"
  return $failed
}

first=1
reversed=$(echo "$SERVERS" | tr ' ' '\n' | tac | tr '\n' ' ')
for round in $(seq 1 "$ROUNDS"); do
  order=$SERVERS
  [ $(( round % 2 )) -eq 0 ] && order=$reversed
  for n in $order; do
    for i in $(seq 0 $(( n - 1 ))); do start_server "$i"; done
    PORT=${PORTS[0]}
    TOKEN=$(bench_token)
    if [ "$first" = 1 ]; then
      driver setup "${PORTS[0]}" "$TOKEN" "$DATABASE"
      first=0
    fi
    # Every server opens its pooled attachments and compiles its statements before it is
    # measured.
    for i in $(seq 0 $(( n - 1 ))); do
      BENCH_SHAPE=keyed BENCH_TOKEN=$TOKEN BENCH_ROWS=$ROWS wrk -t4 -c16 -d2s -s bench/list.lua \
        "http://127.0.0.1:${PORTS[$i]}" >/dev/null
      driver saves "${PORTS[$i]}" "$TOKEN" "$DATABASE" 4 3 1 >/dev/null
    done
    driver idle "${PORTS[0]}" "$TOKEN" "$DATABASE"
    echo "== round $round, $n servers, load $(cut -d' ' -f1 /proc/loadavg)" | tee -a "$RESULTS"
    list_run "$n"
    for clients in $SAVE_CLIENTS; do saves_run "$n" "$clients"; done
    stop_servers
  done
done

echo
echo "$(nproc) cores, $(date -u +%Y-%m-%d), $(basename "$BUILD_DIR") build, $ROWS list rows"
cat "$RESULTS"
if grep -Eq 'non2xx=[1-9]|refused=[1-9]' "$RESULTS"; then
  echo "há respostas recusadas: o resultado não mede o serviço" >&2
  exit 1
fi
