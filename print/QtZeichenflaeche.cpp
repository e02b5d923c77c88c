// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtZeichenflaeche.h"

#include <QPagedPaintDevice>

#include <QFont>
#include <QImage>
#include <QPdfWriter>
#include <utility>

#include "Druckfehler.h"

// The report bitmaps live in a static library; their resource must be
// registered by hand.
static void BerichtsbilderEinbinden() { Q_INIT_RESOURCE(bericht); }

namespace grepton {

QtZeichenflaeche::QtZeichenflaeche(QPaintDevice& geraet, Druckerauftrag auftrag)
    : geraet_(geraet), auftrag_(std::move(auftrag)) {
    BerichtsbilderEinbinden();
}

QtZeichenflaeche::~QtZeichenflaeche() {
    if (!painter_.isActive()) return;
    if (auftrag_.abbrechen) auftrag_.abbrechen();
    painter_.end();
}

int QtZeichenflaeche::LogPixelsX() const { return geraet_.logicalDpiX(); }
int QtZeichenflaeche::LogPixelsY() const { return geraet_.logicalDpiY(); }
// On a printer this is the area inside the margins, unless it is set to full page.
int QtZeichenflaeche::HorzRes() const { return geraet_.width(); }
int QtZeichenflaeche::VertRes() const { return geraet_.height(); }

void QtZeichenflaeche::DokumentBeginnen(const std::string& titel) {
    const QString name = QString::fromStdString(titel);
    if (auftrag_.benennen) auftrag_.benennen(name);
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&geraet_)) pdf->setTitle(name);
    if (!painter_.begin(&geraet_)) throw Druckfehler("The print job \"" + titel + "\" could not be started.");
    painter_.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter_.setBrush(Qt::white);
}

void QtZeichenflaeche::DokumentBeenden() {
    // An empty Folgeseite or a device without pages skips the extra page. If newPage() fails, the
    // painter stays active and the destructor aborts the job.
    if (auto* seiten = dynamic_cast<QPagedPaintDevice*>(&geraet_); folgeseite_ && seiten) {
        if (!seiten->newPage()) throw Druckfehler("The print job could not be completed.");
        SeiteZeichnen(folgeseite_);
    }
    if (!painter_.end()) throw Druckfehler("The print job could not be completed.");
}

void QtZeichenflaeche::SeiteZeichnen(const Folgeseite& seite) {
    // Saving and restoring keeps a pen, font or transformation set by `seite` from reaching later
    // drawing.
    painter_.save();
    seite(painter_, QRect(0, 0, geraet_.width(), geraet_.height()));
    painter_.restore();
}

void QtZeichenflaeche::SchriftSetzen(const Schrift& schrift) {
    QFont font(QString::fromStdString(schrift.familie));
    // The size comes from `hoehe`, already in device units, and not from `punkte`. It must be
    // above zero, since Qt rejects other pixel sizes.
    font.setPixelSize(schrift.hoehe);
    font.setBold(schrift.fett);
    font.setUnderline(schrift.unterstrichen);
    painter_.setFont(font);
}

// The ascent is that of the font set last, so SchriftSetzen has to come first. With y = 100 and an
// ascent of 40 the baseline lies at 140.
void QtZeichenflaeche::TextAus(int x, int y, const std::string& text) {
    // Qt places text on its baseline; the surface's point is the top-left corner.
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), QString::fromStdString(text));
}

void QtZeichenflaeche::TextRechtsbuendig(int links, int oben, int rechts, int unten, const std::string& text) {
    // Without Qt::TextDontClip the text is clipped to the box.
    painter_.drawText(QRect(links, oben, rechts - links, unten - oben),
                      Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(text));
}

// For links = 0 and rechts = 10 the QRect is 9 wide, and its outline covers the units 0 to 9.
void QtZeichenflaeche::Rechteck(int links, int oben, int rechts, int unten) {
    // A stroked QRect grows by the pen width; this keeps the outline inside.
    painter_.drawRect(QRect(links, oben, rechts - links - 1, unten - oben - 1));
}

void QtZeichenflaeche::BewegenNach(int x, int y) { position_ = QPoint(x, y); }

void QtZeichenflaeche::LinieNach(int x, int y) {
    // The flat-capped pen ends at the end point and leaves its pixel out.
    const QPoint von = position_;
    // The end point becomes the new position, so successive calls draw a connected line.
    position_ = QPoint(x, y);
    painter_.drawLine(von, position_);
}

void QtZeichenflaeche::BildGestreckt(int x, int y, int breite, int hoehe, const std::string& name) {
    // The image is null when the name is unknown and also when Qt cannot decode the data.
    const QImage bild(QStringLiteral(":/bericht/") + QString::fromStdString(name));
    if (bild.isNull()) throw Druckfehler("The bitmap \"" + name + "\" could not be loaded.");
    painter_.drawImage(QRect(x, y, breite, hoehe), bild);
}

}  // namespace grepton
