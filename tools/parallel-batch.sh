#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Spreads grepton-calc --batch over all cores, or with parallel's --sshlogin
# over several machines, with GNU parallel. Every part of ROWS physical lines
# gets the header and its own grepton-calc; the parts come back in order and
# their line numbers, on stdout and stderr, are those of the whole input, so
# the output is that of one run. Rows must not hold quoted line breaks.
#   tools/parallel-batch.sh [PARALLEL-OPTION]... < rows.csv > results
# CALC (default grepton-calc), FORMAT (csv or json, default csv) and ROWS
# (default 50000) can be set, and BLOCK, the most a part may hold (default
# 64M); on other hosts CALC and this script must lie at
# the same paths. Exits 0 when every part did, else 2.
set -euo pipefail

calc=${CALC:-grepton-calc}
format=${FORMAT:-csv}
rows=${ROWS:-50000}

if [[ ${1:-} == --teil ]]; then
  # One part: $2 is its number from 1; it leaves out the lines of the parts
  # before it, which grepton-calc adds to its line numbers. Its status is
  # grepton-calc's.
  versatz=$(((${2:?} - 1) * rows))
  teil=("$calc" --batch - --format "$format" --line-offset "$versatz")
  # The CSV header comes once, with the first part.
  [[ $format == csv && $versatz != 0 ]] || exec "${teil[@]}"
  set +o pipefail
  "${teil[@]}" | tail -n +2
  exit "${PIPESTATUS[0]}"
fi

export CALC="$calc" FORMAT="$format" ROWS="$rows"
status=0
parallel --pipe -N "$rows" --block "${BLOCK:-64M}" --header : --keep-order --env CALC --env FORMAT --env ROWS "$@" \
  "$(realpath "$0")" --teil '{#}' || status=$?
((status == 0)) || exit 2
