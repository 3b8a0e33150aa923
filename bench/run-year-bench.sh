#!/usr/bin/env bash
# The year benchmark: a fresh program folder under /tmp, the server on the embedded engine, and a
# year of commitment -> liquidation -> payment chains saved through the API, dated over the twelve
# months (torvane_year_bench). At each size of SIZES (documents: a chain is three) it times the
# appropriation's statement ("despesa/extrato", EXTRATO_RUNS runs), the year's book generation
# beside its floor (the same number of journal lines by one prepared INSERT in one transaction)
# and the prints of PRINTS, then saves at each of CLIENTS for SAVE_SECONDS (before the first
# chain too, after a warm-up, in an exercise of its own). Each size is a year of its own.
#
#   cmake --build build --target TorvaneContabil torvane_year_bench
#   bash bench/run-year-bench.sh                         # SIZES="1000 10000"
#   SIZES="1000 10000 100000" SAVE_SECONDS=30 bash bench/run-year-bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$(cd "${BUILD_DIR:-build}" && pwd)"
SIZES="${SIZES:-1000 10000}"
CLIENTS="${CLIENTS:-16 64}"
SAVE_SECONDS="${SAVE_SECONDS:-20}"
WARMUP_SECONDS="${WARMUP_SECONDS:-5}"
EMPTY_YEAR="${EMPTY_YEAR:-2030}"
FILL_CLIENTS="${FILL_CLIENTS:-32}"
EXTRATO_RUNS="${EXTRATO_RUNS:-50}"
PRINTS="${PRINTS:-63 24 213 256}"
# The sizes whose year's books are generated (the generation of a large year can take hours on a
# build whose generation is not linear yet): "all", or a list of sizes.
BOOKS_SIZES="${BOOKS_SIZES:-all}"

[ -x "$BUILD_DIR/torvane_year_bench" ] || cmake --build "$BUILD_DIR" --target torvane_year_bench
[ -x "$BUILD_DIR/TorvaneContabil" ] || cmake --build "$BUILD_DIR" --target TorvaneContabil

source bench/home.sh
bench_home torvane-year-bench
SERVER_PID=""
cleanup() {
  local status=$?
  [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
  [ "$status" -ne 0 ] && tail -30 "$WORK/console.txt" >&2
  [ -n "${KEEP:-}" ] || rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT

TORVANE_HOME="$HOME_DIR" TORVANE_ADMIN_LOGIN=bench TORVANE_ADMIN_PASSWORD="$ADMIN_PASSWORD" \
  "$BUILD_DIR/TorvaneContabil" -RunService >"$WORK/console.txt" 2>&1 &
SERVER_PID=$!
for _ in $(seq 1 600); do
  curl -s -o /dev/null "http://127.0.0.1:$PORT/" && break
  kill -0 "$SERVER_PID" 2>/dev/null || { SERVER_PID=""; echo "o servidor não iniciou" >&2; exit 1; }
  sleep 0.1
done
TOKEN=$(bench_token)
DATABASE="$HOME_DIR/TORVANE_CONTABIL.FDB"
bench() { TORVANE_HOME="$HOME_DIR" "$BUILD_DIR/torvane_year_bench" "$1" "$PORT" "$TOKEN" "${@:2}"; }

RESULTS="$WORK/results.txt"
: >"$RESULTS"
note() { echo "$*" | tee -a "$RESULTS"; }

# The empty year's saves go to an exercise of their own (EMPTY_YEAR), and each size builds its
# own year from 2024 on, dated over the twelve months; the timed saves that follow a size's
# figures fall in its December. The first saves open the pooled attachments and compile the
# statements: not measured.
BENCH_YEAR=$EMPTY_YEAR bench setup "$DATABASE"
BENCH_YEAR=$EMPTY_YEAR bench saves "$DATABASE" 16 "$WARMUP_SECONDS" 1 >/dev/null
for clients in $CLIENTS; do
  note "size=0 $(BENCH_YEAR=$EMPTY_YEAR bench saves "$DATABASE" "$clients" "$SAVE_SECONDS" 1)"
done
year=2024
for size in $SIZES; do
  export BENCH_YEAR=$year
  bench setup "$DATABASE"
  note "size=$size year=$year $(bench fill "$DATABASE" "$size" "$FILL_CLIENTS" $(( size / 3 )))"
  bench idle "$DATABASE"
  note "size=$size $(bench extrato "$EXTRATO_RUNS")"
  if [ "$BOOKS_SIZES" = all ] || [[ " $BOOKS_SIZES " == *" $size "* ]]; then
    note "size=$size $(bench books "$DATABASE")"
  fi
  for tag in $PRINTS; do note "size=$size $(bench print "$tag")"; done
  for clients in $CLIENTS; do
    note "size=$size $(bench saves "$DATABASE" "$clients" "$SAVE_SECONDS" $(( size / 3 )))"
  done
  unset BENCH_YEAR
  year=$(( year + 1 ))
done
echo
echo "$(nproc) cores, $(date -u +%Y-%m-%d), $(basename "$BUILD_DIR") build"
cat "$RESULTS"
