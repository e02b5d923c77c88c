// SPDX-License-Identifier: GPL-3.0-or-later
#include "Detailfenster.h"

#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "Berechnungsdetails.h"
#include "Detailblock.h"
#include "Hilfe.h"
#include "ModalerDialog.h"
#include "Rueckmeldung.h"
#include "Zugang.h"

namespace grepton {

namespace {

// Shows the calculation details as a scrollable grid of caption, value and unit, rebuilt from the
// session by Aktualisieren. The constructor builds the fixed frame and buttons once, then calls
// Aktualisieren for the first filling; later callers use the same method. Copy and Print do not
// read the labels but derive their content from the session again. The window holds only a
// reference to the session, which must therefore outlive it.
QLabel* Zeilentext(const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* Knopf(const char* name, const QString& text) {
    auto* knopf = new QPushButton(text);
    knopf->setObjectName(QLatin1String(name));
    return knopf;
}

}  // namespace

TDetailfenster::TDetailfenster(const Sitzung& sitzung, QWidget* parent)
    : QWidget(parent, Qt::Window), sitzung_(sitzung) {
    setObjectName(QStringLiteral("Detailfenster"));
    setWindowTitle(QStringLiteral("Calculation Details"));
    resize(540, 600);

    auto* flaeche = new QScrollArea;
    flaeche->setObjectName(QStringLiteral("Detailflaeche"));
    // Lets the container follow the viewport's width and the changing number of lines; without it,
    // it would keep its own size after a rebuild.
    flaeche->setWidgetResizable(true);
    flaeche->setFrameStyle(QFrame::NoFrame);
    zeilen_ = new QWidget;
    zeilen_->setObjectName(QStringLiteral("Detailzeilen"));
    flaeche->setWidget(zeilen_);

    auto* kopieren = Knopf("ButtonKopieren", QStringLiteral("C&opy"));
    kopieren->setStatusTip(QStringLiteral("Copies the calculation details to the clipboard as text"));
    connect(kopieren, &QPushButton::clicked, this, &TDetailfenster::KopierenClick);
    auto* drucken = Knopf("ButtonDrucken", QStringLiteral("&Print..."));
    drucken->setStatusTip(QStringLiteral("Prints the calculation details"));
    connect(drucken, &QPushButton::clicked, this, &TDetailfenster::DruckenClick);
    auto* schliessen = Knopf("ButtonSchliessen", QStringLiteral("&Close"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* hilfe = Knopf("ButtonHilfe", QStringLiteral("&Help"));
    connect(hilfe, &QPushButton::clicked, this, [] { Hilfe::aktuell().Stichwort(QLatin1String(StichwortDetails)); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (QPushButton* k : {kopieren, drucken, schliessen, hilfe}) knoepfe->addWidget(k);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(flaeche, 1);
    spalte->addLayout(knoepfe);
    HilfetasteVerbinden(*this);
    // Must come after `zeilen_` exists, since the grid is laid out on it.
    Aktualisieren();
}

void TDetailfenster::Aktualisieren() {
    // The lines' count and captions change with the inputs: built anew each time.
    delete raster_;
    // Deleting a layout leaves its widgets alive, so the old labels are removed separately. Only
    // direct children are listed: a nested child would already be gone with its parent and then be
    // deleted a second time.
    for (QWidget* alt : zeilen_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete alt;
    // The old layout has to be deleted before this, because a widget accepts no second layout
    // while it still has one. On the first call `raster_` is null and that delete does nothing.
    raster_ = new QGridLayout(zeilen_);
    raster_->setColumnStretch(0, 1);
    const auto zeilen = Berechnungsdetails(sitzung_);
    if (zeilen.empty()) {
        QLabel* keine = Zeilentext(std::string(KeineDetails));
        keine->setObjectName(QStringLiteral("KeineDetails"));
        raster_->addWidget(keine, 0, 0, 1, 3);
    }
    int reihe = 0;
    for (const Detailzeile& z : zeilen) ZeileAnlegen(z, reihe++);
    // The row below the last line takes the spare height, so the lines stay together at the top.
    // Five lines fill rows 0 to 4 and row 5 stretches; with no lines the message sits in row 0,
    // and max(0, 1) puts the stretch in row 1.
    raster_->setRowStretch(std::max(reihe, 1), 1);
}

void TDetailfenster::ZeileAnlegen(const Detailzeile& z, int reihe) {
    QLabel* bezeichnung = Zeilentext(z.bezeichnung);
    // A heading has no value or unit, so its caption spans all three columns and the method ends
    // here.
    if (z.Kopf()) {
        QFont fett = bezeichnung->font();
        fett.setBold(true);
        bezeichnung->setFont(fett);
        raster_->addWidget(bezeichnung, reihe, 0, 1, 3);
        return;
    }
    bezeichnung->setIndent(12);
    QLabel* wert = Zeilentext(z.wert);
    wert->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wert->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Numbers line up in panels of one width; a longer text gets its room.
    wert->setMinimumWidth(
        std::max(wert->fontMetrics().horizontalAdvance(QStringLiteral("99999.99")) + 8, wert->sizeHint().width()));
    WertBenennen(*wert, bezeichnung,
                 WertName(QString::fromStdString(z.bezeichnung), QString::fromStdString(z.einheit)));
    raster_->addWidget(bezeichnung, reihe, 0);
    raster_->addWidget(wert, reihe, 1);
    raster_->addWidget(Zeilentext(z.einheit), reihe, 2);
}

void TDetailfenster::KopierenClick() {
    std::string text;
    BerechnungsdetailsText(text, Berechnungsdetails(sitzung_));
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TDetailfenster::DruckenClick() {
    // Building the page and printing it are both inside the try: an exception must not leave a
    // slot and run into Qt's event loop.
    try {
        druckbefehl_.SeiteDrucken(this, Detailseite(sitzung_));
    } catch (const std::exception& fehler) {
        Rueckmeldung::aktuell().Fehler(this, QString::fromUtf8(fehler.what()));
    }
}

}  // namespace grepton
