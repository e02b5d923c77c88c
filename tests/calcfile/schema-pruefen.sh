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
--length 1000 --width 600 --thickness 2 --workpiece-material steel --leak-diameter 1
--cylinder-diameter 100 --length 500 --density 2700 --dimension 80 --leak-flow 12.5 --leak-vacuum 40
--mass 10 --dimension 200 --leak-diameter 20
TABLE
# Files the schema must refuse, so the check itself is known to work.
while IFS='|' read -r why json; do
  printf '%s' "$json" >"$dir/bad.grepton"
  if /usr/bin/python3 -W ignore -m jsonschema -i "$dir/bad.grepton" "$schema" 2>/dev/null; then
    echo "schema accepted $why" >&2
    exit 1
  fi
done <<'BAD'
an unknown key|{"format":"grepton-calculation","version":1,"massa":1}
a leak in version 1|{"format":"grepton-calculation","version":1,"mass":1,"leak-diameter":1}
a mass beside dimensions|{"format":"grepton-calculation","version":2,"mass":1,"length":1,"width":1,"thickness":1,"density":700}
a plate without thickness|{"format":"grepton-calculation","version":2,"length":1,"width":1,"density":700}
a flow without its level|{"format":"grepton-calculation","version":2,"mass":1,"leak-flow":1}
BAD
