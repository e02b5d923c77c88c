#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch throughput of grepton-calc: 1 M distinct generated rows through
# --batch on one core, CSV in, CSV and JSON Lines out, side by side with two
# references that write the same records without the input checks: the lean
# one (grepton-stapelreferenz: Grepton's own state, arithmetic and typed-value
# writer, without the general record writer) and the independent one
# (grepton-unabhaengig: the standard library alone, no code of Grepton). Runs
# interleaved, the best run counts.
# Then the time of a one-case grepton-calc. Exits non-zero only when a run
# fails, loses rows or writes other records than a reference; the figures
# are reported, not judged.
#   bench/batch-throughput.sh build-release/bin
# ROWS (default 1000000), RUNS (default 3) and CORE (the core to run on,
# default 0) can be set.
set -euo pipefail

bin=${1:?usage: $0 BUILD/bin}
rows=${ROWS:-1000000}
runs=${RUNS:-3}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$(dirname "$0")/../tools/batch-rows.sh" "$rows" >"$dir/rows.csv"

pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "${CORE:-0}"); fi

# Best time in ns of: NAME COMMAND... The timed runs write to /dev/null, so
# that the figure is the program's and not the file system's (removing the
# previous run's output file, for one, fell into the timed span).
declare -A best
laufen() {
  local name=$1 start end status=0
  shift
  start=$(date +%s%N)
  "${pin[@]}" "$@" <"$dir/rows.csv" >/dev/null 2>&1 || status=$?
  end=$(date +%s%N)
  pruefen "$name" "$status"
  local ns=$((end - start))
  if [[ -z ${best[$name]:-} || $ns -lt ${best[$name]} ]]; then best[$name]=$ns; fi
}

# 0: every row found a cup, 3: some calculations refused; both are valid.
pruefen() {
  if [[ $2 != 0 && $2 != 3 ]]; then
    echo "$1 failed with exit status $2" >&2
    exit 2
  fi
}

for ((run = 1; run <= runs; run++)); do
  for format in csv json; do
    laufen "lean.$format" "$bin/grepton-stapelreferenz" "$format"
    laufen "indep.$format" "$bin/grepton-unabhaengig" "$format"
    laufen "calc.$format" "$bin/grepton-calc" --batch - --format "$format"
  done
done

# The records themselves, compared once.
declare -A referenz=([lean]=grepton-stapelreferenz [indep]=grepton-unabhaengig)
for format in csv json; do
  status=0
  "$bin/grepton-calc" --batch - --format "$format" <"$dir/rows.csv" >"$dir/calc.$format" 2>/dev/null || status=$?
  pruefen "calc.$format" "$status"
  for name in lean indep; do
    status=0
    "$bin/${referenz[$name]}" "$format" <"$dir/rows.csv" >"$dir/$name.$format" 2>/dev/null || status=$?
    pruefen "$name.$format" "$status"
    if ! cmp -s "$dir/$name.$format" "$dir/calc.$format"; then
      echo "grepton-calc --format $format writes other records than ${referenz[$name]}" >&2
      exit 2
    fi
    rm "$dir/$name.$format"
  done
done
got=$(grep -c '^[0-9]*,' "$dir/calc.csv")
if [[ $got != "$rows" ]]; then
  echo "expected $rows result rows, got $got" >&2
  exit 2
fi

rate() { echo $((rows * 1000000000 / best[$1])); }
ratio() { printf '%d.%02d' $(($1 / $2)) $(($1 * 100 / $2 % 100)); }
echo "grepton-calc --batch, $rows distinct rows, one core (rows/s; ratio: grepton-calc / reference):"
for format in csv json; do
  calc=$(rate "calc.$format")
  lean=$(rate "lean.$format")
  indep=$(rate "indep.$format")
  printf '  %-4s out: grepton-calc %8d, lean reference %8d (ratio %s), independent reference %8d (ratio %s)\n' \
    "$format" "$calc" "$lean" "$(ratio "$calc" "$lean")" "$indep" "$(ratio "$calc" "$indep")"
done
echo "budgets: CSV >= 1500000 rows/s, JSON Lines >= 1200000 rows/s;" \
  "against the independent reference >= 0.8 x (CSV), >= 0.85 x (JSON Lines)"

if [[ -x $bin/grepton-startmessung ]]; then
  echo "grepton-calc, one case, exec to exit (budget 2.5 ms):"
  "$bin/grepton-startmessung" --runs "${CALC_RUNS:-300}" -- "$bin/grepton-calc" --mass 10 --dimension 200 \
    -- "$bin/grepton-leerprogramm"
fi
