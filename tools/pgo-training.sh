#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The training run of the profile-guided build: a grepton-calc built with
# counters computes generated batch rows, CSV and JSON Lines out, and one case.
# The counters go where the build told the compiler.
#   tools/pgo-training.sh GREPTON-CALC
set -euo pipefail

calc=${1:?usage: $0 GREPTON-CALC}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$(dirname "$0")/batch-rows.sh" 20000 >"$dir/rows.csv"
for format in csv json; do
  status=0
  "$calc" --batch - --format "$format" <"$dir/rows.csv" >/dev/null 2>&1 || status=$?
  # 3: some calculations refused, as some generated rows are.
  if [[ $status != 0 && $status != 3 ]]; then
    echo "$calc --batch failed with exit status $status" >&2
    exit 2
  fi
done
"$calc" --mass 10 --dimension 200 >/dev/null
