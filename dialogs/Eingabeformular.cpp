// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabeformular.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "Intedit1.h"
#include "Realed1.h"
#include "Spinbutton.h"
#include "Svgbild.h"

// The resources of a static library are registered by hand.
static void DialogbilderLaden() { Q_INIT_RESOURCE(dialoge); }

namespace grepton {

namespace {

// Room for `zeichen` digits plus the frame and the text margins.
void Benennen(TZahlEdit* edit, const char* name, const QString& text, int zeichen) {
    edit->setObjectName(QLatin1String(name));
    edit->setText(text);
    // Measured once with the font the edit has now. For 5 characters the width is that of six
    // zeros plus 12 pixels, and a later font change does not adjust it.
    const QFontMetrics fm(edit->font());
    edit->setFixedWidth(fm.horizontalAdvance(QString(zeichen + 1, QLatin1Char('0'))) + 12);
}

// Keeps the labels set into another one in their places whenever that one
// changes. One per label, however many parts it carries.
class Ueberlagerung final : public QObject {
public:
    static void Einsetzen(QLabel& basis, QLabel& teil, int nachZeichen, bool tief) {
        auto* u = basis.findChild<Ueberlagerung*>(QString(), Qt::FindDirectChildrenOnly);
        if (!u) u = new Ueberlagerung(basis);
        // As a child of the base label the part moves and is deleted with it, and its position
        // counts from the label's corner. Nothing is placed yet; that waits for the next event
        // handled in eventFilter.
        teil.setParent(&basis);
        u->teile_.push_back({&teil, nachZeichen, tief});
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const auto art = ereignis->type();
        // Platzieren may change the margins of the watched label and so cause further events on
        // it. The flag keeps these from starting the placement again from within.
        if (!aktiv_ &&
            (art == QEvent::Resize || art == QEvent::Show || art == QEvent::FontChange || art == QEvent::Polish)) {
            aktiv_ = true;
            Platzieren();
            aktiv_ = false;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    struct Teil {
        QLabel* label;
        int nachZeichen;
        bool tief;
    };

    // Owned by the label it watches, so the reference basis_ stays valid for the life of this
    // object.
    explicit Ueberlagerung(QLabel& basis) : QObject(&basis), basis_(basis) { basis.installEventFilter(this); }

    // Takes two passes: the first sizes the parts and sets the margins, the second moves them. The
    // margins change the contents rectangle, so positions can only be worked out afterwards.
    void Platzieren() {
        const QFontMetrics fm(basis_.font());
        // Integer arithmetic: an ascent of 15 lowers a part by 45 / 10 = 4 pixels.
        const int senkung = fm.ascent() * 3 / 10;
        // Parts reaching past the text's end or below it get room in the label.
        int rechts = 0;
        int unten = 0;
        for (const Teil& t : teile_) {
            QFont schrift = basis_.font();
            if (t.tief) schrift.setPointSizeF(schrift.pointSizeF() * 0.8);
            t.label->setFont(schrift);
            t.label->adjustSize();
            const int x = fm.horizontalAdvance(basis_.text().left(t.nachZeichen));
            // A part 20 wide at the end of a text 100 wide needs 100 + 20 - 100 = 20 pixels. At
            // offset 8 the result is -72, and the margin stays 0.
            rechts = std::max(rechts, x + t.label->width() - fm.horizontalAdvance(basis_.text()));
            if (t.tief) unten = senkung;
        }
        const QMargins raender(0, 0, rechts, unten);
        // Set only when different, which spares the label a needless new layout.
        if (basis_.contentsMargins() != raender) basis_.setContentsMargins(raender);
        const QRect r = basis_.contentsRect();
        // The baseline of text centred vertically in the label. With top 0, height 24, font height
        // 18 and ascent 14 it is 3 + 14 = 17. A lowered part with ascent 11 then starts at 17 - 11
        // + 4 = 10.
        const int grundlinie = r.top() + (r.height() - fm.height()) / 2 + fm.ascent();
        for (const Teil& t : teile_) {
            const QFontMetrics ft(t.label->font());
            const int x = fm.horizontalAdvance(basis_.text().left(t.nachZeichen));
            t.label->move(r.left() + x, grundlinie - ft.ascent() + (t.tief ? senkung : 0));
            t.label->raise();
        }
    }

    QLabel& basis_;
    std::vector<Teil> teile_;
    bool aktiv_ = false;
};

}  // namespace

TRealEdit* RealEdit(QWidget* eltern, const char* name, const RealFeld& feld, const QString& text) {
    auto* edit = new TRealEdit(eltern);
    edit->Einrichten(feld);
    // The canonical text of the largest value may be longer than can be typed.
    const int zeichen = static_cast<int>(edit->RealToStr(edit->StrToReal(edit->MaxWert())).size());
    // The larger length wins: a MaxLength of 5 and a canonical text of 7 characters give room for
    // 7.
    Benennen(edit, name, text, std::max(feld.MaxLength, zeichen));
    return edit;
}

TIntEdit* IntEdit(QWidget* eltern, const char* name, const IntFeld& feld, const QString& text) {
    auto* edit = new TIntEdit(eltern);
    edit->Einrichten(feld);
    Benennen(edit, name, text, feld.MaxLength);
    return edit;
}

TSpinButton* Spin(QWidget* eltern, const char* name, const QWidget& feld) {
    auto* spin = new TSpinButton(eltern);
    spin->setObjectName(QLatin1String(name));
    // Named after its field, which is named first.
    spin->setAccessibleName(feld.accessibleName());
    // Follows the field's preferred height at the time of the call.
    spin->setFixedHeight(feld.sizeHint().height());
    return spin;
}

QLabel* Bild(QWidget* eltern, const char* name, const QString& datei, QSize groesse) {
    // Must run before the picture is read from the resources. Repeating it for each picture is
    // harmless.
    DialogbilderLaden();
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    // Rendered for the screen's pixel ratio, while the label keeps the logical size.
    label->setPixmap(grepton::SvgBild(datei, groesse, qApp->devicePixelRatio()));
    label->setFixedSize(groesse);
    return label;
}

void GruppenFett(QWidget& formular) {
    for (QGroupBox* gruppe : formular.findChildren<QGroupBox*>()) {
        QFont fett = gruppe->font();
        fett.setBold(true);
        gruppe->setFont(fett);
        // Children inherit the bold font of the box, so each direct child gets an explicit normal
        // weight, which its own children inherit in turn.
        for (QWidget* inhalt : gruppe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QFont normal = inhalt->font();
            normal.setBold(false);
            inhalt->setFont(normal);
        }
    }
}

void Grau(QWidget& w, bool grau) {
    QPalette palette = w.palette();
    // Both colours come from the application's palette and not from the widget's own, so switching
    // back needs no saved colour.
    const QPalette standard = QApplication::palette(&w);
    palette.setColor(QPalette::WindowText,
                     grau ? standard.color(QPalette::Dark) : standard.color(QPalette::WindowText));
    w.setPalette(palette);
}

// Setting the standard colour explicitly stops the widget from taking over a text colour given to
// its parent.
void FarbeFesthalten(QWidget& w) { Grau(w, false); }

void Tiefgestellt(QLabel& basis, QLabel& teil, int nachZeichen) {
    Ueberlagerung::Einsetzen(basis, teil, nachZeichen, true);
}

// Unlike Tiefgestellt, the part keeps the full font size and sits on the baseline of the text.
void Eingesetzt(QLabel& basis, QLabel& teil, int nachZeichen) {
    Ueberlagerung::Einsetzen(basis, teil, nachZeichen, false);
}

QHBoxLayout* Reihe(std::initializer_list<QWidget*> controls) {
    auto* zeile = new QHBoxLayout;
    for (QWidget* w : controls) zeile->addWidget(w);
    // The stretch keeps the controls together at the left. The layout has no parent yet, so the
    // caller has to install it.
    zeile->addStretch();
    return zeile;
}

void Feldzeile(QGridLayout& raster, int zeile, std::initializer_list<QWidget*> controls) {
    int spalte = 0;
    for (QWidget* w : controls) {
        if (w) raster.addWidget(w, zeile, spalte);
        // Counts for a null entry too, which leaves its column empty: label, null, edit puts the
        // edit in column 2.
        ++spalte;
    }
}

void Tabfolge(std::initializer_list<QWidget*> folge) {
    QWidget* vorher = nullptr;
    for (QWidget* w : folge) {
        // Links neighbours in order: a, b, c gives a to b, then b to c.
        if (vorher) QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

}  // namespace grepton
