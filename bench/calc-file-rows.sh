#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch rows that each name another calculation file, side by side with the
# same rows given as cells and with a plain program that only reads the
# files (grepton-dateilesen), on one core, runs interleaved, the best run
# counts. The file rows must give the records of the cell rows. Exits
# non-zero only when a run fails or the records differ; the figures are
# reported, not judged.
#   bench/calc-file-rows.sh build-release/bin
# ROWS (default 100000), FILES (default 1000), RUNS (default 3) and CORE
# (default 0) can be set.
set -euo pipefail

bin=${1:?usage: $0 BUILD/bin}
rows=${ROWS:-100000}
files=${FILES:-1000}
runs=${RUNS:-3}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The files as grepton-calc --save writes them (about 600 bytes), the same
# values as cells, and the rows naming the files in turn.
awk -v n="$files" -v rows="$rows" -v dir="$dir" 'BEGIN {
  srand(20270105)
  print "mass,dimension,vacuum,tube-diameter,tube-length,reservoir" > (dir "/cells.csv")
  print "input" > (dir "/named.csv")
  for (i = 0; i < n; i++) {
    zelle[i] = sprintf("%.2f,%.1f,%d,%.1f,%d,%.1f", 0.2 + rand() * 40, 60 + rand() * 440, 40 + rand() * 40,
                       2 + rand() * 18, rand() * 5000, rand() * 2)
    split(zelle[i], w, ",")
    datei = sprintf("%s/f%05d.grepton", dir, i)
    printf "{\n  \"format\": \"grepton-calculation\",\n  \"version\": 1,\n  \"mass\": %s,\n  \"temperature\": 20,\n" \
           "  \"curved-radius\": null,\n  \"dimension\": %s,\n  \"ignore-dimension\": false,\n  \"min-cups\": 1,\n" \
           "  \"material\": \"nitrile\",\n  \"direction\": \"horizontal\",\n  \"friction\": null,\n" \
           "  \"min-stroke\": 0.0,\n  \"vacuum\": %s,\n  \"operating-pressure\": 6.0,\n" \
           "  \"atmospheric-pressure\": 1013,\n  \"safety-factor\": 2.0,\n  \"ax\": 0.0,\n  \"ay\": 0.0,\n" \
           "  \"tube-diameter\": %s,\n  \"tube-length\": %s,\n  \"reservoir\": %s,\n  \"pump\": \"R/94102/10\",\n" \
           "  \"no-pump\": false,\n  \"no-flat\": false,\n  \"no-bellows\": false,\n  \"cup\": null,\n" \
           "  \"note\": [\n    \"\",\n    \"\",\n    \"\"\n  ]\n}\n", w[1], w[2], w[3], w[4], w[5], w[6] > datei
    close(datei)
    name[i] = datei
  }
  for (r = 0; r < rows; r++) {
    print zelle[r % n] > (dir "/cells.csv")
    print name[r % n] > (dir "/named.csv")
  }
}'

pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "${CORE:-0}"); fi

# Best time in ns of: NAME INPUT COMMAND...
declare -A best
laufen() {
  local name=$1 eingabe=$2 start end status=0
  shift 2
  start=$(date +%s%N)
  "${pin[@]}" "$@" <"$dir/$eingabe" >"$dir/$name.out" 2>/dev/null || status=$?
  end=$(date +%s%N)
  if [[ $status != 0 && $status != 3 ]]; then
    echo "$name failed with exit status $status" >&2
    exit 2
  fi
  local ns=$((end - start))
  if [[ -z ${best[$name]:-} || $ns -lt ${best[$name]} ]]; then best[$name]=$ns; fi
}

for ((run = 1; run <= runs; run++)); do
  laufen read named.csv "$bin/grepton-dateilesen"
  laufen named named.csv "$bin/grepton-calc" --batch -
  laufen cells cells.csv "$bin/grepton-calc" --batch -
done
if ! cmp -s "$dir/named.out" "$dir/cells.out"; then
  echo "rows naming calculation files give other records than the same values as cells" >&2
  exit 2
fi

ns() { echo $((best[$1] / rows)); }
echo "grepton-calc --batch, $rows rows naming $files calculation files in turn, one core (ns a row):"
printf '  a row naming a file %6d, the same row as cells %6d, reading the file alone %6d\n' \
  "$(ns named)" "$(ns cells)" "$(ns read)"
extra=$(($(ns named) - $(ns cells)))
printf '  the file costs the row %d ns, %d.%02d x reading it (budget <= 2 x)\n' "$extra" \
  $((extra / $(ns read))) $((extra * 100 / $(ns read) % 100))
