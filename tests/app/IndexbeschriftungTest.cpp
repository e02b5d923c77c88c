// SPDX-License-Identifier: GPL-3.0-or-later
// Captions with an index set low look exactly like the rich-text label they
// replace: same size hints, same pixels at every height a row can give them,
// in the desktop font and in a larger one, on a light and on a dark palette.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>

#include "Indexbeschriftung.h"

namespace {

struct Beschriftung {
    const char* text;
    const char* index;
};

const Beschriftung Beschriftungen[] = {{"x", "min"}, {"n", "min"}, {"s", "min"}, {"p", "B"},
                                       {"p", "atm"}, {"a", "x"},   {"a", "y"},   {"V", "Res."}};

void GleichDemLabel(const Beschriftung& b, const QFont& schrift, const QPalette& farben) {
    QLabel label(QStringLiteral("%1<sub>%2</sub>").arg(QLatin1String(b.text), QLatin1String(b.index)));
    label.setTextFormat(Qt::RichText);
    grepton::Indexbeschriftung tief(QLatin1String(b.text), QLatin1String(b.index));
    for (QWidget* w : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&tief)}) {
        w->setFont(schrift);
        w->setPalette(farben);
    }
    ASSERT_EQ(tief.sizeHint(), label.sizeHint());
    EXPECT_EQ(tief.minimumSizeHint(), label.minimumSizeHint());
    EXPECT_EQ(tief.accessibleName(), label.text().remove(QStringLiteral("<sub>")).remove(QStringLiteral("</sub>")));
    for (int mehr : {0, 1, 3, 6, 11}) {
        SCOPED_TRACE(testing::Message() << "height " << label.sizeHint().height() + mehr);
        const QSize groesse = label.sizeHint() + QSize(mehr, mehr);
        label.resize(groesse);
        tief.resize(groesse);
        EXPECT_TRUE(tief.grab().toImage() == label.grab().toImage());
    }
}

TEST(Indexbeschriftung, LooksLikeTheRichTextLabelInEveryFontAndPalette) {
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dunkel.setColor(QPalette::WindowText, Qt::white);
    QFont gross;
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    QFont fett;
    fett.setBold(true);
    for (const QFont& schrift : {QFont(), gross, fett})
        for (const QPalette& farben : {QPalette(), dunkel})
            for (const Beschriftung& b : Beschriftungen) {
                SCOPED_TRACE(testing::Message()
                             << b.text << "_" << b.index << " in " << schrift.toString().toStdString());
                GleichDemLabel(b, schrift, farben);
            }
}

// A font set after the first layout is taken for size and drawing.
TEST(Indexbeschriftung, FollowsAFontChangedLater) {
    grepton::Indexbeschriftung tief(QStringLiteral("p"), QStringLiteral("atm"));
    const QSize vorher = tief.sizeHint();
    QFont gross;
    gross.setPointSizeF(gross.pointSizeF() * 2);
    tief.setFont(gross);
    QLabel label(QStringLiteral("p<sub>atm</sub>"));
    label.setFont(gross);
    EXPECT_GT(tief.sizeHint().width(), vorher.width());
    EXPECT_EQ(tief.sizeHint(), label.sizeHint());
}

}  // namespace
