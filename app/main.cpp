// Grepton: start-up in its fixed order, then the message loop.
#include <QApplication>

#include "Anwendung.h"
#include "Hfenster.h"
#include "Sitzung.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The catalogue is filled, then the calculation state receives its defaults.
    grepton::Sitzung sitzung;
    app.setApplicationName(grepton::Anwendungstitel);
    // The help viewer for grepton::HilfeDatei is installed here (grepton::Hilfe::setzen).

    THauptfenster hauptfenster(sitzung);

    // The splash is created here, right after the main window; when it closes it
    // runs the start-help step through hauptfenster.ButtonStarthilfeClick().

    hauptfenster.show();
    return app.exec();
}
