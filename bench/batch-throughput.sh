#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch throughput of grepton-calc: 1 M distinct generated rows through
# --batch on one core, CSV in, CSV and JSON Lines out, side by side with the
# lean reference (grepton-stapelreferenz: the same arithmetic and the same
# records, without the input checks and the general record writer), runs
# interleaved, the best run counts.
# Then the time of a one-case grepton-calc. Exits non-zero only when a run
# fails, loses rows or writes other records than the reference; the figures
# are reported, not judged.
#   bench/batch-throughput.sh build/bin
# ROWS (default 1000000), RUNS (default 3) and CORE (the core to run on,
# default 0) can be set.
set -euo pipefail

bin=${1:?usage: $0 BUILD/bin}
rows=${ROWS:-1000000}
runs=${RUNS:-3}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Valid applications of every kind: even and curved surfaces, all lifting
# directions, temperatures that require silicone, low operating pressures,
# tubes and reservoirs, every pump, presets and excluded cup types.
awk -v n="$rows" 'BEGIN {
  srand(20240611)
  print "mass,temperature,curved-radius,dimension,ignore-dimension,min-cups,material,direction,friction," \
        "min-stroke,vacuum,operating-pressure,safety-factor,ax,ay,tube-diameter,tube-length,reservoir,pump,no-pump,cup"
  split("horizontal,horizontal,horizontal,vertical,both", richtung, ",")
  for (i = 0; i < n; i++) {
    r = richtung[1 + int(rand() * 5)]
    reibung = (r == "horizontal") ? "" : sprintf("%.1f", 0.3 + rand() * 0.6)
    ohneAbmessung = (rand() < 0.2)
    abmessung = ohneAbmessung ? "" : sprintf("%.1f", 60 + rand() * 440)
    radius = (rand() < 0.2) ? sprintf("%.1f", 100 + rand() * 800) : ""
    druck = (rand() < 0.3) ? sprintf("%.1f", 3 + rand() * 3) : ""
    vakuum = (rand() < 0.3 && druck == "") ? int(40 + rand() * 40) : ""
    rohr = (rand() < 0.6)
    printf "%.2f,%s,%s,%s,%d,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%d,%s,%s\n",
      0.2 + rand() * 40,
      (rand() < 0.3) ? int(-30 + rand() * 230) : "",
      radius, abmessung, ohneAbmessung,
      (rand() < 0.3) ? 1 + int(rand() * 4) : "",
      (rand() < 0.2) ? "silicone" : "",
      r, reibung,
      (rand() < 0.3) ? sprintf("%.1f", rand() * 5) : "",
      vakuum, druck,
      (rand() < 0.3) ? sprintf("%.1f", 1.5 + rand() * 3) : "",
      (rand() < 0.3) ? sprintf("%.1f", rand() * 2) : "",
      (rand() < 0.3) ? sprintf("%.1f", rand() * 5) : "",
      rohr ? sprintf("%.1f", 4 + rand() * 16) : "",
      rohr ? int(200 + rand() * 4000) : "",
      (rand() < 0.4) ? sprintf("%.1f", rand() * 3) : "",
      1 + int(rand() * 6),
      (rand() < 0.1) ? "1" : "",
      (rand() < 0.05) ? "flat:150" : ""
  }
}' >"$dir/rows.csv"

pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "${CORE:-0}"); fi

# Best time in ns of: NAME COMMAND...; the records go to $dir/NAME.
declare -A best
laufen() {
  local name=$1 start end status=0
  shift
  start=$(date +%s%N)
  "${pin[@]}" "$@" <"$dir/rows.csv" >"$dir/$name" 2>/dev/null || status=$?
  end=$(date +%s%N)
  # 0: every row found a cup, 3: some calculations refused; both are valid.
  if [[ $status != 0 && $status != 3 ]]; then
    echo "$name failed with exit status $status" >&2
    exit 2
  fi
  local ns=$((end - start))
  if [[ -z ${best[$name]:-} || $ns -lt ${best[$name]} ]]; then best[$name]=$ns; fi
}

for ((run = 1; run <= runs; run++)); do
  for format in csv json; do
    laufen "lean.$format" "$bin/grepton-stapelreferenz" "$format"
    laufen "calc.$format" "$bin/grepton-calc" --batch - --format "$format"
  done
done

for format in csv json; do
  if ! cmp -s "$dir/lean.$format" "$dir/calc.$format"; then
    echo "grepton-calc --format $format writes other records than the lean reference" >&2
    exit 2
  fi
done
got=$(grep -c '^[0-9]*,' "$dir/calc.csv")
if [[ $got != "$rows" ]]; then
  echo "expected $rows result rows, got $got" >&2
  exit 2
fi

rate() { echo $((rows * 1000000000 / best[$1])); }
echo "grepton-calc --batch, $rows distinct rows, one core (rows/s):"
for format in csv json; do
  calc=$(rate "calc.$format")
  lean=$(rate "lean.$format")
  printf '  %-4s out: grepton-calc %8d, lean reference %8d, ratio %d.%02d\n' "$format" "$calc" "$lean" \
    $((calc / lean)) $((calc * 100 / lean % 100))
done
echo "budgets: CSV >= 1500000 rows/s, JSON Lines >= 1200000 rows/s, >= 0.7 x the lean reference"

if [[ -x $bin/grepton-startmessung ]]; then
  echo "grepton-calc, one case, exec to exit (budget 2.5 ms):"
  "$bin/grepton-startmessung" --runs "${CALC_RUNS:-300}" -- "$bin/grepton-calc" --mass 10 --dimension 200 \
    -- "$bin/grepton-leerprogramm"
fi
