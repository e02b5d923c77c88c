// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfsfenster.h"

#include <QEvent>
#include <QLabel>
#include <QResource>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Bildschirmmitte.h"
#include "Produktschrift.h"
#include "Svgbild.h"

// The pictures live in a static library: their registration must be pulled in by hand.
static void BilderEinbinden() { Q_INIT_RESOURCE(hilfsfenster); }

namespace grepton {

QPixmap HilfsBild(const QString& name, QSize groesse, qreal pixelverhaeltnis, const QColor& grund) {
    [[maybe_unused]] static const bool eingebunden = [] {
        BilderEinbinden();
        return true;
    }();
    return SvgBild(QStringLiteral(":/hilfsfenster/%1.svg").arg(name), groesse, pixelverhaeltnis, grund);
}

QLabel* LogoBild(QWidget* parent) {
    auto* logo = new QLabel(parent);
    logo->setAccessibleName(QStringLiteral("Grepton, suction cups, vacuum pumps, times"));
    logo->setFixedSize(256, 50);
    logo->setScaledContents(true);
    logo->setPixmap(HilfsBild(QStringLiteral("logo"), logo->size(), logo->devicePixelRatioF()));
    return logo;
}

namespace {

// The upright name as drawn at build time (tools/zeichnen/Produktname.cpp): its width
// and height, then its coverage at one device pixel ratio.
struct Namensmaske {
    const uchar* deckung = nullptr;  // in the program's resources, for as long as it runs
    QSize groesse;
    int verhaeltnis = 0;

    // The mask for the device pixel ratio, if one was drawn for it.
    bool Lesen(qreal pixelverhaeltnis) {
        verhaeltnis = static_cast<int>(std::lround(pixelverhaeltnis));
        if (verhaeltnis != pixelverhaeltnis) return false;
        VorgezeichnetZumVerhaeltnis(verhaeltnis);
        const QResource daten(QStringLiteral(":/vorgezeichnet/hilfsfenster/produktname@%1.a8").arg(verhaeltnis));
        if (!daten.isValid() || daten.size() < 8 || daten.compressionAlgorithm() != QResource::NoCompression)
            return false;
        std::uint32_t masse[2];
        std::memcpy(masse, daten.data(), sizeof masse);
        groesse = QSize(static_cast<int>(masse[0]), static_cast<int>(masse[1]));
        deckung = daten.data() + 8;
        return daten.size() == 8 + qint64(groesse.width()) * groesse.height() * verhaeltnis * verhaeltnis;
    }
};

// The mask coloured with the label's text colour: the splash then loads no
// third typeface for its name.
class VorgezeichneterName final : public QLabel {
public:
    VorgezeichneterName(const Namensmaske& maske, QWidget* parent) : QLabel(parent), maske_(maske) {
        setAccessibleName(QStringLiteral("Grepton"));
        setAlignment(Qt::AlignCenter);
        Faerben();
    }

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange) Faerben();
    }

private:
    void Faerben() {
        QImage bild(maske_.groesse * maske_.verhaeltnis, QImage::Format_ARGB32_Premultiplied);
        const QColor farbe = palette().color(foregroundRole());
        const uchar* deckung = maske_.deckung;
        for (int y = 0; y < bild.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            for (int x = 0; x < bild.width(); ++x, ++deckung)
                zeile[x] =
                    qPremultiply(qRgba(farbe.red(), farbe.green(), farbe.blue(), farbe.alpha() * *deckung / 255));
        }
        bild.setDevicePixelRatio(maske_.verhaeltnis);
        setPixmap(QPixmap::fromImage(std::move(bild)));
    }

    Namensmaske maske_;
};

}  // namespace

QLabel* ProduktSchrift(QWidget* parent, bool kursiv) {
    if (Namensmaske maske; !kursiv && maske.Lesen(parent->devicePixelRatioF()))
        return new VorgezeichneterName(maske, parent);
    auto* name = new QLabel(QStringLiteral("Grepton"), parent);
    name->setFont(ProduktSchriftart(kursiv));
    name->setAlignment(Qt::AlignCenter);
    return name;
}

void Einpassen(QWidget* fenster, bool veraenderlich) {
    fenster->resize(fenster->size().expandedTo(fenster->minimumSizeHint()));
    if (!veraenderlich) fenster->setFixedSize(fenster->size());
    InBildschirmmitte(*fenster);
}

}  // namespace grepton
