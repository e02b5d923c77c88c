#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves a table of applications with grepton-calc and validates every file
# against the JSON Schema of the calculation file.
set -euo pipefail
calc=$1 schema=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
i=0
while IFS= read -r args; do
  i=$((i + 1))
  # shellcheck disable=SC2086
  "$calc" $args --save "$dir/$i.grepton" >/dev/null || [ $? -eq 3 ]
  /usr/bin/python3 -W ignore -m jsonschema -i "$dir/$i.grepton" "$schema"
done <<'TABLE'
--mass 0.01 --dimension 6.1
--mass 5000 --ignore-dimension --curved-radius 500 --temperature -30
--mass 12.5 --dimension 100 --direction both --friction 0.5 --material silicone --min-cups 4 --min-stroke 38
--mass 3 --dimension 50 --operating-pressure 3 --vacuum 46 --atmospheric-pressure 1300 --safety-factor 9.9 --ax 30 --ay 0.1
--mass 3 --dimension 50 --tube-diameter 6 --tube-length 2000 --reservoir 30 --pump R/94102/120 --no-flat
--mass 3 --dimension 50 --cup bellows:75 --no-pump --note Order --note Line=two --note=Line,three
--mass 3 --dimension 50 --cup flat:6 --no-bellows
TABLE
# A file the schema must refuse, so the check itself is known to work.
printf '{"format":"grepton-calculation","version":1,"massa":1}' >"$dir/bad.grepton"
if /usr/bin/python3 -W ignore -m jsonschema -i "$dir/bad.grepton" "$schema" 2>/dev/null; then
  echo "schema accepted an unknown key" >&2
  exit 1
fi
