#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a header and N distinct generated batch rows, the same for the same N:
# valid applications of every kind: even and curved surfaces, all lifting
# directions, temperatures that require silicone, low operating pressures,
# tubes and reservoirs, every pump, presets and excluded cup types.
#   tools/batch-rows.sh N > rows.csv
set -euo pipefail

awk -v n="${1:?usage: $0 N}" 'BEGIN {
  srand(20240611)
  print "mass,temperature,curved-radius,dimension,ignore-dimension,min-cups,material,direction,friction," \
        "min-stroke,vacuum,operating-pressure,safety-factor,ax,ay,tube-diameter,tube-length,reservoir,pump,no-pump,cup"
  split("horizontal,horizontal,horizontal,vertical,both", richtung, ",")
  for (i = 0; i < n; i++) {
    r = richtung[1 + int(rand() * 5)]
    reibung = (r == "horizontal") ? "" : sprintf("%.1f", 0.3 + rand() * 0.6)
    ohneAbmessung = (rand() < 0.2)
    abmessung = ohneAbmessung ? "" : sprintf("%.1f", 60 + rand() * 440)
    radius = (rand() < 0.2) ? sprintf("%.1f", 100 + rand() * 800) : ""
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
}'
