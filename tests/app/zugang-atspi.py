#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running grepton through AT-SPI, as a screen reader does, and
checks what it hears of the main window, or of the curve window.

Usage: zugang-atspi.py main|curve
Exit status 0 when every check holds; the differences are printed.
"""
import sys
import time

import pyatspi

fehler = []


def Pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)


def Anwendung():
    """The grepton application on the accessibility bus, waited for."""
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Vacuum Calculation Program":
                return app
        time.sleep(0.1)
    sys.exit("grepton is not on the accessibility bus")


def Fenster(app, name):
    for _ in range(100):
        for fenster in app:
            if fenster is not None and fenster.name.startswith(name):
                return fenster
        time.sleep(0.1)
    sys.exit(f'no window "{name}" on the accessibility bus')


def Knoten(wurzel):
    """Every node under a node that is showing."""
    stapel = [wurzel]
    while stapel:
        k = stapel.pop()
        if k is None or not k.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield k
        stapel.extend(k[i] for i in range(k.childCount))


def Text(knoten):
    try:
        t = knoten.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, t.characterCount)


def Beschriftungen(knoten):
    namen = []
    for r in knoten.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            namen += [r.getTarget(i).name for i in range(r.getNTargets())]
    return namen


def Hauptfenster(app):
    fenster = Fenster(app, "Vacuum Calculation Program")
    Pruefen(fenster.getRoleName() == "frame", f"main window: role {fenster.getRoleName()}")
    knoten = list(Knoten(fenster))
    nach_name = {}
    for k in knoten:
        nach_name.setdefault((k.getRoleName(), k.name), k)
    # role, name, description, shown text or None (not checked)
    erwartet = [
        ("tool bar", "Tool bar", "", None),
        ("push button", "Input complete", "Input complete", None),
        ("push button", "Handling Object", "Handling Object", None),
        ("push button", "Suction Cup", "Suction Cup", None),
        ("push button", "Technical Data", "Technical Data", None),
        ("push button", "Vacuum Line", "Vacuum Line", None),
        ("push button", "Notes", "Notes", None),
        ("push button", "Print", "Print", None),
        ("push button", "Calculation", "Calculation", None),
        ("push button", "Choose suction cup", "Choose suction cup", None),
        ("push button", "Help", "Help", None),
        ("label", "m (kg)", "Mass of the handling object", "10.00"),
        ("label", "R (mm)", "Radius of the curved surface", ">=380"),
        ("label", "pB (bar)", "Operating pressure", "6.0"),
        ("label", "VRes. (Litre)", "Volume of the reservoir", "1.0"),
        ("label", "Diameter (mm)", "", "80"),
        ("label", "Model", "", "R/94310/01"),
        ("label", "Evacuation time (sec.)", "Evacuation time to reach the vacuum with the chosen pump", "2.58"),
        ("label", "70% (sec.)", "Evacuation time to reach a vacuum of 70 %", ""),
        ("label", "80% (sec.)", "Evacuation time to reach a vacuum of 80 %", ""),
        ("label", "VP", "Calculate vacuum pump: on", None),
        ("progress bar", "Rate of load for cup", "", None),
        ("image", "Picture of the cup type", "", None),
        ("status bar", "Status line", "", None),
    ]
    for rolle, name, beschreibung, text in erwartet:
        k = nach_name.get((rolle, name))
        if k is None:
            fehler.append(f'main window: no {rolle} "{name}"')
            continue
        Pruefen(k.description == beschreibung, f'"{name}": description "{k.description}", not "{beschreibung}"')
        if text is not None:
            gezeigt = (Text(k) or "").strip()
            Pruefen(gezeigt == text, f'"{name}": text "{gezeigt}", not "{text}"')
    durchmesser = nach_name.get(("label", "Diameter (mm)"))
    if durchmesser is not None:
        Pruefen(Beschriftungen(durchmesser) == ["Diameter"],
                f'"Diameter (mm)" labelled by {Beschriftungen(durchmesser)}, not by its caption')
    messgeraet = nach_name.get(("progress bar", "Rate of load for cup"))
    if messgeraet is not None:
        wert = messgeraet.queryValue().currentValue
        Pruefen(wert == 74, f"gauge: value {wert}")
    # Nothing that acts or shows a value is nameless.
    for k in knoten:
        if k.getRoleName() in ("push button", "label", "progress bar", "combo box", "image", "tool bar",
                               "status bar", "panel"):
            Pruefen(k.name.strip() != "", f"main window: a nameless {k.getRoleName()} ({Text(k)!r})")


def Kurvenfenster(app):
    fenster = Fenster(app, "Evacuation Curve")
    Pruefen(fenster.getRoleName() == "frame", f"curve window: role {fenster.getRoleName()}, not frame")
    knoten = list(Knoten(fenster))
    diagramme = [k for k in knoten if k.getRoleName() == "chart"]
    Pruefen(len(diagramme) == 1 and diagramme[0].name == "Evacuation curve",
            f"curve window: charts {[k.name for k in diagramme]}")
    if diagramme:
        text = diagramme[0].description
        Pruefen(text.startswith("Vacuum (%) over time (s) of the selected pump R/94102/10. Pump: R/94102/10, "
                                "Time to 60 %: 2.58 s"), f"chart: description {text!r}")
    tabellen = [k for k in knoten if k.getRoleName() == "table"]
    Pruefen([k.name for k in tabellen] == ["Comparison of the vacuum pumps"],
            f"curve window: tables {[k.name for k in tabellen]}")


def main():
    app = Anwendung()
    {"main": Hauptfenster, "curve": Kurvenfenster}[sys.argv[1]](app)
    for f in fehler:
        print("FAILED:", f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
