#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# grepton takes Qt's own options (style, platform, layout direction, session
# restore) and still refuses options of its own that it does not know.
# A program that accepted its options keeps running until it is stopped here.
# Usage: qt-optionen.sh <grepton>
set -uo pipefail

grepton=$1
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/grepton-qt.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
mkdir -m 0700 "$arbeit/laufzeit"
export XDG_RUNTIME_DIR=$arbeit/laufzeit XDG_CONFIG_HOME=$arbeit/einstellungen
unset QT_QPA_PLATFORM
status=0

fehler() {
  echo "FAILED: $*" >&2
  status=1
}

# Accepted: still running after two seconds, nothing said about the options.
for optionen in "-style Fusion -reverse" "-session grepton_1234 -style=Fusion"; do
  # shellcheck disable=SC2086
  timeout 2 "$grepton" -platform offscreen $optionen >"$arbeit/aus" 2>&1
  ergebnis=$?
  ((ergebnis == 124)) || fehler "grepton $optionen ended with status $ergebnis: $(cat "$arbeit/aus")"
  ! grep -qi "unknown option" "$arbeit/aus" || fehler "grepton $optionen: $(cat "$arbeit/aus")"
done

# Refused: its own unknown options, named.
timeout 10 "$grepton" -platform offscreen --colour >"$arbeit/aus" 2>&1
ergebnis=$?
((ergebnis == 1)) || fehler "an unknown option ended with status $ergebnis"
grep -q "Unknown option 'colour'" "$arbeit/aus" || fehler "the unknown option is not named: $(cat "$arbeit/aus")"

# Help and version without a display, also behind Qt's options.
for aufruf in "--help" "-h" "-style Fusion --help" "--version" "-v"; do
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$grepton" $aufruf >"$arbeit/aus" 2>&1 ||
    fehler "grepton $aufruf failed without a display: $(cat "$arbeit/aus")"
  grep -q "^Usage: \|^grepton [0-9]" "$arbeit/aus" || fehler "grepton $aufruf printed: $(cat "$arbeit/aus")"
done
exit "$status"
