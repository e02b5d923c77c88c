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
  # One part: $2 is its number from 1. Its status is grepton-calc's.
  set +o pipefail
  versatz=$(((${2:?} - 1) * rows))
  # A record starts where no quoted field is open; its line number moves up.
  fehler=$(mktemp)
  trap 'rm -f "$fehler"' EXIT
  "$calc" --batch - --format "$format" 2>"$fehler" | awk -v o="$versatz" -v csv=$([[ $format == csv ]] && echo 1 || echo 0) '
    NR == 1 && csv { if (o == 0) print; next }
    !offen && csv && match($0, /^[0-9]+,/) { $0 = (substr($0, 1, RLENGTH - 1) + o) substr($0, RLENGTH) }
    !csv && match($0, /^\{"line":[0-9]+/) { $0 = "{\"line\":" (substr($0, 9, RLENGTH - 8) + o) substr($0, RLENGTH + 1) }
    { print; if (gsub(/"/, "\"") % 2) offen = !offen }'
  status=${PIPESTATUS[0]}
  awk -v o="$versatz" '
    match($0, /^grepton-calc: line [0-9]+:/) { $0 = "grepton-calc: line " substr($0, 20, RLENGTH - 20) + o substr($0, RLENGTH) }
    { print }' "$fehler" >&2
  exit "$status"
fi

export CALC="$calc" FORMAT="$format" ROWS="$rows"
status=0
parallel --pipe -N "$rows" --block "${BLOCK:-64M}" --header : --keep-order --env CALC --env FORMAT --env ROWS "$@" \
  "$(realpath "$0")" --teil '{#}' || status=$?
((status == 0)) || exit 2
