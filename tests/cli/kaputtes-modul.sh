#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# grepton-calc with a broken report module beside it: a half-copied file and a
# FIFO in its place fail the picture with a message naming the module, instead
# of SIGBUS or a loader that blocks; the calculation is still printed.
#   tests/cli/kaputtes-modul.sh PATH/TO/grepton-calc PATH/TO/grepton-bericht.so
set -euo pipefail
calc=${1:?}
modul=${2:?}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The module's place relative to the program, as in the build tree.
relativ=$(realpath --relative-to="$(dirname "$calc")" "$modul")
mkdir -p "$dir/bin" "$(dirname "$dir/bin/$relativ")"
cp "$calc" "$dir/bin/"
ziel="$dir/bin/$relativ"

pruefen() {
  local fall=$1 grund=$2 status=0
  timeout 20 "$dir/bin/grepton-calc" --mass 10 --dimension 200 --plot "$dir/k.svg" >"$dir/aus" 2>"$dir/fehler" || status=$?
  if [[ $status -ne 1 ]] || ! grep -qF "$grund" "$dir/fehler" || ! grep -qF "$(realpath -m "$ziel")" "$dir/fehler" ||
    ! grep -q 'R/94310/01' "$dir/aus"; then
    echo "$fall: exit status $status (1 expected), standard error:"
    cat "$dir/fehler"
    exit 1
  fi
}

# Cut in the middle of its code, which the loader maps (a cut in the debug
# information only would go unnoticed at load).
read -r ab laenge < <(readelf -lW "$modul" | awk '$1 == "LOAD" && / R E / { print $2, $5; exit }')
head -c "$((ab + laenge / 2))" "$modul" >"$ziel"
pruefen "half-copied module" "is incomplete"
head -c "$(($(stat -c %s "$modul") - 1))" "$modul" >"$ziel"
pruefen "module one byte short" "is incomplete"
rm "$ziel"
mkfifo "$ziel"
pruefen "FIFO as module" "is not a regular file"
