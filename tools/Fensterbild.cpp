// Saves a picture of the main window after a calculation of the example
// application (10 kg, minimum dimension 200 mm, otherwise the defaults), for
// tools/screenshot.sh while the handling-object dialog cannot be driven.
// The handling-object command gets a stand-in that accepts those inputs, so
// the window runs its own command path and recalculation.
//   grepton_fensterbild <file.png>
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "Anwendung.h"
#include "Hfenster.h"
#include "Uebernahme.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grepton_fensterbild <file.png>\n");
        return 2;
    }
    const QString datei = QString::fromLocal8Bit(argv[1]);
    grepton::Sitzung sitzung;
    app.setApplicationName(grepton::Anwendungstitel);
    THauptfenster fenster(sitzung);
    fenster.anschluss.DlgWerkstueck = [&sitzung] {
        grepton::WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                       {10.0, "10.00", 20, "20", true, 380.0, "", 200.0, "200.0"});
    };
    fenster.show();
    QTimer::singleShot(500, &fenster, [&] {
        fenster.Werkstck1Click();
        QTimer::singleShot(300, &fenster, [&] { app.exit(fenster.grab().save(datei) ? 0 : 1); });
    });
    return app.exec();
}
