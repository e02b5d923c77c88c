// SPDX-License-Identifier: GPL-3.0-or-later
// The style the program runs with: its icons have the pixels of the desktop
// style's own, the late one included, at every size, ratio and mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

#include "Stilvertreter.h"

namespace {

// Draws icons and a menu bar button under two styles and compares the images: one is Fusion
// itself, the other a Stilvertreter built around a second Fusion. GleicheBilder takes one standard
// icon from both fixture styles and has Pixel draw it in every combination of size, ratio and
// mode. Erweiterungsknopf instead installs a style for the whole application and grabs the button
// from a real menu bar, so the last test passes two fresh styles through it, one after the other.
QImage Pixel(const QIcon& symbol, int groesse, qreal verhaeltnis, QIcon::Mode modus) {
    return symbol.pixmap(QSize(groesse, groesse), verhaeltnis, modus).toImage();
}

struct Stile : ::testing::Test {
    std::unique_ptr<QStyle> eigen{QStyleFactory::create(QStringLiteral("Fusion"))};
    grepton::Stilvertreter vertreter{QStyleFactory::create(QStringLiteral("Fusion"))};

    void GleicheBilder(QStyle::StandardPixmap bild) {
        const QIcon erwartet = eigen->standardIcon(bild);
        const QIcon symbol = vertreter.standardIcon(bild, nullptr, nullptr);
        // Two null icons would pass all the comparisons below.
        EXPECT_FALSE(symbol.isNull());
        EXPECT_EQ(symbol.availableSizes(), erwartet.availableSizes());
        for (int groesse : {8, 16, 24, 32})
            for (qreal verhaeltnis : {1.0, 1.5, 2.0})
                for (QIcon::Mode modus : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                    // The image comparison only yields true or false; the trace tells which
                    // combination failed.
                    SCOPED_TRACE(testing::Message() << groesse << " @" << verhaeltnis << " mode " << modus);
                    const QImage bild = Pixel(symbol, groesse, verhaeltnis, modus);
                    const QImage eigenes = Pixel(erwartet, groesse, verhaeltnis, modus);
                    // QImage's equality does not look at the ratio, so it has a check of its own.
                    EXPECT_EQ(bild.devicePixelRatio(), eigenes.devicePixelRatio());
                    EXPECT_TRUE(bild == eigenes);
                }
    }
};

TEST_F(Stile, TheExtensionIconReadLateHasThePixelsOfTheStylesOwn) {
    GleicheBilder(QStyle::SP_ToolBarHorizontalExtensionButton);
}

TEST_F(Stile, OtherIconsComeStraightFromTheStyle) {
    GleicheBilder(QStyle::SP_ToolBarVerticalExtensionButton);
    GleicheBilder(QStyle::SP_DialogOkButton);
}

// The extension button of a menu bar too narrow for its menus, as drawn under
// the given application style; null where the button is not shown.
QImage Erweiterungsknopf(QStyle* stil) {
    // setStyle takes ownership of the new style and deletes the one it replaces, so the name is
    // kept and the former style is built anew at the end.
    const QString vorher = QApplication::style()->name();
    QApplication::setStyle(stil);
    QImage bild;
    {
        // The bar has its own block so that it is gone before the style it was drawn with is
        // replaced.
        QMenuBar leiste;
        for (const char* text : {"&Program", "&Input", "P&rint", "&Options", "&Help"})
            leiste.addMenu(QString::fromLatin1(text));
        leiste.resize(60, leiste.sizeHint().height());
        leiste.show();
        QApplication::processEvents();
        auto* knopf = leiste.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        if (knopf && knopf->isVisible()) bild = knopf->grab().toImage();
    }
    QApplication::setStyle(QStyleFactory::create(vorher));
    return bild;
}

TEST_F(Stile, ANarrowMenuBarDrawsItsExtensionButtonAsTheStyleDoes) {
    const QImage erwartet = Erweiterungsknopf(QStyleFactory::create(QStringLiteral("Fusion")));
    // Two null images are equal, so without this stop the test would pass with no button shown at
    // all.
    ASSERT_FALSE(erwartet.isNull());
    EXPECT_TRUE(Erweiterungsknopf(new grepton::Stilvertreter(QStyleFactory::create(QStringLiteral("Fusion")))) ==
                erwartet);
}

}  // namespace
