#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual X server with a window manager, driven by
# keyboard from start-up to the hand-over: start help closed, Input > Complete
# with 10 kg and a 200 mm minimum dimension, Program > Exit answered Yes.
# Passes when the selection program's stand-in received exactly the pump and
# the cup of that calculation and grepton ended with status 0.
# Usage: ende-zu-ende.sh <grepton> <selection-program stand-in>
set -euo pipefail

frist=90  # seconds for the whole run; each single wait is bounded well below the kill-after grace
if [[ -z ${ENDE_ZU_ENDE_BEGRENZT:-} ]]; then
  export ENDE_ZU_ENDE_BEGRENZT=1
  exec timeout --kill-after=20 "$frist" "$BASH" "$0" "$@"
fi

grepton=$1
attrappe=$2
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/grepton-e2e.XXXXXX")
mkdir -m 0700 "$arbeit/laufzeit" "$arbeit/einstellungen"
export XDG_RUNTIME_DIR=$arbeit/laufzeit
export XDG_CONFIG_HOME=$arbeit/einstellungen
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

pids=()
aufraeumen() {
  local status=$?
  if ((status != 0)) && [[ -n ${DISPLAY:-} ]]; then
    echo "--- windows on the screen"
    xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
  fi
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if ((status != 0)); then
    for log in "$arbeit"/*.log; do
      [[ -s $log ]] && { echo "--- ${log##*/}"; cat "$log"; }
    done
  fi
  rm -rf "$arbeit"
  exit "$status"
}
trap aufraeumen EXIT
trap 'echo "FAILED: not done within $frist s" >&2; exit 124' TERM INT

fehler() {
  echo "FAILED: $*" >&2
  exit 1
}

# Polls a condition a bounded number of times; for events nothing signals.
warten() {
  local versuche=$1
  shift
  for ((n = 0; n < versuche; n++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The visible window with exactly this title, waited for.
fenster() {
  timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}
fenstermanager() { xdotool get_desktop >/dev/null 2>&1; }
sichtbar() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
verschwunden() { ! sichtbar "$1"; }
beendet() { ! kill -0 "$1" 2>/dev/null; }

# Keys to a window once it is active.
tasten() {
  local ziel=$1
  shift
  xdotool windowactivate --sync "$ziel" >/dev/null 2>&1 || true
  warten 50 test "$(xdotool getactivewindow 2>/dev/null)" = "$ziel" || fehler "window $ziel never became active"
  xdotool "$@"
}

# Xvfb picks a free display itself and names it, so parallel runs never collide.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$arbeit/display" >"$arbeit/xvfb.log" 2>&1 &
pids+=($!)
warten 100 test -s "$arbeit/display" || fehler "Xvfb did not start"
DISPLAY=:$(head -1 "$arbeit/display")
export DISPLAY
warten 50 xdotool getdisplaygeometry >/dev/null 2>&1 || fehler "display $DISPLAY does not answer"

openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
warten 100 fenstermanager || fehler "openbox did not start"

TARVIK_PROTOKOLL=$arbeit/empfangen TARVIK_FRIST_MS=$((frist * 1000)) "$attrappe" >"$arbeit/attrappe.log" 2>&1 &
pids+=($!)
warten 100 test -S "$XDG_RUNTIME_DIR/Tarvik" || fehler "the stand-in is not listening"

"$grepton" >"$arbeit/grepton.log" 2>&1 &
programm=$!
pids+=("$programm")
hauptfenster=$(fenster 'Vacuum Calculation Program') || fehler "no main window"

# Without a settings file the start help follows the splash; Enter is its Close.
starthilfe=$(fenster 'Start Grepton' 15) || fehler "no start help"
tasten "$starthilfe" key Return
warten 50 verschwunden 'Start Grepton' || fehler "the start help stayed open"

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

tasten "$hauptfenster" key alt+p e
frage=$(fenster 'Confirmation') || fehler "Program > Exit asked nothing"
tasten "$frage" key alt+y

warten 100 beendet "$programm" || fehler "grepton is still running after Yes"
status=0
wait "$programm" || status=$?
((status == 0)) || fehler "grepton ended with status $status"

warten 50 test -e "$arbeit/empfangen" || fehler "the stand-in received nothing"
# The stand-in's first line holds its arguments (none here), then the message.
printf '\nSystem\0VACPUMP:R/94102/10;VACCUP:R/94310/01\0' >"$arbeit/erwartet"
if ! cmp -s "$arbeit/erwartet" "$arbeit/empfangen"; then
  echo "expected:" >&2
  od -c "$arbeit/erwartet" >&2
  echo "received:" >&2
  od -c "$arbeit/empfangen" >&2
  fehler "the hand-over differs"
fi
echo "hand-over received, grepton ended with status 0"
