#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up figures, each against its reference, interleaved runs, medians:
# - a one-case grepton-calc from exec to exit against a plain C++ program;
# - grepton from exec to its main window mapped, and its peak memory then,
#   against a bare Qt main window of the same size, both on one virtual X
#   server with a window manager (Xvfb, openbox).
# Budgets: 2.5 ms for grepton-calc; 1.2 x the time and 1.3 x the peak memory
# of the bare window. The figures are reported, not judged. For scale, the
# bare window with one line of text is measured against the bare window too.
#   bench/start-up.sh build-release/bin
# CALC_RUNS (default 300) and WINDOW_RUNS (default 20) can be set.
set -euo pipefail

bin=${1:?usage: $0 BUILD/bin}
messung=$bin/grepton-startmessung

echo "grepton-calc, one case, exec to exit (budget 2.5 ms):"
"$messung" --runs "${CALC_RUNS:-300}" -- "$bin/grepton-calc" --mass 10 --dimension 200 -- "$bin/grepton-leerprogramm"

[[ -x $bin/grepton && -x $bin/grepton-leerfenster ]] || exit 0
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/grepton-start.XXXXXX")
mkdir -m 0700 "$arbeit/laufzeit" "$arbeit/einstellungen"
pids=()
aufraeumen() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
export XDG_RUNTIME_DIR=$arbeit/laufzeit XDG_CONFIG_HOME=$arbeit/einstellungen QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$arbeit/display" >"$arbeit/xvfb.log" 2>&1 &
pids+=($!)
for ((n = 0; n < 100; n++)); do
  [[ -s $arbeit/display ]] && break
  sleep 0.05
done
[[ -s $arbeit/display ]] || { echo "Xvfb did not start" >&2; exit 2; }
export DISPLAY=:$(head -1 "$arbeit/display")
openbox >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
for ((n = 0; n < 100; n++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

echo "grepton, exec to the main window mapped (budget 1.2 x the time, 1.3 x the peak memory):"
"$messung" --runs "${WINDOW_RUNS:-20}" --window "Vacuum Calculation Program" \
  -- "$bin/grepton" -- "$bin/grepton-leerfenster"
echo "for scale, the bare window with one line of text (first line) against the bare window:"
"$messung" --runs "${WINDOW_RUNS:-20}" --window "Vacuum Calculation Program" \
  -- "$bin/grepton-leerfenster" --text -- "$bin/grepton-leerfenster"
