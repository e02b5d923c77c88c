#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the real program's windows behave under a window manager: the splash
# stays for its three seconds; the splash, the main window, the start help
# and a dialog sit with their frames in the middle of the screen; and after a
# dialog whose message box closes just before the dialog itself, the main
# window is active and takes the keyboard. That last sequence failed only now
# and then, so it runs several times.
# Usage: fensterfuehrung.sh <grepton>
set -euo pipefail

frist=60
grepton=$1
# shellcheck source=x-sitzung.sh
source "$(dirname "$0")/x-sitzung.sh"

read -r bildschirm_b bildschirm_h < <(xdotool getdisplaygeometry)

# The frame's centre, title bar and borders included, on the screen's centre
# (a pixel off for odd sizes).
rahmen_mittig() {
  local info x y b h links rechts oben unten
  info=$(xwininfo -id "$1") || return 1
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  b=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  read -r links rechts oben unten < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  local dx=$((2 * (x - ${links:-0}) + b + ${links:-0} + ${rechts:-0} - bildschirm_b))
  local dy=$((2 * (y - ${oben:-0}) + h + ${oben:-0} + ${unten:-0} - bildschirm_h))
  ((dx >= -1 && dx <= 2 && dy >= -1 && dy <= 2))
}
mittig() { warten 30 rahmen_mittig "$1" || fehler "$2 is not centred: $(xwininfo -id "$1" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"; }

# The splash is the window of type splash; it has no title.
splash() {
  local w
  for w in $(xdotool search --onlyvisible --class '^Vacuum Calculation Program$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_SPLASH && echo "$w" && return 0
  done
  return 1
}
ms() { echo $(($(date +%s%N) / 1000000)); }

start=$(ms)
"$grepton" >"$arbeit/grepton.log" 2>&1 &
pids+=($!)
splashfenster=$(warten 50 splash) || fehler "no splash"
mittig "$splashfenster" "the splash"
hauptfenster=$(fenster 'Vacuum Calculation Program') || fehler "no main window"
mittig "$hauptfenster" "the main window"

# Started before the splash was created, so a splash gone earlier than three
# seconds from here was certainly gone early.
starthilfe=$(fenster 'Start Grepton' 15) || fehler "no start help"
dauer=$(($(ms) - start))
((dauer >= 3000)) || fehler "the splash closed after $dauer ms"
splash >/dev/null && fehler "the splash is still there beside the start help"
mittig "$starthilfe" "the start help"
tasten "$starthilfe" key Return
warten 50 verschwunden 'Start Grepton' || fehler "the start help stayed open"

# Handling Object on its own: 80 °C shows the silicone message on OK; Space
# (taken on its release, which left the keyboard dead most often) closes it
# and then the dialog; 20 °C puts Nitrile back, so that the
# next 80 °C shows the message again. The keys that open each dialog go to
# whatever has the keyboard, so they reach the main window only if it has it.
werkstueck() {
  warten 50 aktiv "$hauptfenster" || fehler "round $runde: the main window is not active before $1 °C, but $(xdotool getactivewindow getwindowname 2>&1)"
  xdotool key alt+i h
  dialog=$(fenster 'Handling object') || fehler "round $runde: Alt+I H opened no handling-object dialog"
  warten 50 aktiv "$dialog" || fehler "round $runde: the handling-object dialog is not active"
  xdotool key ctrl+a type 10
  xdotool key Tab ctrl+a type "$1"
  xdotool key Tab Tab ctrl+a type 200
  xdotool key Return
}
xdotool windowactivate --sync "$hauptfenster" >/dev/null 2>&1 || true
for runde in 1 2 3 4; do
  werkstueck 80
  ((runde == 1)) && mittig "$dialog" "the handling-object dialog"
  hinweis=$(fenster 'Information') || fehler "round $runde: no silicone message"
  warten 50 aktiv "$hinweis" || fehler "round $runde: the message is not active"
  xdotool key space
  warten 50 verschwunden 'Handling object' || fehler "round $runde: the handling-object dialog stayed open"
  werkstueck 20
  warten 50 verschwunden 'Handling object' || fehler "round $runde: the handling-object dialog stayed open at 20 °C"
done
warten 50 aktiv "$hauptfenster" || fehler "the main window is not active after the last round"
echo "splash shown for $dauer ms from the start; windows centred; keyboard back on the main window every round"
