// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgvorg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingabeformular.h"
#include "Eingaberegeln.h"
#include "Rueckmeldung.h"
#include "Texte.h"
#include "Uebernahme.h"
#include "Zahltext.h"

namespace grepton {

namespace {

// Each pair is its own group, so that choosing a mode keeps the type and the
// type may start unchosen. Tab enters a group at its selected button.
void Gruppieren(QDialog* dialog, QRadioButton* a, QRadioButton* b) {
    // The group belongs to the dialog and is also the context of its own connection, so the
    // captured pointer is not used after the dialog has gone.
    auto* gruppe = new QButtonGroup(dialog);
    gruppe->addButton(a);
    gruppe->addButton(b);
    QObject::connect(gruppe, &QButtonGroup::buttonToggled, gruppe, [gruppe](QAbstractButton* gewaehlt, bool an) {
        // A change of choice toggles twice, once for the button going off and once for the one
        // going on. The second sets the policy of both, so the first is ignored.
        if (!an) return;
        // With b chosen, b takes Tab and a only clicks. Until a first choice is made both keep the
        // policy they were created with.
        for (QAbstractButton* rb : gruppe->buttons())
            rb->setFocusPolicy(rb == gewaehlt ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

// Listens to toggled rather than clicked, so setChecked in FormCreate runs the same handler as the
// mouse. Checking a button that is already checked emits nothing and runs no handler.
void BeiWahl(QRadioButton* rb, TDlgVorgabeSaugnapf* dialog, auto handler) {
    QObject::connect(rb, &QRadioButton::toggled, dialog, [dialog, handler](bool an) {
        if (an) (dialog->*handler)();
    });
}

}  // namespace

TDlgVorgabeSaugnapf::TDlgVorgabeSaugnapf(Sitzung& s, QWidget* owner)
    : TEingabedialog(s, owner, "DlgVorgabeSaugnapf", QStringLiteral("Choose suction cup"),
                     QStringLiteral("Choose suction cup")) {
    auto* form = new QVBoxLayout(this);
    form->addWidget(WahlGruppeAnlegen(), 1);
    form->addLayout(Knopfleiste(Qt::Horizontal));

    // These connections have to stand before FormCreate, whose setChecked calls rely on them to
    // switch the type controls and to fill the diameter list.
    BeiWahl(rbAutomatisch, this, &TDlgVorgabeSaugnapf::rbAutomatischClick);
    BeiWahl(rbBenutzerdefiniert, this, &TDlgVorgabeSaugnapf::rbBenutzerdefiniertClick);
    BeiWahl(rbFlach, this, &TDlgVorgabeSaugnapf::rbFlachClick);
    BeiWahl(rbBalg, this, &TDlgVorgabeSaugnapf::rbBalgClick);

    // ButtonHilfe is set here because the base class received a help keyword that is not empty.
    Tabfolge({rbAutomatisch, rbBenutzerdefiniert, rbFlach, rbBalg, ComboBoxDurchmesser, ButtonOK, ButtonAbbrechen,
              ButtonHilfe});
    DialograhmenEinrichten(*this, QSize(333, 316));
    FormCreate();
}

QGroupBox* TDlgVorgabeSaugnapf::WahlGruppeAnlegen() {
    auto* GroupBoxVakuum = Benannt<QGroupBox>(this, "GroupBoxVakuum", QStringLiteral("The suction cup has to be :"));
    auto* PanelWahl = new QWidget(GroupBoxVakuum);
    PanelWahl->setObjectName(QStringLiteral("PanelWahl"));
    rbAutomatisch = Benannt<QRadioButton>(PanelWahl, "rbAutomatisch", QStringLiteral("calulated automatically"));
    rbBenutzerdefiniert = Benannt<QRadioButton>(PanelWahl, "rbBenutzerdefiniert", QStringLiteral("user defined"));
    LabelArt = Benannt<QLabel>(GroupBoxVakuum, "LabelArt", QStringLiteral("Type of cup :"));
    rbFlach = Benannt<QRadioButton>(GroupBoxVakuum, "rbFlach", QStringLiteral("Flat"));
    rbBalg = Benannt<QRadioButton>(GroupBoxVakuum, "rbBalg", QStringLiteral("Bellow"));
    LabelDurchmesser = Benannt<QLabel>(GroupBoxVakuum, "LabelDurchmesser", QStringLiteral("Diameter :"));
    ComboBoxDurchmesser = new QComboBox(GroupBoxVakuum);
    ComboBoxDurchmesser->setObjectName(QStringLiteral("ComboBoxDurchmesser"));
    ComboBoxDurchmesser->setAccessibleName(QStringLiteral("Diameter"));
    // Labelled by its caption for a screen reader; the caption has no mnemonic.
    LabelDurchmesser->setBuddy(ComboBoxDurchmesser);
    ComboBoxDurchmesser->setMaxVisibleItems(6);
    // Styles such as Fusion open a drop-down list with every row and ignore
    // the six above, unless told to use a scrolling list.
    ComboBoxDurchmesser->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    ComboBoxDurchmesser->setMinimumContentsLength(4);
    // Sends the list's events through eventFilter below, which watches for the focus entering it.
    ComboBoxDurchmesser->installEventFilter(this);
    Gruppieren(this, rbAutomatisch, rbBenutzerdefiniert);
    Gruppieren(this, rbFlach, rbBalg);

    auto* wahl = new QVBoxLayout(PanelWahl);
    wahl->setContentsMargins(0, 0, 0, 0);
    wahl->addWidget(rbAutomatisch);
    wahl->addWidget(rbBenutzerdefiniert);
    auto* typ = new QGridLayout(GroupBoxVakuum);
    typ->addWidget(PanelWahl, 0, 0, 1, 2);
    typ->setRowMinimumHeight(1, 8);
    typ->addWidget(LabelArt, 2, 0);
    typ->addWidget(rbFlach, 2, 1);
    typ->addWidget(rbBalg, 3, 1);
    typ->setRowMinimumHeight(4, 8);
    typ->addWidget(LabelDurchmesser, 5, 0);
    typ->addWidget(ComboBoxDurchmesser, 5, 1, Qt::AlignLeft);
    typ->setColumnStretch(1, 1);
    typ->setRowStretch(6, 1);
    return GroupBoxVakuum;
}

// Puts the stored preset into the controls. In automatic mode it stops early: no type is checked
// and the list stays empty, so a later change to user defined starts without a type.
void TDlgVorgabeSaugnapf::FormCreate() {
    const CalcState& c = sitzung_.calc;
    if (c.AutomatischeAuswahl) {
        rbAutomatisch->setChecked(true);
        rbAutomatisch->setFocus();
        return;
    }
    rbBenutzerdefiniert->setChecked(true);
    rbBenutzerdefiniert->setFocus();
    // Checking a type fills the list through its handler and selects the first row. The stored row
    // therefore has to be set afterwards, or it would be overwritten. VorgabeIndex counts from 1,
    // so 3 selects list position 2.
    if (c.VorgabeFlach) rbFlach->setChecked(true);
    if (c.VorgabeBalg) rbBalg->setChecked(true);
    if (c.VorgabeFlach || c.VorgabeBalg) ComboBoxDurchmesser->setCurrentIndex(c.VorgabeIndex - 1);
}

void TDlgVorgabeSaugnapf::rbAutomatischClick() { TypwahlSchalten(false); }
void TDlgVorgabeSaugnapf::rbBenutzerdefiniertClick() { TypwahlSchalten(true); }
void TDlgVorgabeSaugnapf::rbFlachClick() { DurchmesserFuellen(SaugerArt::Flach); }
void TDlgVorgabeSaugnapf::rbBalgClick() { DurchmesserFuellen(SaugerArt::Balg); }

// Switching off keeps the chosen type and list, so switching on again shows them.
void TDlgVorgabeSaugnapf::TypwahlSchalten(bool an) {
    // The labels stay enabled and only change their colour role; the controls below are really
    // disabled and so leave the tab order.
    for (QLabel* label : {LabelArt, LabelDurchmesser})
        label->setForegroundRole(an ? QPalette::WindowText : QPalette::Dark);
    for (QWidget* w : std::initializer_list<QWidget*>{rbFlach, rbBalg, ComboBoxDurchmesser}) w->setEnabled(an);
}

// Rebuilds the list for one type, so changing the type drops the diameter chosen before. Rows are
// added in catalogue order, on which Ok and FormCreate depend when they convert between position
// and row.
void TDlgVorgabeSaugnapf::DurchmesserFuellen(SaugerArt art) {
    ComboBoxDurchmesser->clear();
    for (const SaugerDaten& zeile : sitzung_.katalog.Liste(art))
        ComboBoxDurchmesser->addItem(QText(GanzzahlText(zeile.Durchmesser)));
    // If the catalogue has no rows for the type, the list stays empty and its current index
    // remains -1.
    ComboBoxDurchmesser->setCurrentIndex(0);
}

// Returns nothing only as long as no type has been chosen; after that the exclusive group keeps
// one of the two checked.
std::optional<SaugerArt> TDlgVorgabeSaugnapf::GewaehlteArt() const {
    if (rbFlach->isChecked()) return SaugerArt::Flach;
    if (rbBalg->isChecked()) return SaugerArt::Balg;
    return std::nullopt;
}

// Only a move of the focus into the list counts: the focus coming back with
// the window (after the message box) or from the list's own popup does not.
bool TDlgVorgabeSaugnapf::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == ComboBoxDurchmesser && ereignis->type() == QEvent::FocusIn) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) ComboBoxDurchmesserEnter();
    }
    // The event goes on in either case, so the hint does not keep the list from taking the focus.
    return QDialog::eventFilter(ziel, ereignis);
}

void TDlgVorgabeSaugnapf::ComboBoxDurchmesserEnter() {
    // Without a type the list is still empty, since only the two type handlers fill it. The hint
    // explains this to the user and changes no state.
    if (!GewaehlteArt()) ZeigeHinweis(this, QText(MeldungTypFehlt));
}

// Hands over the mode, the type if there is one, and the row counted from 1. The first entry gives
// 1, and an empty list gives -1 + 1 = 0, which stands for no row.
void TDlgVorgabeSaugnapf::Ok() {
    // The list holds the type's rows in order, so the selected position is the row.
    const Pruefergebnis e =
        VorgabeBestaetigen(sitzung_, {!rbBenutzerdefiniert->isChecked(), GewaehlteArt(),
                                      static_cast<std::int16_t>(ComboBoxDurchmesser->currentIndex() + 1)});
    // No fields are listed, so a refusal shows its message without moving the focus to a control,
    // and the dialog stays open.
    if (OkZeigen(e, {})) accept();
}

// The calculation state is told of the cancelled entry before reject() closes the dialog.
void TDlgVorgabeSaugnapf::Abbrechen() {
    OhneNeuberechnungAbbrechen(sitzung_.calc);
    reject();
}

}  // namespace grepton
