#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# grepton-calc's shell completion against its own --help: bash completes
# exactly the options the help lists and the fixed values of their
# arguments; the zsh completion names the same options and values.
# Usage: vervollstaendigung.sh GREPTON-CALC BASH-SCRIPT ZSH-SCRIPT
set -uo pipefail
calc=$1 bash_skript=$2 zsh_skript=$3
fehler=0
falsch() {
    printf '%s\n' "$*" >&2
    fehler=1
}
gleich() { # what, expected, got
    [[ $2 == "$3" ]] || falsch "$1: expected [$(echo $2)], got [$(echo $3)]"
}

hilfe=$("$calc" --help) || {
    echo "grepton-calc --help failed" >&2
    exit 1
}
# Option lines start with two blanks and a dash: "  --name ARG   text".
optionen=$(grep -oE '^  -[-A-Za-z0-9]+(, -[-A-Za-z0-9]+)*' <<<"$hilfe" | tr ',' '\n' | tr -d ' ' | sort)
# Options whose argument is a choice of fixed words: "--format text|json|csv".
auswahl=$(grep -oE '^  --[-a-z]+ [a-z]+(\|[a-z]+)+( |$)' <<<"$hilfe" | sed 's/^ *//; s/ *$//')
pumpen=$(grep -oE 'R/[0-9]+/[0-9]+' <<<"$hilfe" | sort -u)
# The cup's diameters: "D mm: flat 6 8 ..., bellows 10 15 ..." across lines.
cupzeilen=$(awk '/^  --cup /{an=1; print; next} an && /^  -/{an=0} an' <<<"$hilfe" | tr -s ' \n' ' ')
[[ $cupzeilen =~ flat\ ([0-9 ]+),\ bellows\ ([0-9 ]+) ]] || falsch "no cup diameters in the help of --cup"
cups=$(for d in ${BASH_REMATCH[1]}; do echo "flat:$d"; done; for d in ${BASH_REMATCH[2]}; do echo "bellows:$d"; done)
[[ -n $optionen && -n $auswahl && -n $pumpen ]] || falsch "the help lists no options, choices or pumps"

# bash, through bash-completion as an interactive shell loads it.
source /usr/share/bash-completion/bash_completion || exit 1
source "$bash_skript" || exit 1
# Completes the end of a command line, split into words as bash splits it:
# at blanks, and around the word-break characters = and :.
vervollstaendigt() {
    local zeile="grepton-calc $1" getrennt
    getrennt=${1//=/ = }
    getrennt=${getrennt//:/ : }
    read -ra COMP_WORDS <<<"grepton-calc $getrennt"
    [[ $zeile == *' ' ]] && COMP_WORDS+=('')
    COMP_LINE=$zeile COMP_POINT=${#zeile}
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _grepton_calc grepton-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}
gleich "bash: options" "$optionen" "$(vervollstaendigt -)"
gleich "bash: options after --no-" "$(grep -- '^--no-' <<<"$optionen")" "$(vervollstaendigt --no-)"
while read -r option werte; do
    erwartet=$(tr '|' '\n' <<<"$werte" | sort)
    gleich "bash: $option" "$erwartet" "$(vervollstaendigt "$option ")"
    gleich "bash: $option=" "$erwartet" "$(vervollstaendigt "$option=")"
done <<<"$auswahl"
gleich "bash: --pump" "$pumpen" "$(vervollstaendigt '--pump ')"
gleich "bash: --pump R/94102/1" "$(grep '^R/94102/1' <<<"$pumpen")" "$(vervollstaendigt '--pump R/94102/1')"
gleich "bash: --cup" "$(sort <<<"$cups")" "$(vervollstaendigt '--cup ')"
# After the colon bash replaces only the part behind it.
gleich "bash: --cup bellows:1" "$(sed -n 's/^bellows:\(1.*\)/\1/p' <<<"$cups" | sort)" \
    "$(vervollstaendigt '--cup bellows:1')"
gleich "bash: a value after a numeric option" "" "$(vervollstaendigt '--mass ')"
gleich "bash: --format=text --ma" "--mass
--material" "$(vervollstaendigt '--format=text --ma')"

# zsh: syntax, and every option and value in its argument list.
zsh -n "$zsh_skript" || falsch "zsh: syntax error in $zsh_skript"
for option in $optionen; do
    grep -qE "['\"](\([^)]*\))?\*?$option[=[]" "$zsh_skript" || falsch "zsh: $option is not completed"
done
while read -r option werte; do
    grep -qF -- "$option=[" "$zsh_skript" && grep -F -- "$option=[" "$zsh_skript" | grep -qF ":(${werte//|/ })" ||
        falsch "zsh: $option does not offer ${werte//|/ }"
done <<<"$auswahl"
felder=$(sed -n '/^pumps=/p; /^cups=/p' "$zsh_skript")
gleich "zsh: pumps" "$pumpen" "$(zsh -fc "$felder; print -l \$pumps | sort")"
gleich "zsh: cups" "$(sort <<<"$cups")" "$(zsh -fc "$felder; print -l \$cups | sort")"
exit $fehler
