#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch throughput of grepton-calc: generated rows through --batch, CSV in
# and out, on one core. Budget: 500,000 cases per second. Exits non-zero only
# when the run fails or loses rows; the figure is reported, not judged.
#   bench/batch-throughput.sh build/bin/grepton-calc
# ROWS (default 200000) and RUNS (default 3, the best run counts) can be set.
set -euo pipefail

calc=${1:?usage: $0 PATH/TO/grepton-calc}
rows=${ROWS:-200000}
runs=${RUNS:-3}
budget=500000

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
    radius = (rand() < 0.2) ? sprintf("%.1f", 100 + rand() * 900) : ""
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
if command -v taskset >/dev/null; then pin=(taskset -c 0); fi

best=
for ((run = 1; run <= runs; run++)); do
  start=$(date +%s%N)
  status=0
  "${pin[@]}" "$calc" --batch "$dir/rows.csv" >"$dir/out.csv" || status=$?
  end=$(date +%s%N)
  # 0: every row found a cup, 3: some calculations refused; both are valid.
  if [[ $status != 0 && $status != 3 ]]; then
    echo "grepton-calc --batch failed with exit status $status" >&2
    exit 2
  fi
  ns=$((end - start))
  if [[ -z $best || $ns -lt $best ]]; then best=$ns; fi
done

# Every row must come back, in order: the records start with their line number.
got=$(awk -F, '/^[0-9]+,/ { if ($1 != ++n + 1) { bad = "row of line " $1 " in place " n; exit } }
              END { print bad ? bad : n }' "$dir/out.csv")
if [[ $got != "$rows" ]]; then
  echo "expected $rows result rows, got: $got" >&2
  exit 2
fi

rate=$((rows * 1000000000 / best))
verdict="within the budget of $budget"
if ((rate < budget)); then verdict="BELOW the budget of $budget"; fi
printf 'grepton-calc --batch: %d rows in %d.%03d s on one core: %d cases/s, %s\n' \
  "$rows" $((best / 1000000000)) $((best / 1000000 % 1000)) "$rate" "$verdict"
