# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the real program on a virtual X server with
# a window manager: a private work directory, Xvfb on a display it picks
# itself, openbox, and the helpers that wait for windows and send keys.
# Before sourcing: `frist` (seconds for the whole run). Afterwards `arbeit`,
# `pids` (killed on exit, last first) and DISPLAY are set. X_BILDSCHIRM sets
# the screen (default 1024x768x24).

if [[ -z ${X_SITZUNG_BEGRENZT:-} ]]; then
  export X_SITZUNG_BEGRENZT=1
  exec timeout --kill-after=20 "$frist" "$BASH" "$0" "$@"
fi

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/grepton-x.XXXXXX")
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

# The visible window with exactly this title, waited for. A search fails when
# another window vanishes while it looks (BadWindow); it is then tried again.
fenster() {
  local id
  for _ in 1 2 3; do
    id=$(timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    [[ -n $id ]] && echo "$id" && return 0
  done
  return 1
}
fenstermanager() { xdotool get_desktop >/dev/null 2>&1; }
sichtbar() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
verschwunden() { ! sichtbar "$1"; }
beendet() { ! kill -0 "$1" 2>/dev/null; }
aktiv() { test "$(xdotool getactivewindow 2>/dev/null)" = "$1"; }

# Keys to a window once it is active.
tasten() {
  local ziel=$1
  shift
  xdotool windowactivate --sync "$ziel" >/dev/null 2>&1 || true
  warten 50 aktiv "$ziel" || fehler "window $ziel never became active"
  xdotool "$@"
}

# Xvfb picks a free display itself and names it, so parallel runs never collide;
# -noreset keeps it from resetting when a probe such as xdotool disconnects as
# its last client, which refuses the next connection (openbox) for a moment.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${X_BILDSCHIRM:-1024x768x24}" 3>"$arbeit/display" >"$arbeit/xvfb.log" 2>&1 &
pids+=($!)
warten 100 test -s "$arbeit/display" || fehler "Xvfb did not start"
DISPLAY=:$(head -1 "$arbeit/display")
export DISPLAY
warten 50 xdotool getdisplaygeometry >/dev/null 2>&1 || fehler "display $DISPLAY does not answer"

openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
warten 100 fenstermanager || fehler "openbox did not start"
