// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgnot.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "Eingabeformular.h"
#include "Eingaberegeln.h"
#include "Hilfsfenster.h"

namespace grepton {

namespace {

// The report's note lines hold 40 characters, so nothing typed is cut.
QLineEdit* Notizfeld(const char* name, int zeile, const std::string& text, QWidget* parent) {
    auto* feld = new QLineEdit(parent);
    feld->setObjectName(QLatin1String(name));
    // The three lines share one group, which would name them all alike.
    feld->setAccessibleName(QStringLiteral("Note %1").arg(zeile));
    // Set before the text, so the limit also applies to a stored note: setText cuts whatever
    // exceeds it.
    feld->setMaxLength(static_cast<int>(NotizLaenge));
    feld->setText(QString::fromStdString(text));
    // Pasted text loses its control characters, which a note cannot hold.
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld](const QString& neu) {
        const std::string ohne = OhneSteuerzeichen(neu.toStdString());
        // Both sizes count UTF-8 bytes; `neu.size()` would count "é" as 1 against 2 bytes and
        // report a change that never happened. The text is replaced only if something was removed,
        // because setText moves the cursor to the end. It does not emit textEdited, so this
        // handler is not called again.
        if (ohne.size() != static_cast<std::size_t>(neu.toUtf8().size())) feld->setText(QString::fromStdString(ohne));
    });
    return feld;
}

}  // namespace

// The edits work on copies of the session's notes, so leaving without OK changes nothing in the
// session.
TDlgNotiz::TDlgNotiz(Sitzung& s, QWidget* owner) : TEingabedialog(s, owner, "DlgNotiz", QStringLiteral("Notes")) {
    auto* gruppe = new QGroupBox(QStringLiteral("Notes for the calculation"), this);
    EditNotiz1 = Notizfeld("EditNotiz1", 1, s.calc.Notiz1, gruppe);
    EditNotiz2 = Notizfeld("EditNotiz2", 2, s.calc.Notiz2, gruppe);
    EditNotiz3 = Notizfeld("EditNotiz3", 3, s.calc.Notiz3, gruppe);
    auto* felder = new QVBoxLayout(gruppe);
    for (QLineEdit* feld : {EditNotiz1, EditNotiz2, EditNotiz3}) felder->addWidget(feld);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(gruppe);
    spalte->addStretch();
    spalte->addLayout(Knopfleiste(Qt::Horizontal));
    Tabfolge({EditNotiz1, EditNotiz2, EditNotiz3, ButtonOK, ButtonAbbrechen});
    resize(320, 191);
    Einpassen(this);
    EditNotiz1->setFocus();
}

// Writes all three notes back, changed or not; an emptied edit clears its note.
void TDlgNotiz::ButtonOKClick() {
    sitzung_.calc.Notiz1 = EditNotiz1->text().toStdString();
    sitzung_.calc.Notiz2 = EditNotiz2->text().toStdString();
    sitzung_.calc.Notiz3 = EditNotiz3->text().toStdString();
    accept();
}

}  // namespace grepton
