// SPDX-License-Identifier: GPL-3.0-or-later
// Grepton: start-up in its fixed order, then the message loop.
#include <QApplication>
#include <QCommandLineParser>

#include "Anschluesse.h"
#include "Anwendung.h"
#include "Dlganf.h"
#include "Hfenster.h"
#include "HilfeBeiBedarf.h"
#include "Sitzung.h"
#include "Version.h"

namespace {

// --help and --version answer without a display, before any window exists.
void KommandozeileAuswerten(int argc, char** argv) {
    QCoreApplication kern(argc, argv);
    kern.setApplicationVersion(QString::fromLatin1(grepton::Version));
    QCommandLineParser kommandozeile;
    kommandozeile.setApplicationDescription(QStringLiteral("Sizes suction-cup grippers and vacuum pumps."));
    kommandozeile.addHelpOption();
    kommandozeile.addVersionOption();
    kommandozeile.process(kern);
}

}  // namespace

int main(int argc, char** argv) {
    KommandozeileAuswerten(argc, argv);
    QApplication app(argc, argv);

    // The catalogue is filled, then the calculation state receives its defaults.
    grepton::Sitzung sitzung;
    app.setApplicationName(grepton::Anwendungstitel);
    QGuiApplication::setDesktopFileName(QStringLiteral("grepton"));
    // Declared before the main window, so it outlives every window that asks for help;
    // its viewer window is built on the first request.
    grepton::HilfeBeiBedarf hilfe(grepton::HilfeDatei);
    grepton::Hilfe::setzen(&hilfe);

    grepton::Druckbefehl druckbefehl;
    THauptfenster hauptfenster(sitzung);
    grepton::AnschluesseHerstellen(hauptfenster, sitzung, druckbefehl);

    TDlgAnfang splash;
    QObject::connect(&splash, &TDlgAnfang::StarthilfeAufrufen, &hauptfenster, &THauptfenster::ButtonStarthilfeClick);

    hauptfenster.show();
    const int ergebnis = app.exec();
    grepton::Hilfe::setzen(nullptr);
    return ergebnis;
}
