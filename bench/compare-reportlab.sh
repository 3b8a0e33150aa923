#!/usr/bin/env bash
# The print benchmark's report side by side with the same report written by ReportLab
# (../shared/bench/reportlab_report.py: same rows, groups, totals, header and "Página N de M"),
# interleaved A B A B A B, one PDF per process, on the same two cores. Prints, per row count, the
# medians of the time to write the PDF, the file's size and the process's peak memory (max RSS,
# /usr/bin/time), and the project/ReportLab ratios; then the spreadsheet of 10,000 rows.
#
#   bench/compare-reportlab.sh [ROWS...]          (default: 1000 10000 100000)
#
# Environment: BUILD (the build folder, default build), RUNS (3), CPUS (taskset's list, 12,13),
# PYTHON (/usr/bin/python3: Debian's, with python3-reportlab: apt-get install -y
# python3-reportlab), PEER (the ReportLab script), OUT (where the PDFs stay, a temporary folder),
# XLSX_ROWS (10000; 0 leaves the spreadsheet out).
#
# The project's time is the print's (the query, the layout and the file); ReportLab's is its
# build of the document (the rows are made before). Goals: time ratio <= 1.0 and size ratio
# <= 1.5 at 10,000 rows and more, memory ratio <= 1.2 at 100,000.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
runs="${RUNS:-3}"
cpus="${CPUS:-12,13}"
python="${PYTHON:-/usr/bin/python3}"
peer="${PEER:-$root/../shared/bench/reportlab_report.py}"
xlsx_rows="${XLSX_ROWS:-10000}"
out="${OUT:-$(mktemp -d)}"
mkdir -p "$out"
rows_list=("$@")
[ ${#rows_list[@]} -gt 0 ] || rows_list=(1000 10000 100000)

[ -f "$peer" ] || { echo "compare-reportlab: $peer não existe" >&2; exit 1; }
"$python" -c "import reportlab" 2>/dev/null ||
  { echo "compare-reportlab: $python sem reportlab (apt-get install -y python3-reportlab)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "compare-reportlab: /usr/bin/time ausente (apt-get install -y time)" >&2; exit 1; }
ninja -C "$build" torvane_print_bench >/dev/null
bench="$build/torvane_print_bench"

# run LABEL COMMAND...: prints "seconds bytes kilobytes" of one run.
run() {
  local log
  log="$(mktemp)"
  taskset -c "$cpus" /usr/bin/time -f 'maxrss %M' "$@" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
  # The project: "pdf    0.439 s  (506278 B)"; ReportLab: "pdf    0.784 s  (193 pages, 466103 B)".
  awk '/^(pdf|xlsx) / { s = $2; for (i = 3; i < NF; ++i) if ($(i + 1) ~ /^B\)/) { b = $i; gsub(/[^0-9]/, "", b) } }
       /^maxrss/ { m = $2 } END { print s, b, m }' "$log"
  rm -f "$log"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-8s | %-21s | %-25s | %-21s\n' "" "time (s)" "PDF size (KB)" "peak memory (MB)"
printf '%-8s | %6s %6s %6s | %8s %8s %6s | %6s %6s %6s\n' rows project RL ratio project RL ratio \
  project RL ratio
for rows in "${rows_list[@]}"; do
  a=() b=()
  for ((i = 1; i <= runs; i++)); do
    a+=("$(run "$bench" "$rows" --only pdf --runs 1 --keep "$out/project-$rows.pdf")")
    b+=("$(run "$python" "$peer" "$rows" "$out/reportlab-$rows.pdf" 0 1)")
  done
  col() { local n=$1; shift; printf '%s\n' "$@" | awk -v n="$n" '{ print $n }' | median; }
  at=$(col 1 "${a[@]}") as=$(col 2 "${a[@]}") am=$(col 3 "${a[@]}")
  bt=$(col 1 "${b[@]}") bs=$(col 2 "${b[@]}") bm=$(col 3 "${b[@]}")
  awk -v r="$rows" -v at="$at" -v bt="$bt" -v as="$as" -v bs="$bs" -v am="$am" -v bm="$bm" 'BEGIN {
    printf "%-8d | %6.3f %6.3f %6.2f | %8.1f %8.1f %6.2f | %6.1f %6.1f %6.2f\n",
      r, at, bt, at / bt, as / 1024, bs / 1024, as / bs, am / 1024, bm / 1024, am / bm }'
  if command -v pdfinfo >/dev/null; then
    pdfinfo "$out/project-$rows.pdf" | grep -q '^Tagged: *yes' || echo "         (o PDF do projeto não é marcado)"
  fi
done

if [ "$xlsx_rows" -gt 0 ]; then
  x=()
  for ((i = 1; i <= runs; i++)); do
    x+=("$(run "$bench" "$xlsx_rows" --only xlsx --runs 1 --keep "$out/project-$xlsx_rows.xlsx")")
  done
  xt=$(printf '%s\n' "${x[@]}" | awk '{ print $1 }' | median)
  xs=$(printf '%s\n' "${x[@]}" | awk '{ print $2 }' | median)
  xm=$(printf '%s\n' "${x[@]}" | awk '{ print $3 }' | median)
  awk -v r="$xlsx_rows" -v t="$xt" -v s="$xs" -v m="$xm" 'BEGIN {
    printf "xlsx %d rows: %.3f s, %.1f KB, %.1f MB\n", r, t, s / 1024, m / 1024 }'
fi
echo "files in $out"
