#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X server with a window manager, driven by
# keyboard from start-up to the hand-over: start help closed, Input > Complete
# with 10 kg and a 200 mm minimum dimension, saved with Ctrl+S, Program > Exit
# answered Yes; then once more with the saved file named at start.
# Passes when the selection program's stand-in received exactly the pump and
# the cup of that calculation both times and grepton ended with status 0.
# Usage: ende-zu-ende.sh <grepton> <selection-program stand-in>
set -euo pipefail

frist=90  # seconds for the whole run; each single wait is bounded well below the kill-after grace
grepton=$1
attrappe=$2
# shellcheck source=x-sitzung.sh
source "$(dirname "$0")/x-sitzung.sh"

# The stand-in for one run, taking one message into the named file.
attrappe_starten() {
  rm -f "$XDG_RUNTIME_DIR/Tarvik"
  TARVIK_PROTOKOLL=$arbeit/$1 TARVIK_FRIST_MS=$((frist * 1000)) "$attrappe" >>"$arbeit/attrappe.log" 2>&1 &
  pids+=($!)
  warten 100 test -S "$XDG_RUNTIME_DIR/Tarvik" || fehler "the stand-in is not listening"
}

# Starts grepton with the arguments and closes the start help that follows the
# splash (Enter is its Close); the main window has the title given.
starten() {
  local titel=$1
  shift
  "$grepton" "$@" >>"$arbeit/grepton.log" 2>&1 &
  programm=$!
  pids+=("$programm")
  hauptfenster=$(fenster "$titel") || fehler "no main window \"$titel\""
  starthilfe=$(fenster 'Start Grepton' 15) || fehler "no start help"
  tasten "$starthilfe" key Return
  warten 50 verschwunden 'Start Grepton' || fehler "the start help stayed open"
}

# Program > Exit answered Yes ends grepton with status 0.
beenden() {
  tasten "$hauptfenster" key alt+p e
  frage=$(fenster 'Confirmation') || fehler "Program > Exit asked nothing"
  tasten "$frage" key alt+y
  warten 100 beendet "$programm" || fehler "grepton is still running after Yes"
  status=0
  wait "$programm" || status=$?
  ((status == 0)) || fehler "grepton ended with status $status"
}

# The stand-in's first line holds its arguments (none here), then the message.
printf '\nSystem\0VACPUMP:R/94102/10;VACCUP:R/94310/01\0' >"$arbeit/erwartet"
uebergabe_pruefen() {
  warten 50 test -e "$arbeit/$1" || fehler "the stand-in received nothing"
  if ! cmp -s "$arbeit/erwartet" "$arbeit/$1"; then
    echo "expected:" >&2
    od -c "$arbeit/erwartet" >&2
    echo "received:" >&2
    od -c "$arbeit/$1" >&2
    fehler "the hand-over differs"
  fi
}

attrappe_starten empfangen
starten 'Vacuum Calculation Program'

tasten "$hauptfenster" key alt+i c
werkstueck=$(fenster 'Handling object') || fehler "Input > Complete opened no handling-object dialog"
tasten "$werkstueck" key ctrl+a type 10
xdotool key Tab Tab Tab ctrl+a
xdotool type 200
xdotool key Return
saugnapf=$(fenster 'Suction cup') || fehler "no suction-cup dialog after the handling object"
tasten "$saugnapf" key Return
technik=$(fenster 'Technical Data') || fehler "no technical-data dialog after the suction cup"
tasten "$technik" key Return
warten 50 verschwunden 'Technical Data' || fehler "the technical-data dialog stayed open"

# Ctrl+S without a file asks for its name.
tasten "$hauptfenster" key ctrl+s
speichern=$(fenster 'Save As') || fehler "Ctrl+S asked for no file name"
tasten "$speichern" type "$arbeit/greifer.grepton"
xdotool key Return
warten 50 test -s "$arbeit/greifer.grepton" || fehler "the calculation was not saved"
fenster 'Vacuum Calculation Program - greifer.grepton' >/dev/null || fehler "the title does not name the saved file"
# Saved: Exit asks only the quit question.
beenden
uebergabe_pruefen empfangen

# The saved file named at start gives the same calculation and hand-over.
attrappe_starten wieder
starten 'Vacuum Calculation Program - greifer.grepton' "$arbeit/greifer.grepton"
beenden
uebergabe_pruefen wieder
echo "hand-over received twice, the second time from the saved file; grepton ended with status 0"
