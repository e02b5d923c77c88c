// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfsfenster.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

#include "Bildschirmmitte.h"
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
    logo->setFixedSize(256, 50);
    logo->setScaledContents(true);
    logo->setPixmap(HilfsBild(QStringLiteral("logo"), logo->size(), logo->devicePixelRatioF()));
    return logo;
}

QLabel* ProduktSchrift(QWidget* parent, bool kursiv) {
    auto* name = new QLabel(QStringLiteral("Grepton"), parent);
    QFont schrift;
    schrift.setFamilies(
        {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("serif")});
    schrift.setPixelSize(32);
    schrift.setBold(true);
    schrift.setItalic(kursiv);
    name->setFont(schrift);
    name->setAlignment(Qt::AlignCenter);
    return name;
}

void Einpassen(QWidget* fenster, bool veraenderlich) {
    fenster->resize(fenster->size().expandedTo(fenster->minimumSizeHint()));
    if (!veraenderlich) fenster->setFixedSize(fenster->size());
    InBildschirmmitte(*fenster);
}

}  // namespace grepton
