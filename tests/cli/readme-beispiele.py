#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every `$ build/bin/grepton-calc ...` example of the given Markdown
files and compares what it prints with the output shown below it.

An example is a line of an indented code block that starts with
`$ build/bin/grepton-calc`, continued by lines ending in a backslash; its
output is the rest of the block up to the next `$ ` line. A shown line that
holds only `...` stands for one or more lines left out. Trailing blanks are
not compared. Usage: readme-beispiele.py GREPTON-CALC FILE.md...
"""
import os
import shlex
import subprocess
import sys
import tempfile

Aufruf = "build/bin/grepton-calc"
Auslassung = "..."


def Codebloecke(zeilen):
    """The indented code blocks, as lists of (line number, text)."""
    block = []
    for nummer, zeile in enumerate(zeilen, 1):
        if zeile.startswith("    ") or (block and not zeile.strip()):
            block.append((nummer, zeile[4:].rstrip()))
        elif block:
            yield block
            block = []
    if block:
        yield block


def Beispiele(zeilen):
    """(line number, command line, shown output lines) of every example."""
    for block in Codebloecke(zeilen):
        while block and not block[-1][1]:
            block.pop()
        i = 0
        while i < len(block):
            nummer, text = block[i]
            if not text.startswith("$ " + Aufruf):
                i += 1
                continue
            befehl = text[2:]
            while befehl.endswith("\\") and i + 1 < len(block):
                i += 1
                befehl = befehl[:-1].rstrip() + " " + block[i][1].strip()
            i += 1
            ausgabe = []
            while i < len(block) and not block[i][1].startswith("$ "):
                ausgabe.append(block[i][1])
                i += 1
            yield nummer, befehl, ausgabe


def Passt(gezeigt, echt):
    """Whether the real lines are the shown ones, `...` standing for one or more."""
    if not gezeigt:
        return not echt
    if gezeigt[0].strip() == Auslassung:
        return any(Passt(gezeigt[1:], echt[k:]) for k in range(1, len(echt) + 1))
    return bool(echt) and echt[0] == gezeigt[0] and Passt(gezeigt[1:], echt[1:])


def main():
    programm, dateien = os.path.abspath(sys.argv[1]), sys.argv[2:]
    fehler = 0
    gefunden = 0
    for datei in dateien:
        with open(datei, encoding="utf-8") as f:
            zeilen = f.read().splitlines()
        for nummer, befehl, gezeigt in Beispiele(zeilen):
            gefunden += 1
            argumente = shlex.split(befehl)
            argumente[0] = programm
            # Files the example writes go to a folder of its own.
            with tempfile.TemporaryDirectory() as ordner:
                lauf = subprocess.run(argumente, cwd=ordner, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                      text=True, timeout=60)
            echt = [z.rstrip() for z in lauf.stdout.splitlines()]
            if not Passt(gezeigt, echt):
                fehler += 1
                print(f"{datei}:{nummer}: {befehl}\n--- shown\n" + "\n".join(gezeigt) + "\n--- printed\n" +
                      "\n".join(echt) + "\n")
    if gefunden == 0:
        print("no example of " + Aufruf + " found in " + ", ".join(dateien))
        return 1
    print(f"{gefunden} examples, {fehler} differ")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
