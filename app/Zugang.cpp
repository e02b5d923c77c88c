// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zugang.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace grepton {

namespace {

// Kept on the widgets for their interfaces: a value panel's caption (possibly
// none), a widget's role.
constexpr const char* BeschriftungEigenschaft = "grepton_beschriftung";
constexpr const char* RolleEigenschaft = "grepton_rolle";

bool Wertpanel(const QWidget& panel) { return panel.property(BeschriftungEigenschaft).isValid(); }
QWidget* BeschriftungVon(const QWidget& panel) {
    return qobject_cast<QWidget*>(panel.property(BeschriftungEigenschaft).value<QObject*>());
}

// A read-only text with its own name: the shown text is the value, readable
// through the text interface as a label's own text is.
class Wertzugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Wertzugang(QLabel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }
    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Value ? Text() : QAccessibleWidget::text(art);
    }
    // Labelled by its caption, not by the group around it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation welche) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> liste;
        if (welche & QAccessible::Label)
            if (QWidget* beschriftung = BeschriftungVon(*widget()))
                liste.append({QAccessible::queryAccessibleInterface(beschriftung), QAccessible::Label});
        if (const auto andere = QAccessible::Relation(welche & ~QAccessible::Label))
            liste += QAccessibleWidget::relations(andere);
        return liste;
    }

    QString text(int anfang, int ende) const override { return Text().mid(anfang, ende - anfang); }
    int characterCount() const override { return int(Text().size()); }
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int stelle, int* anfang, int* ende) const override {
        *anfang = *ende = stelle;
        return {};
    }

private:
    QString Text() const { return static_cast<const QLabel*>(widget())->text(); }
};

// A widget of this program's own: a window while it is one. Qt makes an
// interface while a widget is built, before it has its parent.
class Eigenzugang : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
    }
};

QAccessibleInterface* Zugangsfabrik(const QString& klasse, QObject* objekt) {
    auto* w = qobject_cast<QWidget*>(objekt);
    // Only at the object's own class, so that Qt's interfaces of its bases stay theirs.
    if (!w || klasse != QLatin1String(w->metaObject()->className())) return nullptr;
    if (auto* panel = qobject_cast<QLabel*>(w); panel && Wertpanel(*panel)) return new Wertzugang(panel);
    if (const QVariant rolle = w->property(RolleEigenschaft); rolle.isValid())
        return new QAccessibleWidget(w, QAccessible::Role(rolle.toInt()));
    if (klasse.startsWith(QLatin1String("grepton::")) && w->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new Eigenzugang(w);
    return nullptr;
}

// Qt made the widget's interface when it was built; the next one comes from the factory.
void Erneuern(QWidget& w) {
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(&w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

}  // namespace

QString WertName(const QString& beschriftung, const QString& einheit) {
    const QString name = beschriftung.trimmed();
    return einheit.isEmpty() ? name : name + QStringLiteral(" (") + einheit + QLatin1Char(')');
}

void WertBenennen(QLabel& panel, QWidget* beschriftung, const QString& name, const QString& beschreibung) {
    panel.setProperty(BeschriftungEigenschaft, QVariant::fromValue<QObject*>(beschriftung));
    Erneuern(panel);
    panel.setAccessibleName(name);
    panel.setAccessibleDescription(beschreibung);
}

void RolleGeben(QWidget& widget, QAccessible::Role rolle) {
    widget.setProperty(RolleEigenschaft, int(rolle));
    Erneuern(widget);
}

void ZugangEinrichten() { QAccessible::installFactory(Zugangsfabrik); }

}  // namespace grepton
