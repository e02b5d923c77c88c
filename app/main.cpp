// SPDX-License-Identifier: GPL-3.0-or-later
// Grepton: start-up in its fixed order, then the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "Anschluesse.h"
#include "Anwendung.h"
#include "Dlganf.h"
#include "Hfenster.h"
#include "HilfeBeiBedarf.h"
#include "Sitzung.h"
#include "Stilvertreter.h"
#include "Version.h"
#include "Zusatzmodul.h"

namespace grepton {

namespace {

void OptionenAnlegen(QCommandLineParser& kommandozeile) {
    kommandozeile.setApplicationDescription(QStringLiteral(
        "Sizes suction-cup grippers and vacuum pumps.\n"
        "The options of every Qt program are accepted as well, such as -style, -platform, -reverse and -session."));
    kommandozeile.addHelpOption();
    kommandozeile.addVersionOption();
    kommandozeile.addPositionalArgument(QStringLiteral("FILE.grepton"), QStringLiteral("A calculation file to open."),
                                        QStringLiteral("[FILE.grepton]"));
}

// --help and --version answer without a display, before any window exists.
// Qt's own options ("-style Fusion") are not known here; they are left to
// QApplication, so this first look only acts on help and version. Without
// arguments there is nothing to look at, and no second application object is made.
void HilfeOderVersion(int argc, char** argv) {
    if (argc < 2) return;
    QCoreApplication kern(argc, argv);
    kern.setApplicationVersion(QString::fromLatin1(Version));
    QCommandLineParser kommandozeile;
    OptionenAnlegen(kommandozeile);
    kommandozeile.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    kommandozeile.parse(kern.arguments());
    if (kommandozeile.isSet(QStringLiteral("help"))) kommandozeile.showHelp();
    if (kommandozeile.isSet(QStringLiteral("version"))) kommandozeile.showVersion();
}

// What QApplication has left of the arguments must all be ours. Returns the
// calculation file to open, empty for none.
QString KommandozeileAuswerten(const QApplication& app) {
    QCommandLineParser kommandozeile;
    OptionenAnlegen(kommandozeile);
    kommandozeile.process(app);
    const QStringList dateien = kommandozeile.positionalArguments();
    if (dateien.size() > 1) {
        std::fputs("grepton: only one calculation file can be opened.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return dateien.value(0);
}

}  // namespace

}  // namespace grepton

int main(int argc, char** argv) {
    grepton::HilfeOderVersion(argc, argv);
    QApplication app(argc, argv);
    app.setApplicationVersion(QString::fromLatin1(grepton::Version));
    const QString datei = grepton::KommandozeileAuswerten(app);
    // The desktop's style, with the menu bar's extension icon read when it is
    // first shown rather than at start. A style sheet given with -stylesheet
    // wraps the style itself and is left as it is.
    if (app.styleSheet().isEmpty()) QApplication::setStyle(new grepton::Stilvertreter(QApplication::style()));

    // The catalogue is filled, then the calculation state receives its defaults.
    grepton::Sitzung sitzung;
    app.setApplicationName(grepton::Anwendungstitel);
    QGuiApplication::setDesktopFileName(QStringLiteral("grepton"));
    // Every window shows the application icon, from the program's resources: the
    // installed theme icon is the same picture, and looking it up in the icon
    // themes would take longer than the bare window needs to start.
    QApplication::setWindowIcon(grepton::THauptfenster::Symbol());
    // The dialogs, the help viewer, printing, PDF files, the curve window and
    // the hand-over load on first use.
    grepton::Zusatzmodul zusatz(QStringLiteral(GREPTON_ZUSATZ_MODUL));
    // Declared before the main window, so it outlives every window that asks for help;
    // its viewer window is built on the first request.
    grepton::HilfeBeiBedarf hilfe([&zusatz] { return zusatz.HilfefensterBauen(grepton::HilfeDatei); });
    grepton::Hilfe::setzen(&hilfe);
    grepton::THauptfenster hauptfenster(sitzung);
    grepton::AnschluesseHerstellen(hauptfenster, sitzung, zusatz);

    grepton::TDlgAnfang splash;
    QObject::connect(&splash, &grepton::TDlgAnfang::StarthilfeAufrufen, &hauptfenster,
                     &grepton::THauptfenster::ButtonStarthilfeClick);

    hauptfenster.show();
    // A calculation file named at start opens once the window is up; a refused
    // one leaves the defaults.
    if (!datei.isEmpty()) QTimer::singleShot(0, &hauptfenster, [&hauptfenster, datei] { hauptfenster.Oeffnen(datei); });
    const int ergebnis = app.exec();
    grepton::Hilfe::setzen(nullptr);
    return ergebnis;
}
