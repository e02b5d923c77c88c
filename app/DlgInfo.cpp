// SPDX-License-Identifier: GPL-3.0-or-later
#include "DlgInfo.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Hilfsfenster.h"

namespace grepton {

namespace {

// Builds the info dialog from a raised panel, a licence line and a button, and keeps one text line
// hidden until a blank label in the panel's corner is double-clicked. The constructor creates the
// panel and the licence label first, because its column layout then places both. PanelAnlegen
// makes the dialog the event filter of Label5; eventFilter picks out the double click and calls
// Label5DblClick, which reveals Label4.
QLabel* ZentriertesLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    QFrame* panel = PanelAnlegen();
    LizenzAnlegen();
    Button1 = Benannt<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 6, 6, 6);
    spalte->addWidget(panel, 1);
    spalte->addWidget(LabelLizenz);
    spalte->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(299, 240);
    Einpassen(this);
    Button1->setFocus();
}

QFrame* TAboutBox::PanelAnlegen() {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setMidLineWidth(1);

    ProductName = ZentriertesLabel("ProductName", QStringLiteral("Grepton for Windows"), panel);
    // font() hands out a constant reference, so the bold flag is set on a copy and takes effect
    // only through setFont().
    QFont fett = ProductName->font();
    fett.setBold(true);
    ProductName->setFont(fett);
    Label1 = ZentriertesLabel("Label1", QStringLiteral("Version 1.2"), panel);
    Label4 = ZentriertesLabel("Label4", QStringLiteral("Sized with care, lifted with vacuum."), panel);
    // An explicit hide() outlasts the showing of the dialog, which reveals only those children
    // that were not hidden by hand.
    Label4->hide();
    // Showing the line must not move the others.
    QSizePolicy platz = Label4->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    Label4->setSizePolicy(platz);
    Label5 = Benannt<QLabel>(panel, "Label5", QStringLiteral("  "));
    Label5->setFixedSize(8, 16);
    // QLabel has no signal for a double click, so the dialog watches the label's events instead of
    // deriving a class for it.
    Label5->installEventFilter(this);

    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(6, 0, 6, 6);
    inhalt->addWidget(LogoBild(panel), 0, Qt::AlignHCenter);
    inhalt->addSpacing(8);
    inhalt->addWidget(ProductName);
    inhalt->addWidget(Label1);
    inhalt->addStretch();
    inhalt->addWidget(Label4);
    auto* raster = new QGridLayout(panel);
    raster->setContentsMargins(2, 2, 2, 2);
    raster->setSpacing(0);
    // Row 0 holds nothing but this 16-pixel label, so the logo and the texts in row 1 start below
    // it.
    raster->addWidget(Label5, 0, 0, Qt::AlignTop | Qt::AlignRight);
    raster->addLayout(inhalt, 1, 0);
    return panel;
}

void TAboutBox::LizenzAnlegen() {
    LabelLizenz = Benannt<QLabel>(this, "LabelLizenz",
                                  QStringLiteral("Free software under the <a href=\"https://www.gnu.org/licenses/"
                                                 "gpl-3.0.html\">GNU GPL, version 3 or later</a>, with "
                                                 "ABSOLUTELY NO WARRANTY."));
    LabelLizenz->setAlignment(Qt::AlignCenter);
    LabelLizenz->setWordWrap(true);
    // Without this a click on the link would only emit linkActivated, to which nothing here is
    // connected.
    LabelLizenz->setOpenExternalLinks(true);
}

void TAboutBox::Label5DblClick() { Label4->show(); }

bool TAboutBox::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Label5 && ereignis->type() == QEvent::MouseButtonDblClick) {
        Label5DblClick();
        // True ends the handling of the double click here; other events, and those of other
        // objects, take the normal way through QDialog.
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace grepton
