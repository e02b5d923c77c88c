// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stilvertreter.h"

#include <QIconEngine>
#include <QPointer>

namespace grepton {

namespace {

// Stands for the style's own icon and takes it from the style on first use.
class SpaetesSymbol : public QIconEngine {
public:
    SpaetesSymbol(const QStyle* stil, QStyle::StandardPixmap bild) : stil_(stil), bild_(bild) {}

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
        Symbol().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return Symbol().actualSize(groesse, modus, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return Symbol().pixmap(groesse, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override {
        return Symbol().availableSizes(modus, zustand);
    }
    QString iconName() override { return Symbol().name(); }
    // Asked for every size hint; the style always has this icon.
    bool isNull() override { return false; }
    // The copy takes along an icon already fetched; otherwise it fetches its own later.
    QIconEngine* clone() const override { return new SpaetesSymbol(*this); }

private:
    // Painting and measuring come through here, isNull() does not. The flag is set even when the
    // style is gone, so the icon then stays empty and is not asked for again.
    const QIcon& Symbol() {
        if (!geholt_ && stil_) symbol_ = stil_->standardIcon(bild_);
        geholt_ = true;
        return symbol_;
    }

    // An icon can outlive the style it came from; the pointer then turns null.
    QPointer<const QStyle> stil_;
    QStyle::StandardPixmap bild_;
    QIcon symbol_;
    bool geholt_ = false;
};

}  // namespace

Stilvertreter::Stilvertreter(QStyle* stil) : QProxyStyle(stil) {}

QIcon Stilvertreter::standardIcon(StandardPixmap bild, const QStyleOption* option, const QWidget* widget) const {
    // The base style is passed, not this one: asked again without an option, this method would
    // hand back another late icon, without end. A request with an option goes straight through,
    // since the late icon keeps only `bild`.
    if (bild == SP_ToolBarHorizontalExtensionButton && !option) return QIcon(new SpaetesSymbol(baseStyle(), bild));
    return QProxyStyle::standardIcon(bild, option, widget);
}

}  // namespace grepton
