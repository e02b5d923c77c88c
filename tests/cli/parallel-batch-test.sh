#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A batch spread over parallel processes in small parts gives the output and
# the messages of one run, in CSV and in JSON Lines.
#   tests/cli/parallel-batch-test.sh TOOLS/parallel-batch.sh PATH/TO/grepton-calc
set -euo pipefail
skript=${1:?}
calc=${2:?}
command -v parallel >/dev/null || { echo "GNU parallel is not installed"; exit 77; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Valid, invalid and refused rows, quoted cells and blank lines.
awk 'BEGIN {
  srand(7)
  print "mass,dimension,ignore-dimension,temperature,direction,friction,tube-diameter,tube-length,pump,cup"
  split("horizontal,vertical,both,up,", richtung, ",")
  for (i = 0; i < 3000; i++) {
    if (rand() < 0.02) print ""
    printf "%s,%s,%s,%s,%s,%s,%s,%s,%s,%s\n",
      (rand() < 0.05) ? "\"1,5\"" : sprintf("%.2f", rand() * 3000),
      sprintf("%.1f", rand() * 400), (rand() < 0.1) ? "1" : "",
      (rand() < 0.2) ? int(-40 + rand() * 250) : "",
      richtung[1 + int(rand() * 5)], sprintf("%.1f", rand()),
      (rand() < 0.5) ? sprintf("\"%.1f\"", rand() * 20) : "", int(rand() * 3000),
      int(rand() * 8), (rand() < 0.05) ? "flat:150" : ""
  }
}' >"$dir/rows.csv"

for format in csv json; do
  status=0
  "$calc" --batch "$dir/rows.csv" --format "$format" >"$dir/one.out" 2>"$dir/one.err" || status=$?
  [[ $status == 2 ]] || { echo "one run: exit status $status, expected 2"; exit 1; }
  status=0
  CALC=$calc FORMAT=$format ROWS=250 "$skript" -j 4 <"$dir/rows.csv" >"$dir/parts.out" 2>"$dir/parts.err" || status=$?
  [[ $status == 2 ]] || { echo "parts: exit status $status, expected 2"; exit 1; }
  cmp "$dir/one.out" "$dir/parts.out"
  # diff shows what differs; its status is the test's.
  diff "$dir/one.err" "$dir/parts.err" | head -20
done
