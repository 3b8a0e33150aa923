#!/usr/bin/env bash
# The saves of two builds side by side in one session: the year bench's saves (an empty year and
# a year of SIZES documents, spread and on one appropriation, at each of CLIENTS) run for BEFORE's
# server and AFTER's in turn, ROUNDS times, both driven by AFTER's torvane_year_bench. Each run
# prints the machine's load (1-minute average) at its start and end, its saves lines and the
# greatest resident memory of its server (and its job children, the same executable) sampled
# every half second; the last lines are one table of chains per second, a row per run.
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
# The greatest resident memory (MB) of the processes running DIR's TorvaneContabil, sampled
# every half second into FILE until the file's sampler is stopped.
sample_rss() {
  local exe=$1/TorvaneContabil file=$2 pid rss peak=0
  while :; do
    for pid in $(pgrep -f "^$exe( |$)" || true); do
      rss=$(awk '/^VmRSS/{print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null || echo 0)
      [ "${rss:-0}" -gt "$peak" ] && peak=$rss && echo "$peak" >"$file"
    done
    sleep 0.5
  done
}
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
    peak=$(mktemp)
    echo 0 >"$peak"
    sample_rss "$dir" "$peak" &
    sampler=$!
    from=$(load)
    BUILD_DIR="$dir" DRIVER_DIR="$AFTER" bash bench/run-year-bench.sh >"$log" 2>&1 ||
      { kill "$sampler"; tail -20 "$log" >&2; rm -f "$log" "$peak"; exit 1; }
    to=$(load)
    kill "$sampler"
    wait "$sampler" 2>/dev/null || true
    echo "== round $round $side ($dir), load $from -> $to, peak resident memory $(cat "$peak") MB"
    grep -E '^size=|^primeira recusa' "$log" | sort -u
    { row "$round $side" "$log" "$from" "$to"; echo "  peak rss $(cat "$peak") MB"; } >>"$TABLE"
    rm -f "$log" "$peak"
  done
done
echo
cat "$TABLE"
