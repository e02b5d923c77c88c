#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# grepton-calc with a broken report module beside it: a half-copied file and a
# FIFO in its place fail the report (grepton-bericht.so) or the picture
# (grepton-kurve.so) with a message naming the module, instead of SIGBUS or a
# loader that blocks; the calculation is still printed.
#   tests/cli/kaputtes-modul.sh PATH/TO/grepton-calc PATH/TO/grepton-bericht.so PATH/TO/grepton-kurve.so
set -euo pipefail
calc=${1:?}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/bin"
cp "$calc" "$dir/bin/"

pruefen() {
  local fall=$1 grund=$2 status=0
  timeout 20 "$dir/bin/grepton-calc" --mass 10 --dimension 200 "${option[@]}" >"$dir/aus" 2>"$dir/fehler" || status=$?
  if [[ $status -ne 1 ]] || ! grep -qF "$grund" "$dir/fehler" || ! grep -qF "$(realpath -m "$ziel")" "$dir/fehler" ||
    ! grep -q 'R/94310/01' "$dir/aus"; then
    echo "$fall, ${option[*]}: exit status $status (1 expected), standard error:"
    cat "$dir/fehler"
    exit 1
  fi
}

for modul in "${2:?}" "${3:?}"; do
  case $modul in
    *grepton-kurve.so) option=(--plot "$dir/k.svg") ;;
    *) option=(--report "$dir/r.pdf") ;;
  esac
  # The module's place relative to the program, as in the build tree.
  relativ=$(realpath --relative-to="$(dirname "$calc")" "$modul")
  ziel="$dir/bin/$relativ"
  mkdir -p "$(dirname "$ziel")"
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
  rm "$ziel"
done
