// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgnot.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Eingaberegeln.h"
#include "Hilfsfenster.h"
#include "Sitzung.h"

namespace grepton {

namespace {

// The report's note lines hold 40 characters, so nothing typed is cut.
QLineEdit* Notizfeld(const char* name, const std::string& text, QWidget* parent) {
    auto* feld = new QLineEdit(parent);
    feld->setObjectName(QLatin1String(name));
    feld->setMaxLength(static_cast<int>(NotizLaenge));
    feld->setText(QString::fromStdString(text));
    // Pasted text loses its control characters, which a note cannot hold.
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld](const QString& neu) {
        const std::string ohne = OhneSteuerzeichen(neu.toStdString());
        if (ohne.size() != static_cast<std::size_t>(neu.toUtf8().size())) feld->setText(QString::fromStdString(ohne));
    });
    return feld;
}

QPushButton* Knopf(const char* name, const QString& text, QWidget* parent) {
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(QLatin1String(name));
    return knopf;
}

}  // namespace

TDlgNotiz::TDlgNotiz(Sitzung& sitzung, QWidget* owner) : QDialog(owner), sitzung_(sitzung) {
    setObjectName(QStringLiteral("DlgNotiz"));
    setWindowTitle(QStringLiteral("Notes"));

    auto* gruppe = new QGroupBox(QStringLiteral("Notes for the calculation"), this);
    EditNotiz1 = Notizfeld("EditNotiz1", sitzung.calc.Notiz1, gruppe);
    EditNotiz2 = Notizfeld("EditNotiz2", sitzung.calc.Notiz2, gruppe);
    EditNotiz3 = Notizfeld("EditNotiz3", sitzung.calc.Notiz3, gruppe);
    auto* felder = new QVBoxLayout(gruppe);
    felder->addWidget(EditNotiz1);
    felder->addWidget(EditNotiz2);
    felder->addWidget(EditNotiz3);

    ButtonOK = Knopf("ButtonOK", QStringLiteral("OK"), this);
    ButtonOK->setDefault(true);
    ButtonAbbrechen = Knopf("ButtonAbbrechen", QStringLiteral("Quit"), this);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgNotiz::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(gruppe);
    spalte->addStretch();
    spalte->addLayout(knoepfe);
    resize(320, 191);
    Einpassen(this);
    EditNotiz1->setFocus();
}

void TDlgNotiz::ButtonOKClick() {
    sitzung_.calc.Notiz1 = EditNotiz1->text().toStdString();
    sitzung_.calc.Notiz2 = EditNotiz2->text().toStdString();
    sitzung_.calc.Notiz3 = EditNotiz3->text().toStdString();
    accept();
}

}  // namespace grepton
