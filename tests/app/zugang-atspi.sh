#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X server, read through AT-SPI as a screen
# reader reads it: a calculation opened at start, then the main window and the
# curve window checked by zugang-atspi.py. Skipped (77) without pyatspi.
# Usage: zugang-atspi.sh <grepton> <grepton-calc>
set -euo pipefail

frist=90  # seconds for the whole run
grepton=$1
calc=$2
leser=$(dirname "$0")/zugang-atspi.py
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "pyatspi missing: skipped"; exit 77; }
command -v dbus-daemon >/dev/null || { echo "dbus-daemon missing: skipped"; exit 77; }

# A session bus of the run's own, through which the accessibility bus starts,
# with a runtime folder of its own: the accessibility bus puts its socket
# there, and two runs at once would otherwise meet on one.
if [[ -z ${ZUGANG_BUS:-} ]]; then
  laufzeit=$(mktemp -d "${TMPDIR:-/tmp}/grepton-a11y.XXXXXX")
  status=0
  ZUGANG_BUS=1 XDG_RUNTIME_DIR=$laufzeit dbus-run-session -- "$BASH" "$0" "$@" || status=$?
  rm -rf "$laufzeit"
  exit "$status"
fi
# shellcheck source=x-sitzung.sh
source "$(dirname "$0")/x-sitzung.sh"
# Qt joins the accessibility bus once it is there, as a desktop with a screen
# reader has it, and then whether or not the desktop asks for accessibility.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
  fehler "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$calc" --mass 10 --dimension 200 --tube-diameter 6 --tube-length 2000 --reservoir 1 \
  --save "$arbeit/greifer.grepton" >/dev/null
"$grepton" "$arbeit/greifer.grepton" >>"$arbeit/grepton.log" 2>&1 &
pids+=($!)
hauptfenster=$(fenster 'Vacuum Calculation Program - greifer.grepton') || fehler "no main window"
starthilfe=$(fenster 'Start Grepton' 15) || fehler "no start help"
tasten "$starthilfe" key Return
warten 50 verschwunden 'Start Grepton' || fehler "the start help stayed open"

/usr/bin/python3 "$leser" main || fehler "the main window reads wrong"
tasten "$hauptfenster" key alt+o e
fenster 'Evacuation Curve' >/dev/null || fehler "Options > Evacuation Curve opened no window"
/usr/bin/python3 "$leser" curve || fehler "the curve window reads wrong"
echo "main window and curve window read as expected through AT-SPI"
