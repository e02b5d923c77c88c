// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fallrechner.h"

#include <utility>

#include "Anwendungseingabe.h"
#include "Benutzer.h"
#include "Berechnung.h"
#include "Eingaberegeln.h"

namespace grepton::cli {

void Meldungen::Leeren() {
    text_.clear();
    enden_.clear();
}

// enden_ keeps where each message ends: after "ab" and "cde" it holds 2 and 5, so message 1 is the
// 3 characters from 2.
void Meldungen::Anfuegen(std::string_view text) {
    text_ += text;
    enden_.push_back(text_.size());
}

// i must be below Anzahl(). The view points into text_ and does not outlast the next Anfuegen or
// Leeren.
std::string_view Meldungen::operator[](std::size_t i) const {
    const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
    return std::string_view(text_).substr(anfang, enden_[i] - anfang);
}

std::string FehlerText(const Fehler& fehler) {
    std::string text;
    if (fehler.option) {
        text += "--";
        text += FeldName(*fehler.option);
        text += ": ";
    }
    for (char c : fehler.meldung) text += c == '\r' ? '\n' : c;
    return text;
}

// The order matters: sauger is empty for invalid input too, which would otherwise count as a
// refused calculation.
Status Fall::Ergebnisstatus() const {
    if (fehler) return Ungueltig;
    return sauger ? SaugerGefunden : Abgelehnt;
}

namespace {

// Shows the messages by collecting them; the vacuum-line dialog that the
// window would offer does not exist here, so the times stay empty.
class Sammler final : public Benutzer {
public:
    explicit Sammler(Meldungen& meldungen) : meldungen_(meldungen) {}
    void ZeigeHinweis(std::string_view text) override { meldungen_.Anfuegen(text); }
    void Leitungen1Click() override {}

private:
    Meldungen& meldungen_;
};

}  // namespace

// The result is the member fall_, so the next call overwrites what an earlier one returned.
const Fall& Fallrechner::Berechnen(const Auftrag& auftrag) {
    if (pruefspeicher_.NurWerte())
        WerteZuruecksetzen(fall_.sitzung, vorlage_);
    else
        Zuruecksetzen(fall_.sitzung, vorlage_);
    fall_.fehler.reset();
    fall_.sauger.reset();
    fall_.meldungen.Leeren();

    Pruefergebnis ergebnis = AnwendungUebernehmen(fall_.sitzung, auftrag, &pruefspeicher_);
    // Added before the calculation runs, so the hint precedes its messages; it is kept even when
    // the input is refused.
    if (ergebnis.silikonHinweis) fall_.meldungen.Anfuegen(MeldungSilikon);
    if (ergebnis.ablehnung) {
        fall_.fehler = Fehler{ergebnis.ablehnung->feld, std::move(ergebnis.ablehnung->meldung)};
    } else {
        // The calculation runs only on accepted input; its messages land behind the hint in the
        // same buffer.
        Sammler sammler(fall_.meldungen);
        fall_.sauger = BerechnungAusfuehren(fall_.sitzung, sammler);
    }
    return fall_;
}

}  // namespace grepton::cli
