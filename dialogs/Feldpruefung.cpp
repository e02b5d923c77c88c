// SPDX-License-Identifier: GPL-3.0-or-later
#include "Feldpruefung.h"

#include "Rueckmeldung.h"
#include "Texte.h"

namespace grepton {

namespace {

// Checks the text of a numeric edit against its field and shows the outcome. PruefeRealEdit and
// PruefeIntEdit let PruefeReal or PruefeInt judge the text and share this function for beep, text
// and message. The step functions run the same check first and move on only from an accepted
// number. ErgebnisZeigen shows the result of an entry checked elsewhere.
bool Ergebnis(TZahlEdit& edit, std::string_view meldung, const Pruefung& pruefung, const std::string& text,
              bool& fehler) {
    fehler = !pruefung.angenommen;
    if (pruefung.piep) Rueckmeldung::aktuell().Piep();
    edit.setText(QText(text));
    if (fehler) edit.MessageWithHint(edit.window(), QText(meldung), QStringLiteral("Information"));
    return pruefung.angenommen;
}

}  // namespace

bool PruefeRealEdit(TRealEdit& edit, std::string_view meldung, Feldpuffer<double>& feld, bool& fehler) {
    const Pruefung pruefung = PruefeReal(edit.Feld(), StdText(edit.text()), feld.Wert, feld.Text);
    // The buffer's text is read after the check, so the same call shows a newly accepted text or
    // the earlier one.
    return Ergebnis(edit, meldung, pruefung, feld.Text, fehler);
}

template <typename Ganzzahl>
bool PruefeIntEdit(TIntEdit& edit, std::string_view meldung, Feldpuffer<Ganzzahl>& feld, bool& fehler) {
    const Pruefung pruefung = PruefeInt(edit.Feld(), StdText(edit.text()), feld.Wert, feld.Text);
    return Ergebnis(edit, meldung, pruefung, feld.Text, fehler);
}

template <typename Ganzzahl>
bool SchrittIntEdit(TIntEdit& edit, std::string_view meldung, Feldpuffer<Ganzzahl>& feld, bool& fehler, int richtung) {
    if (!PruefeIntEdit(edit, meldung, feld, fehler)) return false;
    const qint32 zahl = edit.Number();
    // At the bound nothing moves: with a maximum of 100, 99 still steps to 100, and the next step
    // returns false.
    if (richtung > 0 ? zahl >= edit.MaxWert() : zahl <= edit.MinWert()) return false;
    // Only the edit changes here; the buffer keeps the number from before the step until the next
    // check.
    edit.setNumber(zahl + richtung);
    return true;
}

bool SchrittRealEdit(TRealEdit& edit, std::string_view meldung, Feldpuffer<double>& feld, bool& fehler,
                     double schritt) {
    if (!PruefeRealEdit(edit, meldung, feld, fehler)) return false;
    const double grenze = edit.StrToReal(schritt > 0 ? edit.MaxWert() : edit.MinWert());
    if (schritt > 0 ? feld.Wert >= grenze : feld.Wert <= grenze) return false;
    feld.Wert += schritt;
    // Derived from the new value, so that number and text in the buffer stay a pair.
    feld.Text = StdText(edit.RealToStr(feld.Wert));
    edit.setText(QText(feld.Text));
    return true;
}

bool ErgebnisZeigen(const Pruefergebnis& ergebnis, TZahlEdit* edit, std::string_view puffertext) {
    for (int i = 0; i < ergebnis.piepe; ++i) Rueckmeldung::aktuell().Piep();
    if (!ergebnis.ablehnung || !edit) return ergebnis.angenommen();
    // A range refusal puts the last accepted text back; the focus and the
    // message follow in either case.
    if (ergebnis.ablehnung->bereich) edit->setText(QText(puffertext));
    edit->MessageWithHint(edit->window(), QText(ergebnis.ablehnung->meldung), QStringLiteral("Information"));
    return false;
}

template bool PruefeIntEdit<std::int16_t>(TIntEdit&, std::string_view, Feldpuffer<std::int16_t>&, bool&);
template bool PruefeIntEdit<std::int32_t>(TIntEdit&, std::string_view, Feldpuffer<std::int32_t>&, bool&);
// The template bodies are in this source file, so other files can link only the types instantiated
// here; steps exist for 16 bits alone.
template bool SchrittIntEdit<std::int16_t>(TIntEdit&, std::string_view, Feldpuffer<std::int16_t>&, bool&, int);

}  // namespace grepton
