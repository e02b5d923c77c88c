// SPDX-License-Identifier: GPL-3.0-or-later
// Draws pictures at build time, one sub-command for each kind:
//   grepton_zeichnen svg SOURCE.svg TARGET WIDTHxHEIGHT RATIO GROUND
//   grepton_zeichnen produktname TARGET.a8 RATIO
//   grepton_zeichnen umrisse SOURCE.svg TARGET.svg
//   grepton_zeichnen berichtsbilder RESOURCES-FOLDER
// Qt draws them on the offscreen platform unless QT_QPA_PLATFORM names
// another, so no display is needed. The fonts they draw with must be
// installed (fonts-liberation2); without them the tool fails, naming the font.
#include <QApplication>
#include <cstdio>
#include <string_view>

#include "Zeichnen.h"

namespace {

struct Befehl {
    std::string_view name;
    void (*ausfuehren)(const QStringList&);
};

constexpr Befehl Befehle[] = {
    {"svg", grepton::zeichnen::Vorzeichnen},
    {"produktname", grepton::zeichnen::Produktname},
    {"umrisse", grepton::zeichnen::Schriftumrisse},
    {"berichtsbilder", grepton::zeichnen::Berichtsbilder},
};

int Verwendung(const char* programm) {
    std::fprintf(stderr, "usage: %s svg|produktname|umrisse|berichtsbilder ARGUMENTS...\n", programm);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The product name is drawn as a label, which needs a widget application.
    QApplication app(argc, argv);
    if (argc < 2) return Verwendung(argv[0]);
    QStringList argumente;
    for (int i = 2; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    for (const Befehl& befehl : Befehle) {
        if (befehl.name != argv[1]) continue;
        try {
            befehl.ausfuehren(argumente);
            return 0;
        } catch (const grepton::zeichnen::Aufruffehler& fehler) {
            std::fprintf(stderr, "usage: %s %s %s\n", argv[0], argv[1], fehler.what());
            return 2;
        } catch (const grepton::zeichnen::Fehler& fehler) {
            std::fprintf(stderr, "%s %s: %s\n", argv[0], argv[1], fehler.what());
            return 1;
        }
    }
    return Verwendung(argv[0]);
}
