#!/usr/bin/env bash
# The year benchmark: a fresh program folder under /tmp, the server on the embedded engine, and
# years of commitment -> liquidation -> payment chains (torvane_year_bench). A document is a
# commitment, a liquidation or a payment: a chain is three.
#
# How a year of SIZES is made: the exercise's registers (200 appropriations through their route,
# 20 bank accounts, 50 creditors; BENCH_APPROPRIATIONS, BENCH_ACCOUNTS, BENCH_CREDITORS), then
# up to API_DOCUMENTS documents saved through the API by FILL_CLIENTS clients, the months filled
# in turn, each chain on the next appropriation and on accounts and creditors in turns of their
# own. Beyond API_DOCUMENTS the year is made of SQL copies of those API-written chains (each
# chain's nine rows: new ids from the generators the tables' triggers use, new commitment,
# payment order and bank posting numbers as the routes take them, the greatest of their scope
# plus one, dates spread from 1 January to the first week of December in the order the copies
# are made, so a copy's number does not follow its date as an API save's does; each copy on its
# source's appropriation, account and creditor), then the index statistics
# computed as the server computes them after a bulk change, and the server restarted (it keeps
# the plans it compiled). A copy writes what an API chain of this bench writes (the nine rows);
# a save that comes to write more rows needs its copy taught them.
#
# At each size it times the appropriation's statement ("despesa/extrato" on appropriation 201,
# EXTRATO_RUNS runs), the year's book generation beside its floor (the same number of journal
# lines by one prepared INSERT in one transaction; BOOKS_SIZES) and then the regeneration of one
# queued commitment in January, June and December and of the whole of January, November and
# December, each alone, and the reading of the book rows of months 1, 6 and 11, the prints of
# PRINTS (request
# to the end of their protocol), then saves at each of CLIENTS for SAVE_SECONDS, dated 10
# December, and last the year's end through the README's routes, into the next exercise (every
# size takes two exercises): the closing (December again with month 98) beside the year's books
# of the same run, the restos list of the next exercise, the carry-over of what it lists (up to
# 1 % of the year's commitments) and the opening-balance import (YEAR_END=0 leaves it out).
# The saves of an empty year run before, after a warm-up, in exercises of their own.
# The years of ONE_SIZES put every chain on one appropriation, one account and one creditor
# (the worst case for the commitment's check of its appropriation), all through the API, and
# time the statement and the saves; their empty year is one of its own too. Each size is a
# year of its own.
#
#   cmake --build build --target TorvaneContabil torvane_year_bench
#   bash bench/run-year-bench.sh                         # SIZES="1000 10000" ONE_SIZES=2500
#   SIZES="1000 10000 100000" SAVE_SECONDS=30 bash bench/run-year-bench.sh
# DRIVER_DIR (BUILD_DIR when unset) is where torvane_year_bench is taken from, so that another
# build's server is driven by the same driver (bench/compare-saves.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$(cd "${BUILD_DIR:-build}" && pwd)"
DRIVER_DIR="$(cd "${DRIVER_DIR:-$BUILD_DIR}" && pwd)"
SIZES="${SIZES:-1000 10000}"
ONE_SIZES="${ONE_SIZES-2500}"
API_DOCUMENTS="${API_DOCUMENTS:-1000}"
COPY_BATCH="${COPY_BATCH:-500}"
CLIENTS="${CLIENTS:-16 64}"
SAVE_SECONDS="${SAVE_SECONDS:-20}"
WARMUP_SECONDS="${WARMUP_SECONDS:-5}"
EMPTY_YEAR="${EMPTY_YEAR:-2040}"
FILL_CLIENTS="${FILL_CLIENTS:-32}"
EXTRATO_RUNS="${EXTRATO_RUNS:-50}"
PRINTS="${PRINTS:-63 24 213 256}"
# The sizes whose year's books are generated (the generation of a large year can take hours on a
# build whose generation is not linear yet): "all", or a list of sizes.
BOOKS_SIZES="${BOOKS_SIZES:-all}"
# The year end of each size whose books are generated (0: none).
YEAR_END="${YEAR_END:-1}"

[ -x "$DRIVER_DIR/torvane_year_bench" ] || cmake --build "$DRIVER_DIR" --target torvane_year_bench
[ -x "$BUILD_DIR/TorvaneContabil" ] || cmake --build "$BUILD_DIR" --target TorvaneContabil

source bench/home.sh
bench_home torvane-year-bench
# A kept folder keeps the administrator's password too, to start its server again by hand.
[ -z "${KEEP:-}" ] || echo "$ADMIN_PASSWORD" >"$WORK/admin-password"
SERVER_PID=""
cleanup() {
  local status=$?
  [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" 2>/dev/null
  [ "$status" -ne 0 ] && tail -30 "$WORK/console.txt" >&2
  [ -n "${KEEP:-}" ] || rm -rf "$WORK"
  exit "$status"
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
start_server
DATABASE="$HOME_DIR/TORVANE_CONTABIL.FDB"
bench() { TORVANE_HOME="$HOME_DIR" "$DRIVER_DIR/torvane_year_bench" "$1" "$PORT" "$TOKEN" "${@:2}"; }
# One appropriation, one account, one creditor.
one() { BENCH_APPROPRIATIONS=1 BENCH_ACCOUNTS=1 BENCH_CREDITORS=1 "$@"; }

RESULTS="$WORK/results.txt"
: >"$RESULTS"
note() { echo "$*" | tee -a "$RESULTS"; }

# The empty years' saves go to exercises of their own (EMPTY_YEAR on one appropriation, the next
# spread), and each size builds its own year from 2024 on; the timed saves that follow a size's
# figures fall in its December. The first saves open the pooled attachments and compile the
# statements: not measured.
if [ -n "$ONE_SIZES" ]; then
  export BENCH_YEAR=$EMPTY_YEAR
  one bench setup "$DATABASE"
  one bench saves "$DATABASE" 16 "$WARMUP_SECONDS" 1 >/dev/null
  for clients in $CLIENTS; do
    note "size=0 one $(one bench saves "$DATABASE" "$clients" "$SAVE_SECONDS" 1)"
  done
fi
export BENCH_YEAR=$(( EMPTY_YEAR + 1 ))
bench setup "$DATABASE"
bench saves "$DATABASE" 16 "$WARMUP_SECONDS" 1 >/dev/null
for clients in $CLIENTS; do
  note "size=0 $(bench saves "$DATABASE" "$clients" "$SAVE_SECONDS" 1)"
done
year=2024
for size in $SIZES; do
  export BENCH_YEAR=$year
  bench setup "$DATABASE"
  api=$(( size < API_DOCUMENTS ? size : API_DOCUMENTS ))
  note "size=$size year=$year $(bench fill "$DATABASE" "$api" "$FILL_CLIENTS" $(( api / 3 )))"
  if [ "$size" -gt "$api" ]; then
    bench idle "$DATABASE"
    copied=$(bench copy "$DATABASE" "$size" "$COPY_BATCH")
    note "size=$size $copied"
    computed=$(bench statistics "$DATABASE")
    note "size=$size $computed"
    stop_server
    start_server
  fi
  bench idle "$DATABASE"
  note "size=$size $(bench extrato "$EXTRATO_RUNS")"
  books_s=""
  if [ "$BOOKS_SIZES" = all ] || [[ " $BOOKS_SIZES " == *" $size "* ]]; then
    books=$(bench books "$DATABASE")
    note "size=$size $books"
    books_s=$(sed -n 's/.* seconds=\([0-9.]*\).*/\1/p' <<<"$books")
    note "size=$size $(bench requeue "$DATABASE")"
    note "size=$size $(bench months "$DATABASE")"
    note "size=$size $(bench read "$DATABASE")"
  fi
  for tag in $PRINTS; do note "size=$size $(bench print "$tag")"; done
  for clients in $CLIENTS; do
    note "size=$size $(bench saves "$DATABASE" "$clients" "$SAVE_SECONDS" $(( size / 3 )))"
  done
  # The year end closes December, which the saves need open: it comes last, into the next
  # exercise, which no size takes for its own year.
  if [ -n "$books_s" ] && [ "$YEAR_END" = 1 ]; then
    note "size=$size $(bench yearend "$DATABASE" "$books_s")"
  fi
  year=$(( year + 2 ))
done
for size in $ONE_SIZES; do
  export BENCH_YEAR=$year
  one bench setup "$DATABASE"
  note "size=$size one year=$year $(one bench fill "$DATABASE" "$size" "$FILL_CLIENTS" $(( size / 3 )))"
  one bench idle "$DATABASE"
  note "size=$size one $(one bench extrato "$EXTRATO_RUNS")"
  for clients in $CLIENTS; do
    note "size=$size one $(one bench saves "$DATABASE" "$clients" "$SAVE_SECONDS" $(( size / 3 )))"
  done
  year=$(( year + 1 ))
done
unset BENCH_YEAR
echo
echo "$(nproc) cores, $(date -u +%Y-%m-%d), $(basename "$BUILD_DIR") build"
cat "$RESULTS"
