// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zusatzmodul.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <stdexcept>

#include "Rueckmeldung.h"

// The name of the entry point as a string.
#define GREPTON_TEXT(name) #name
#define GREPTON_NAME(name) GREPTON_TEXT(name)

namespace grepton {

namespace {

// The module holds copies of the hooks for help and messages of its own; its
// dialogs reach the program's through these, whatever the program has set.
class HilfeDesProgramms final : public Hilfe {
public:
    void Inhalt() override { Hilfe::aktuell().Inhalt(); }
    void HilfeZurHilfe() override { Hilfe::aktuell().HilfeZurHilfe(); }
    void Suchen(const QString& schluessel) override { Hilfe::aktuell().Suchen(schluessel); }
    void Stichwort(const QString& stichwort) override { Hilfe::aktuell().Stichwort(stichwort); }
    void Beenden() override { Hilfe::aktuell().Beenden(); }
};

class RueckmeldungDesProgramms final : public Rueckmeldung {
public:
    void Hinweis(QWidget* owner, const QString& text, const QString& titel) override {
        Rueckmeldung::aktuell().Hinweis(owner, text, titel);
    }
    bool Frage(QWidget* owner, const QString& text, const QString& titel) override {
        return Rueckmeldung::aktuell().Frage(owner, text, titel);
    }
    void Fehler(QWidget* owner, const QString& text) override { Rueckmeldung::aktuell().Fehler(owner, text); }
    void Piep() override { Rueckmeldung::aktuell().Piep(); }
    Antwort Aenderungen(QWidget* owner, const QString& text, const QString& titel) override {
        return Rueckmeldung::aktuell().Aenderungen(owner, text, titel);
    }
};

HilfeDesProgramms hilfeDesProgramms;
RueckmeldungDesProgramms rueckmeldungDesProgramms;

}  // namespace

Zusatzmodul::Zusatzmodul(QString datei) : datei_(std::move(datei)) {}

// The module stays loaded: Qt does not support being unloaded.
Zusatzmodul::~Zusatzmodul() = default;

Zusatzdienste* Zusatzmodul::Laden() {
    if (dienste_ || !fehler_.isEmpty()) return dienste_.get();
    const QString pfad = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + datei_);
    QLibrary modul(pfad);
    auto erzeugen = reinterpret_cast<ZusatzEinstieg*>(modul.resolve(GREPTON_NAME(GREPTON_ZUSATZ_EINSTIEG)));
    if (!erzeugen) {
        fehler_ = QStringLiteral("The module %1 cannot be loaded: %2").arg(pfad, modul.errorString());
        return nullptr;
    }
    dienste_.reset(erzeugen(&hilfeDesProgramms, &rueckmeldungDesProgramms));
    return dienste_.get();
}

Zusatzdienste& Zusatzmodul::Dienste() {
    if (Zusatzdienste* dienste = Laden()) return *dienste;
    throw std::runtime_error(fehler_.toStdString());
}

void Zusatzmodul::DialogZeigen(Dialog dialog, QWidget* owner, Sitzung& sitzung) {
    Dienste().DialogZeigen(dialog, owner, sitzung);
}

std::unique_ptr<Hilfe> Zusatzmodul::HilfefensterBauen(const QString& dateiname) {
    if (Zusatzdienste* dienste = Laden()) return dienste->HilfefensterBauen(dateiname);
    Rueckmeldung::aktuell().Fehler(nullptr, fehler_);
    return nullptr;
}

void Zusatzmodul::Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) {
    Dienste().Drucken(owner, sitzung, druckdialog);
}

void Zusatzmodul::PdfExportieren(QWidget* owner, const Sitzung& sitzung) { Dienste().PdfExportieren(owner, sitzung); }

void Zusatzmodul::PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung, const QString& datei) {
    Dienste().PdfMitKurveExportieren(owner, sitzung, datei);
}

void Zusatzmodul::KurvenfensterZeigen(QWidget* owner, const Sitzung& sitzung,
                                      std::function<void(int position)> pumpeGewaehlt) {
    Dienste().KurvenfensterZeigen(owner, sitzung, std::move(pumpeGewaehlt));
}

void Zusatzmodul::KurvenfensterAktualisieren() {
    // A recalculation does not load the module: without it there is no curve window.
    if (dienste_) dienste_->KurvenfensterAktualisieren();
}

void Zusatzmodul::DetailfensterZeigen(QWidget* owner, const Sitzung& sitzung) {
    Dienste().DetailfensterZeigen(owner, sitzung);
}

void Zusatzmodul::DetailfensterAktualisieren() {
    // As for the curve window: no module, no details window.
    if (dienste_) dienste_->DetailfensterAktualisieren();
}

void Zusatzmodul::Uebergeben(const Sitzung& sitzung) {
    // The hand-over is silent on every failure, a missing module included.
    if (Zusatzdienste* dienste = Laden()) dienste->Uebergeben(sitzung);
}

}  // namespace grepton
