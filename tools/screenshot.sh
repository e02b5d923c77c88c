#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the main window on a virtual X server with a window manager:
#   <out>/grepton-start.png  right after start-up
#   <out>/grepton.png        after a calculation of 10 kg, minimum dimension 200 mm
#   <out>/grepton-kurve.png  the evacuation curve window of all six pumps, with a
#                            6 mm tube of 2000 mm and a 1-litre reservoir
# Usage: tools/screenshot.sh [build dir, default build] [out dir, default docs]
# SCREEN=640x480x24 tools/screenshot.sh ... shows the window on a small screen.
# The calculation is entered through the handling-object dialog with xdotool.
# A settings file of its own keeps the start help from showing.
set -euo pipefail

build=${1:-build}
out=${2:-docs}
screen=${SCREEN:-1024x768x24}
mkdir -p "$out"
config=$(mktemp -d)
printf '[Options]\nStarthlp=0\n' >"$config/Greptn12.ini"
export XDG_CONFIG_HOME=$config

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$config"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the pipe.
exec {anzeige}< <(Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp -noreset 2>/dev/null)
pids+=($!)
read -r -t 10 nummer <&"$anzeige"
export DISPLAY=:$nummer
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

"$build/bin/grepton" >/dev/null 2>&1 &
grepton=$!
pids+=("$grepton")
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vacuum Calculation Program$' | head -1)
sleep 4  # the splash closes after three seconds
xwininfo -id "$window" | sed -n 's/^  -geometry /window geometry: /p'
import -window "$window" "$out/grepton-start.png"

# Input > Handling Object..., then mass, Tab to the dimension field, OK.
xdotool windowactivate --sync "$window" key alt+i h
dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Handling object$' | head -1)
xdotool windowactivate --sync "$dialog"
xdotool key ctrl+a type 10
xdotool key Tab Tab Tab ctrl+a
xdotool type 200
xdotool key Return
sleep 1
import -window "$window" "$out/grepton.png"

# Input > Vacuum Line...: diameter, length, reservoir; then Options >
# Evacuation Curve... with all pumps.
xdotool windowactivate --sync "$window" key alt+i v
dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Vacuum Line$' | head -1)
xdotool windowactivate --sync "$dialog"
xdotool key ctrl+a type 6
xdotool key Tab ctrl+a
xdotool type 2000
xdotool key Tab ctrl+a
xdotool type 1
xdotool key Return
sleep 1
xdotool windowactivate --sync "$window" key alt+o e
kurve=$(timeout 5 xdotool search --sync --onlyvisible --name '^Evacuation Curve$' | head -1)
xdotool windowactivate --sync "$kurve" key alt+a
sleep 1
import -window "$kurve" "$out/grepton-kurve.png"
echo "saved $out/grepton-start.png, $out/grepton.png and $out/grepton-kurve.png"
