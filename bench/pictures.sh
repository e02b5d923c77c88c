#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture files and the report page, exec to exit, each beside its
# reference, a plain Qt program that draws the same chart into the same kind
# of file (grepton-kurvenreferenz) or prints the same page
# (grepton-berichtreferenz): one core, runs interleaved, the best run counts.
# Budget: 1.3 x the reference. The figures are reported, not judged; the
# script fails only when a run fails.
#   bench/pictures.sh build-release/bin
# RUNS (default 20) and CORE (default 0) can be set.
set -euo pipefail

bin=${1:?usage: $0 BUILD/bin}
runs=${RUNS:-20}
# A build without the window has neither the report nor its references.
[[ -x $bin/grepton-kurvenreferenz && -x $bin/grepton-berichtreferenz ]] || exit 0

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 0700 "$dir/laufzeit"
export XDG_RUNTIME_DIR=$dir/laufzeit QT_QPA_PLATFORM=offscreen

pin=()
if command -v taskset >/dev/null; then pin=(taskset -c "${CORE:-0}"); fi
fall=(--mass 10 --dimension 200 --tube-diameter 6 --tube-length 2000 --reservoir 1)

# Best time in ns of: NAME COMMAND...
declare -A best
laufen() {
  local name=$1 start end status=0
  shift
  start=$(date +%s%N)
  "${pin[@]}" "$@" >/dev/null 2>"$dir/fehler" || status=$?
  end=$(date +%s%N)
  if [[ $status != 0 ]]; then
    echo "$name failed with exit status $status: $(head -3 "$dir/fehler")" >&2
    exit 2
  fi
  local ns=$((end - start))
  if [[ -z ${best[$name]:-} || $ns -lt ${best[$name]} ]]; then best[$name]=$ns; fi
}

for ((run = 1; run <= runs; run++)); do
  for art in svg png pdf; do
    laufen "plot-$art" "$bin/grepton-calc" "${fall[@]}" --plot "$dir/kurve.$art"
    laufen "plot-$art-ref" "$bin/grepton-kurvenreferenz" "$dir/referenz.$art"
  done
  laufen report "$bin/grepton-calc" "${fall[@]}" --report "$dir/bericht.pdf"
  laufen report-ref "$bin/grepton-berichtreferenz" "$dir/referenz.pdf"
done

ms() { printf '%d.%02d' $((best[$1] / 1000000)) $((best[$1] / 10000 % 100)); }
echo "grepton-calc picture files and report, exec to exit, one core, best of $runs (budget <= 1.3 x the reference):"
for name in plot-svg plot-png plot-pdf report; do
  printf '  %-9s %6s ms, reference %6s ms, %d.%02d x\n' "$name" "$(ms "$name")" "$(ms "$name-ref")" \
    $((best[$name] / best[$name-ref])) $((best[$name] * 100 / best[$name-ref] % 100))
done
