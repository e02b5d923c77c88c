#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A readable fixture of the batch: the rows of stapelproben/proben.csv (valid
# applications of every kind, invalid and refused ones, quoted cells, a blank
# line, rows of the wrong length) through grepton-calc, compared as text with
# the recorded CSV and JSON Lines output and messages beside them, so that a
# failure shows the lines that differ.
#
# After a deliberate change of the output, record it again and review the
# change in `git diff tests/cli/stapelproben`:
#   tests/cli/stapelproben.sh --record build/bin/grepton-calc
#
#   tests/cli/stapelproben.sh [--record] PATH/TO/grepton-calc
set -euo pipefail
aufnehmen=0
if [[ ${1:-} == --record ]]; then
  aufnehmen=1
  shift
fi
calc=${1:?usage: $0 [--record] PATH/TO/grepton-calc}
proben=$(dirname "$0")/stapelproben
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fehler=0
for format in csv json; do
  erwartet=$proben/erwartet.$([[ $format == json ]] && echo jsonl || echo csv)
  status=0
  "$calc" --batch - --format "$format" <"$proben/proben.csv" >"$dir/aus" 2>"$dir/meldungen" || status=$?
  # Invalid rows make the exit status 2.
  if [[ $status -ne 2 ]]; then
    echo "--format $format: exit status $status, 2 expected"
    fehler=1
  fi
  if ((aufnehmen)); then
    cp "$dir/aus" "$erwartet"
    cp "$dir/meldungen" "$proben/erwartet.meldungen"
    continue
  fi
  diff -u --label "$erwartet" --label "--format $format" "$erwartet" "$dir/aus" || fehler=1
  diff -u --label "$proben/erwartet.meldungen" --label "messages of --format $format" \
    "$proben/erwartet.meldungen" "$dir/meldungen" || fehler=1
done
exit $fehler
