// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabedialog.h"

#include <QBoxLayout>
#include <QPushButton>
#include <utility>

#include "Dialograhmen.h"
#include "Feldpruefung.h"
#include "Hilfe.h"
#include "Rueckmeldung.h"
#include "Texte.h"
#include "Zahledit.h"

namespace grepton {

TEingabedialog::TEingabedialog(Sitzung& sitzung, QWidget* owner, const char* name, const QString& titel,
                               QString stichwort)
    : QDialog(owner), sitzung_(sitzung), stichwort_(std::move(stichwort)) {
    setObjectName(QLatin1String(name));
    setWindowTitle(titel);
    ButtonOK = Benannt<QPushButton>(this, "ButtonOK", QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Benannt<QPushButton>(this, "ButtonAbbrechen", QStringLiteral("Quit"));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Ok(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { Abbrechen(); });
    if (stichwort_.isEmpty()) return;
    ButtonHilfe = Benannt<QPushButton>(this, "ButtonHilfe", QStringLiteral("Help"));
    connect(ButtonHilfe, &QPushButton::clicked, this, [this] { Hilfe::aktuell().Stichwort(stichwort_); });
}

QBoxLayout* TEingabedialog::Knopfleiste(Qt::Orientation richtung) {
    auto* knoepfe = new QBoxLayout(richtung == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    knoepfe->addStretch();
    for (QPushButton* b : {ButtonOK, ButtonAbbrechen, ButtonHilfe})
        if (b) knoepfe->addWidget(b);
    return knoepfe;
}

bool TEingabedialog::OkZeigen(const Pruefergebnis& ergebnis, std::initializer_list<Feldziel> felder) {
    // The fields checked show their accepted texts, as each check leaves them.
    for (const auto& [feld, text] : ergebnis.angezeigt)
        for (const Feldziel& z : felder)
            if (auto* edit = qobject_cast<TZahlEdit*>(z.control); edit && z.feld == feld && z.text)
                edit->setText(QText(text));
    const Feldziel* ziel = nullptr;
    if (ergebnis.ablehnung)
        for (const Feldziel& z : felder)
            if (z.feld == ergebnis.ablehnung->feld) ziel = &z;
    auto* edit = ziel ? qobject_cast<TZahlEdit*>(ziel->control) : nullptr;
    if (edit && !ziel->text) {
        // A field that answers for a check of what it gave has no text to put back.
        Pruefergebnis ohneZuruecksetzen = ergebnis;
        ohneZuruecksetzen.ablehnung->bereich = false;
        ErgebnisZeigen(ohneZuruecksetzen, edit, {});
    } else {
        ErgebnisZeigen(ergebnis, edit, edit && ziel->text ? std::string_view(*ziel->text) : std::string_view());
    }
    if (!ergebnis.ablehnung) return true;
    fehler_ = ergebnis.ablehnung->bereich;
    if (!edit) {
        // A choice or a missing entry: the message, then the focus on its control.
        ZeigeHinweis(this, QText(ergebnis.ablehnung->meldung));
        if (ziel) ziel->control->setFocus();
    }
    return false;
}

}  // namespace grepton

// The meta-object code lies with the class, not with the other dialogs': the
// program's notes dialog builds on this class without pulling in the input
// dialogs, which it loads from its module.
#include "moc_Eingabedialog.cpp"
