// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kurvenfenster.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <cmath>

#include "BerichtMitKurve.h"
#include "Druckbefehl.h"
#include "Hilfe.h"
#include "Kurvenbild.h"
#include "Kurvendiagramm.h"
#include "Kurvenseite.h"
#include "ModalerDialog.h"
#include "PumpenDaten.h"
#include "Rueckmeldung.h"
#include "Zugang.h"

namespace grepton {

namespace {

// What the chart shows, in words: why it is empty, or the comparison table.
QString Textalternative(const QString& grund, bool alle, int gewaehlt, const QStringList& kopf,
                        const std::vector<QStringList>& zeilen) {
    // The reason replaces the table, as it is also what the hint below the chart says.
    if (!grund.isEmpty()) return grund;
    QStringList pumpen;
    for (const QStringList& zeile : zeilen) {
        QStringList angaben;
        // Each value follows its column heading, up to the shorter of the two lists. Headings "A",
        // "B" and the row "1", "2" give "A: 1, B: 2"; the rows are later joined by semicolons.
        for (int s = 0; s < zeile.size() && s < kopf.size(); ++s) angaben << kopf[s] + QStringLiteral(": ") + zeile[s];
        pumpen << angaben.join(QStringLiteral(", "));
    }
    // A negative selection wraps to a huge index here, so gewaehlt itself is tested before the
    // index is used. Without a valid row the wording for all pumps is taken.
    const auto zeile = static_cast<std::size_t>(gewaehlt);
    const QString kurven = !alle && gewaehlt >= 0 && zeile < zeilen.size()
                               ? QStringLiteral("the selected pump %1").arg(zeilen[zeile].value(0))
                               : QStringLiteral("all six pumps");
    return QStringLiteral("Vacuum (%) over time (s) of ") + kurven + QStringLiteral(". ") +
           pumpen.join(QStringLiteral("; "));
}

}  // namespace

// Qt::Window makes this a window of its own even with a parent. The session is held by reference
// and must outlive it.
TKurvenfenster::TKurvenfenster(const Sitzung& sitzung, QWidget* parent)
    : QWidget(parent, Qt::Window), sitzung_(sitzung) {
    setObjectName(QStringLiteral("Kurvenfenster"));
    setWindowTitle(QStringLiteral("Evacuation Curve"));

    diagramm_ = new QChartView;
    diagramm_->setObjectName(QStringLiteral("Kurvendiagramm"));
    diagramm_->setAccessibleName(QStringLiteral("Evacuation curve"));
    RolleGeben(*diagramm_, QAccessible::Chart);
    diagramm_->setRenderHint(QPainter::Antialiasing);
    hinweis_ = new QLabel;
    hinweis_->setObjectName(QStringLiteral("KurveHinweis"));
    hinweis_->setWordWrap(true);
    cbAllePumpen_ = new QCheckBox(QStringLiteral("&All pumps"));
    cbAllePumpen_->setObjectName(QStringLiteral("cbAllePumpen"));
    cbAllePumpen_->setStatusTip(QStringLiteral("Shows the curves of all six vacuum pumps"));
    connect(cbAllePumpen_, &QCheckBox::toggled, this, &TKurvenfenster::Aktualisieren);

    // The column count is only a start; Aktualisieren sets it from the headings.
    tabelle_ = new QTableWidget(0, 4);
    tabelle_->setObjectName(QStringLiteral("Pumpenvergleich"));
    tabelle_->setAccessibleName(QStringLiteral("Comparison of the vacuum pumps"));
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabelle_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A pump is chosen by a click or Enter: the arrow keys only move through
    // the rows, so that passing a theoretical pump brings no message.
    const auto waehlen = [this](const QModelIndex& zelle) {
        // The row number serves as the position in the pump list, so the rows must keep that
        // order. The window does not change the session itself; the plot follows when
        // Aktualisieren is called.
        if (zelle.isValid()) emit PumpeGewaehlt(zelle.row());
    };
    connect(tabelle_, &QTableWidget::clicked, this, waehlen);
    connect(tabelle_, &QTableWidget::activated, this, waehlen);
    auto* hilfe = new QShortcut(QKeySequence(HilfeTaste), this);
    connect(hilfe, &QShortcut::activated, this, [] { Hilfe::aktuell().Stichwort(HilfeStichwort); });

    auto* drucken = new QPushButton(QStringLiteral("&Print..."));
    drucken->setObjectName(QStringLiteral("ButtonDrucken"));
    connect(drucken, &QPushButton::clicked, this, &TKurvenfenster::DruckenClick);
    auto* exportieren = new QPushButton(QStringLiteral("&Export..."));
    exportieren->setObjectName(QStringLiteral("ButtonExport"));
    connect(exportieren, &QPushButton::clicked, this, &TKurvenfenster::ExportierenClick);
    auto* schliessen = new QPushButton(QStringLiteral("&Close"));
    schliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cbAllePumpen_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(drucken);
    knoepfe->addWidget(exportieren);
    knoepfe->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(this);
    // Only the chart has a stretch factor, so it takes the height gained when the window grows.
    spalte->addWidget(diagramm_, 1);
    spalte->addWidget(hinweis_);
    spalte->addLayout(knoepfe);
    spalte->addWidget(tabelle_);
    // The least sizes must be set first, because Grundgroesse takes minimumSizeHint into account.
    GroesseAnpassen();
    resize(Grundgroesse());
    // Creating the unchecked box emits no toggled signal, so the first filling needs its own call.
    Aktualisieren();
}

double TKurvenfenster::Schriftfaktor() const {
    // QFontInfo gives the pixel size of the font really in use, also when it was set in points. 18
    // pixels give 18 / 12 = 1.5; 10 pixels give 1.0, as the sizes never go below the design.
    return std::max(1.0, QFontInfo(font()).pixelSize() / static_cast<double>(EntwurfsSchrift));
}

QSize TKurvenfenster::Grundgroesse() const {
    // At a factor of 1.5 this is 1140 × 930, or more where the layout needs it.
    const double f = Schriftfaktor();
    return QSize(static_cast<int>(std::ceil(760 * f)), static_cast<int>(std::ceil(620 * f)))
        .expandedTo(minimumSizeHint());
}

// The chart's least size grows with the font, as its texts do.
void TKurvenfenster::GroesseAnpassen() {
    const double f = Schriftfaktor();
    diagramm_->setMinimumSize(static_cast<int>(std::ceil(560 * f)), static_cast<int>(std::ceil(320 * f)));
    TabelleEinpassen();
}

// Reads everything afresh from the session, the check box and the palette, so it can be repeated
// after a change to any of them.
void TKurvenfenster::Aktualisieren() {
    const bool alle = cbAllePumpen_->isChecked();
    // The view does not delete the chart it gives up.
    QChart* alt = diagramm_->chart();
    // The view takes over the released chart. The old one is fetched before the exchange and
    // deleted after it, so that the view never holds a deleted chart; on the first call it is the
    // empty chart the view came with.
    diagramm_->setChart(KurvendiagrammErstellen(sitzung_, alle, palette()).release());
    delete alt;
    const QString grund = KeineKurveGrund(sitzung_);
    hinweis_->setText(grund);
    // Hidden, the hint takes no room in the layout.
    hinweis_->setVisible(!grund.isEmpty());

    // Filling the table and moving its current cell send no signals from it until this function
    // ends.
    const QSignalBlocker still(tabelle_);
    const auto zeilen = VergleichsZeilen(sitzung_);
    const QStringList kopf = VergleichsKopf(sitzung_);
    // The columns must exist before the labels, since labels beyond the column count are dropped.
    tabelle_->setColumnCount(static_cast<int>(kopf.size()));
    tabelle_->setHorizontalHeaderLabels(kopf);
    diagramm_->setAccessibleDescription(Textalternative(grund, alle, sitzung_.anzeige.CBoxPumpe, kopf, zeilen));
    tabelle_->setRowCount(static_cast<int>(zeilen.size()));
    for (int z = 0; z < tabelle_->rowCount(); ++z) {
        const QStringList& texte = zeilen[static_cast<std::size_t>(z)];
        for (int s = 0; s < texte.size(); ++s) {
            auto* zelle = new QTableWidgetItem(texte[s]);
            zelle->setTextAlignment(s == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the new cell and deletes the one it replaces.
            tabelle_->setItem(z, s, zelle);
        }
    }
    // New headings can change the header's height.
    TabelleEinpassen();
    // The selection follows the session, not the last click. A position outside the rows, such as
    // -1, clears it.
    const int gewaehlt = sitzung_.anzeige.CBoxPumpe;
    if (gewaehlt >= 0 && gewaehlt < tabelle_->rowCount())
        tabelle_->setCurrentCell(gewaehlt, 0);
    else
        tabelle_->clearSelection();
}

void TKurvenfenster::DruckenClick() {
    try {
        // The page is built inside the try block too, so a failure there is reported like one from
        // printing.
        druckbefehl_.SeiteDrucken(this, Kurvenfolgeseite(sitzung_));
    } catch (const std::exception& fehler) {
        Rueckmeldung::aktuell().Fehler(this, QString::fromUtf8(fehler.what()));
    }
}

void TKurvenfenster::ExportierenClick() {
    QFileDialog dialog(this, QStringLiteral("Export"),
                       Dateivorschlag(this, QStringLiteral("Evacuation"), QStringLiteral("png")));
    dialog.setObjectName(QStringLiteral("DlgExportKurve"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PNG picture (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
                           QStringLiteral("PDF file (*.pdf)")});
    // The dialog adds the chosen kind's suffix itself, so that its replace
    // question is about the final name.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The signal comes only when the kind is changed, so the suffix set above has to fit the first
    // filter.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        // "PNG picture (*.png)" becomes "png)" after the section and "png" without its last
        // character. This needs exactly one pattern, at the end of each filter.
        dialog.setDefaultSuffix(filter.section(QStringLiteral("*."), 1).chopped(1));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // A returned value is the message to show; none means success. The file follows the check box
    // as the plot does, but takes its colours from Papierfarben instead of the window's palette.
    if (const auto fehler =
            KurveSpeichern(dialog.selectedFiles().constFirst(), sitzung_, cbAllePumpen_->isChecked(), Papierfarben()))
        ZeigeWarnung(this, *fehler);
}

// The header and a row for every pump, as high as the style and font make
// them, so that the table never scrolls.
void TKurvenfenster::TabelleEinpassen() {
    // Counts PumpenAnzahl rather than the present rows, because the constructor calls this while
    // the table is still empty.
    tabelle_->setFixedHeight(2 * tabelle_->frameWidth() + tabelle_->horizontalHeader()->sizeHint().height() +
                             PumpenAnzahl * tabelle_->verticalHeader()->defaultSectionSize());
}

void TKurvenfenster::changeEvent(QEvent* event) {
    // The chart is built with the palette's colours and has to be made anew.
    if (event->type() == QEvent::PaletteChange) Aktualisieren();
    if (event->type() == QEvent::StyleChange) TabelleEinpassen();
    if (event->type() == QEvent::FontChange) {
        // The new least sizes come first, as Grundgroesse depends on them. The window only grows
        // here: a size the user made larger stays, and a smaller font does not shrink it.
        GroesseAnpassen();
        resize(size().expandedTo(Grundgroesse()));
    }
    QWidget::changeEvent(event);
}

void PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung) {
    // An empty path ends the command without writing. Without an owner the report gets an empty
    // file name.
    if (const QString pfad = PdfDateiWaehlen(owner, QStringLiteral("Export PDF with Curve")); !pfad.isEmpty())
        BerichtMitKurveAlsPdf(pfad, sitzung, {.datei = owner ? owner->window()->windowFilePath() : QString()});
}

}  // namespace grepton
