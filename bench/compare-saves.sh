#!/usr/bin/env bash
# The saves of two builds side by side in one session: the year bench's saves (an empty year and
# a year of SIZES documents, spread and on one appropriation, at each of CLIENTS) run for BEFORE's
# server and AFTER's in turn, ROUNDS times, both driven by AFTER's torvane_year_bench. Each run
# prints the machine's load (1-minute average) at its start and end and its saves lines; the
# last lines are one table of chains per second, a row per run.
#
#   BEFORE=/tmp/main/build-rel AFTER=build-rel bash bench/compare-saves.sh
#   ROUNDS=3 SIZES=2500 SAVE_SECONDS=20 bash bench/compare-saves.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BEFORE="$(cd "${BEFORE:?the build to compare with}" && pwd)"
AFTER="$(cd "${AFTER:-build}" && pwd)"
ROUNDS="${ROUNDS:-2}"
export SIZES="${SIZES:-2500}" ONE_SIZES="${ONE_SIZES-2500}" CLIENTS="${CLIENTS:-16 64}"
export SAVE_SECONDS="${SAVE_SECONDS:-20}" BOOKS_SIZES=none PRINTS="${PRINTS:-63}"
export EXTRATO_RUNS="${EXTRATO_RUNS:-5}"

load() { cut -d' ' -f1 /proc/loadavg; }
# One line of a run's table: its name, loads and the chains per second of each saves line.
row() {
  local name=$1 log=$2 from=$3 to=$4
  printf '%s load %s-%s:' "$name" "$from" "$to"
  grep -E '^size=[0-9]+ (one )?saves ' "$log" | sort -u |
    sed -E 's/^size=([0-9]+) (one )?saves clients=([0-9]+).* chains_per_s=([0-9.]+) .*p50_ms_emp_liq_pag=([0-9/]+) refused=([0-9]+).*/ \1 \2@\3 \4 (p50 \5 ms, refused \6);/' |
    tr -d '\n'
  echo
}

TABLE=$(mktemp)
trap 'rm -f "$TABLE"' EXIT
for round in $(seq 1 "$ROUNDS"); do
  for side in before after; do
    dir=$BEFORE
    [ "$side" = after ] && dir=$AFTER
    log=$(mktemp)
    from=$(load)
    BUILD_DIR="$dir" DRIVER_DIR="$AFTER" bash bench/run-year-bench.sh >"$log" 2>&1 ||
      { tail -20 "$log" >&2; rm -f "$log"; exit 1; }
    to=$(load)
    echo "== round $round $side ($dir), load $from -> $to"
    grep -E '^size=|^primeira recusa' "$log" | sort -u
    row "$round $side" "$log" "$from" "$to" >>"$TABLE"
    rm -f "$log"
  done
done
echo
cat "$TABLE"
