// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgsaug.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingabeformular.h"
#include "Eingaberegeln.h"
#include "Spinbutton.h"
#include "Texte.h"
#include "Uebernahme.h"

namespace grepton {

// Builds the form for the demands on the suction cups, fills it from the session and hands the
// entries back on OK. The five group builders create the widgets and store the member pointers, so
// they run before the tab order, the signals and the loading that use them. Working values live in
// puffer_, a reference into the session: the radio buttons and check boxes write there at once,
// while the text fields are read in Ok. FormCreate comes after SignaleVerbinden, so marks set
// while loading already pass through the handlers. SaugnapfBestaetigen judges the entries, and
// OkZeigen decides whether the dialog closes.
TDlgSaugnapf::TDlgSaugnapf(Sitzung& s, QWidget* owner)
    : TEingabedialog(s, owner, "DlgSaugnapf", QStringLiteral("Suction cup"), QStringLiteral("Material")),
      puffer_(s.puffer.saugnapf) {
    auto* form = new QGridLayout(this);
    form->addWidget(AnzahlGruppeAnlegen(), 0, 0);
    form->addWidget(WerkstoffGruppeAnlegen(), 0, 1);
    form->addWidget(LastangriffGruppeAnlegen(), 1, 0);
    form->addWidget(ReibungGruppeAnlegen(), 1, 1);
    form->addWidget(HubGruppeAnlegen(), 2, 0);
    form->addLayout(Knopfleiste(Qt::Vertical), 2, 1, Qt::AlignRight | Qt::AlignBottom);
    form->setColumnStretch(0, 1);
    form->setColumnStretch(1, 1);
    Tabfolge({efMinAnzahlSauger, rbNBR, rbSilikon, cbHorizontal, cbVertikal, efReibungsfaktor, efMinHub, ButtonOK,
              ButtonAbbrechen, ButtonHilfe});
    GruppenFett(*this);
    SignaleVerbinden();
    DialograhmenEinrichten(*this, QSize(394, 319));
    FormCreate();
}

QGroupBox* TDlgSaugnapf::AnzahlGruppeAnlegen() {
    auto* GroupBoxMinAnzahlSauger =
        Benannt<QGroupBox>(this, "GroupBoxMinAnzahlSauger", QStringLiteral("Minimum number of cups"));
    auto* Label1 = Benannt<QLabel>(GroupBoxMinAnzahlSauger, "Label1", QStringLiteral("n      ="));
    auto* Label3 = Benannt<QLabel>(GroupBoxMinAnzahlSauger, "Label3", QStringLiteral("min"));
    // The number counts the characters in front of the subscript: 1 puts "min" right behind the
    // "n", and the run of blanks before "=" leaves room for it.
    Tiefgestellt(*Label1, *Label3, 1);
    efMinAnzahlSauger = IntEdit(GroupBoxMinAnzahlSauger, "efMinAnzahlSauger", Felder::MinAnzahlSauger, QString());
    efMinAnzahlSauger->setAccessibleName(QStringLiteral("nmin"));
    efMinAnzahlSauger->setAccessibleDescription(QStringLiteral("Minimum number of cups"));
    sbMinAnzahlSauger = Spin(GroupBoxMinAnzahlSauger, "sbMinAnzahlSauger", *efMinAnzahlSauger);
    auto* anzahl = Reihe({Label1, efMinAnzahlSauger, sbMinAnzahlSauger});
    // The edit and its spin button sit almost together; the extra 5 pixels go in at index 1,
    // between the label and the edit.
    anzahl->setSpacing(1);
    anzahl->insertSpacing(1, 5);
    GroupBoxMinAnzahlSauger->setLayout(anzahl);
    return GroupBoxMinAnzahlSauger;
}

QGroupBox* TDlgSaugnapf::WerkstoffGruppeAnlegen() {
    auto* GroupBoxSaugnapfwerkstoff =
        Benannt<QGroupBox>(this, "GroupBoxSaugnapfwerkstoff", QStringLiteral("Material of the cup"));
    // Both buttons have the same parent box, so Qt makes them exclusive: marking one clears the
    // other, and both then emit toggled.
    rbNBR = Benannt<QRadioButton>(GroupBoxSaugnapfwerkstoff, "rbNBR", QStringLiteral("Nitrile (NBR)"));
    rbSilikon = Benannt<QRadioButton>(GroupBoxSaugnapfwerkstoff, "rbSilikon", QStringLiteral("Silicone"));
    auto* werkstoff = new QVBoxLayout(GroupBoxSaugnapfwerkstoff);
    werkstoff->addWidget(rbNBR);
    werkstoff->addWidget(rbSilikon);
    return GroupBoxSaugnapfwerkstoff;
}

QGroupBox* TDlgSaugnapf::LastangriffGruppeAnlegen() {
    auto* GroupBoxLastangriff = Benannt<QGroupBox>(this, "GroupBoxLastangriff", QStringLiteral("Lifting direction"));
    auto* Image1 = Bild(GroupBoxLastangriff, "Image1", QStringLiteral(":/dialoge/horizontal.svg"), {44, 36});
    auto* Image2 = Bild(GroupBoxLastangriff, "Image2", QStringLiteral(":/dialoge/vertikal.svg"), {44, 36});
    Image1->setAccessibleName(QStringLiteral("Horizontal lifting"));
    Image2->setAccessibleName(QStringLiteral("Vertical lifting"));
    // Check boxes, not radio buttons, since both directions may be wanted at once.
    cbHorizontal = Benannt<QCheckBox>(GroupBoxLastangriff, "cbHorizontal", QStringLiteral("horizontal"));
    cbVertikal = Benannt<QCheckBox>(GroupBoxLastangriff, "cbVertikal", QStringLiteral("vertical"));
    auto* Label8 = Benannt<QLabel>(GroupBoxLastangriff, "Label8", QStringLiteral("F   = µ x F"));
    auto* Label9 = Benannt<QLabel>(GroupBoxLastangriff, "Label9", QStringLiteral("G"));
    auto* Label10 = Benannt<QLabel>(GroupBoxLastangriff, "Label10", QStringLiteral("N"));
    Tiefgestellt(*Label8, *Label9, 1);
    // The text has 11 characters up to and including its last F, so "N" hangs on that one while
    // "G" hangs on the first.
    Tiefgestellt(*Label8, *Label10, 11);
    auto* richtung = new QGridLayout(GroupBoxLastangriff);
    richtung->addWidget(Image1, 0, 0);
    richtung->addWidget(cbHorizontal, 0, 1);
    richtung->addWidget(Image2, 1, 0);
    richtung->addWidget(cbVertikal, 1, 1);
    richtung->addWidget(Label8, 2, 0, 1, 2, Qt::AlignHCenter);
    richtung->setColumnStretch(1, 1);
    return GroupBoxLastangriff;
}

QGroupBox* TDlgSaugnapf::ReibungGruppeAnlegen() {
    // The box and the µ label are members, unlike those of the other groups, because
    // ReibungSchalten greys them later.
    GroupBoxReibungsfaktor = Benannt<QGroupBox>(this, "GroupBoxReibungsfaktor", QStringLiteral("Friction coefficient"));
    LabelReibungsfaktor = Benannt<QLabel>(GroupBoxReibungsfaktor, "LabelReibungsfaktor", QStringLiteral("µ = "));
    efReibungsfaktor = RealEdit(GroupBoxReibungsfaktor, "efReibungsfaktor", Felder::Reibungsfaktor, QString());
    efReibungsfaktor->setAccessibleName(QStringLiteral("µ"));
    efReibungsfaktor->setAccessibleDescription(QStringLiteral("Friction coefficient"));
    auto* Panel2 = new QFrame(GroupBoxReibungsfaktor);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::HLine);
    Panel2->setFrameShadow(QFrame::Sunken);
    auto* reibung = new QGridLayout(GroupBoxReibungsfaktor);
    reibung->addLayout(Reihe({LabelReibungsfaktor, efReibungsfaktor}), 0, 0, 1, 2);
    reibung->addWidget(Panel2, 1, 0, 1, 2);
    // One entry per guide label with its grid cell. Rows 0 and 1 are taken by the edit and the
    // line, so the guide starts at row 2; "Plastic" in (3, 0) has its range beside it in (3, 1).
    const struct {
        const char* name;
        const char* text;
        int zeile;
        int spalte;
    } leitfaden[] = {{"Label11", "Guide :", 2, 0},         {"Label12", "Plastic", 3, 0},
                     {"Label15", "µ = 0.4 ... 0.5", 3, 1}, {"Label13", "Steel, oiled", 4, 0},
                     {"Label16", "µ = 0.1 ... 0.3", 4, 1}, {"Label14", "Glass, Stone", 5, 0},
                     {"Label17", "µ = 0.3 ... 0.5", 5, 1}};
    for (const auto& l : leitfaden) {
        // The texts are plain char literals containing "µ", hence the decoding as UTF-8.
        auto* label = Benannt<QLabel>(GroupBoxReibungsfaktor, l.name, QString::fromUtf8(l.text));
        FarbeFesthalten(*label);
        reibung->addWidget(label, l.zeile, l.spalte);
    }
    reibung->setVerticalSpacing(2);
    reibung->setColumnStretch(1, 1);
    return GroupBoxReibungsfaktor;
}

QGroupBox* TDlgSaugnapf::HubGruppeAnlegen() {
    auto* GroupBoxMindesthub = Benannt<QGroupBox>(this, "GroupBoxMindesthub", QStringLiteral("Minimum stroke of cup"));
    auto* Label5 = Benannt<QLabel>(GroupBoxMindesthub, "Label5", QStringLiteral("s      ="));
    auto* Label4 = Benannt<QLabel>(GroupBoxMindesthub, "Label4", QStringLiteral("min"));
    Tiefgestellt(*Label5, *Label4, 1);
    efMinHub = RealEdit(GroupBoxMindesthub, "efMinHub", Felder::MinHub, QString());
    efMinHub->setAccessibleName(QStringLiteral("smin (mm)"));
    efMinHub->setAccessibleDescription(QStringLiteral("Minimum stroke of cup"));
    auto* Label6 = Benannt<QLabel>(GroupBoxMindesthub, "Label6", QStringLiteral("mm"));
    auto* Image3 = Bild(GroupBoxMindesthub, "Image3", QStringLiteral(":/dialoge/hub.svg"), {60, 46});
    Image3->setAccessibleName(QStringLiteral("Stroke of cup"));
    auto* hub = Reihe({Label5, efMinHub, Label6, Image3});
    // Index 3 lies between "mm" and the picture.
    hub->insertSpacing(3, 6);
    GroupBoxMindesthub->setLayout(hub);
    return GroupBoxMindesthub;
}

void TDlgSaugnapf::SignaleVerbinden() {
    // The button losing its mark emits toggled too, with an == false. Without the test it would
    // write its own material into the buffer as well.
    connect(rbNBR, &QRadioButton::toggled, this, [this](bool an) {
        if (an) rbNBRClick();
    });
    connect(rbSilikon, &QRadioButton::toggled, this, [this](bool an) {
        if (an) rbSilikonClick();
    });
    // toggled also fires for setChecked in code, so loading and clicking take the same path.
    connect(cbHorizontal, &QCheckBox::toggled, this, &TDlgSaugnapf::cbHorizontalClick);
    connect(cbVertikal, &QCheckBox::toggled, this, &TDlgSaugnapf::cbVertikalClick);
    connect(sbMinAnzahlSauger, &TSpinButton::UpClick, this, &TDlgSaugnapf::sbMinAnzahlSaugerUpClick);
    connect(sbMinAnzahlSauger, &TSpinButton::DownClick, this, &TDlgSaugnapf::sbMinAnzahlSaugerDownClick);
}

void TDlgSaugnapf::FormCreate() {
    // Overwrites the session's own buffer. It has to come before the marks are set, because their
    // handlers write into puffer_ and a later assignment would discard that.
    puffer_ = SaugnapfOeffnen(sitzung_);
    const CalcState& c = sitzung_.calc;
    const Eingabepanels& p = sitzung_.anzeige.eingabe;
    efMinAnzahlSauger->setText(QText(p.kfMinAnzahlSauger));
    (c.WerkstoffNBR ? rbNBR : rbSilikon)->setChecked(true);
    // Nitrile cannot be picked while TemperaturSilikon is set; silicone stays available.
    rbNBR->setEnabled(!c.TemperaturSilikon);
    cbHorizontal->setChecked(c.LastHorizontal);
    cbVertikal->setChecked(c.LastVertikal);
    // Needed besides the handler: setChecked(false) on a new, unmarked box changes nothing and
    // emits no signal, so the friction group would stay enabled.
    ReibungSchalten(c.LastVertikal);
    // A coefficient is shown only with a vertical load, matching Ok, which passes one on only in
    // that case.
    if (c.LastVertikal) {
        efReibungsfaktor->setText(QText(p.kfReibungsfaktor));
    } else {
        efReibungsfaktor->setText(QString());
    }
    efMinHub->setText(QText(p.kfMinHub));
    efMinAnzahlSauger->setFocus();
}

// Only the enabled state changes, not the text: unticking vertical and ticking it again brings
// back the coefficient typed before.
void TDlgSaugnapf::ReibungSchalten(bool ein) {
    Grau(*GroupBoxReibungsfaktor, !ein);
    Grau(*LabelReibungsfaktor, !ein);
    efReibungsfaktor->setEnabled(ein);
}

void TDlgSaugnapf::rbNBRClick() { puffer_.Nitril = true; }

void TDlgSaugnapf::rbSilikonClick() { puffer_.Nitril = false; }

void TDlgSaugnapf::cbHorizontalClick() { puffer_.Horizontal = cbHorizontal->isChecked(); }

void TDlgSaugnapf::cbVertikalClick() {
    ReibungSchalten(cbVertikal->isChecked());
    puffer_.Vertikal = cbVertikal->isChecked();
}

// The up and down handlers differ only in the sign of the step; message, buffer field and error
// state are the same.
void TDlgSaugnapf::sbMinAnzahlSaugerUpClick() {
    SchrittIntEdit(*efMinAnzahlSauger, Felder::MinAnzahlSauger.Meldung, puffer_.MinAnzahlSauger, fehler_, +1);
}

void TDlgSaugnapf::sbMinAnzahlSaugerDownClick() {
    SchrittIntEdit(*efMinAnzahlSauger, Felder::MinAnzahlSauger.Meldung, puffer_.MinAnzahlSauger, fehler_, -1);
}

// The three texts are local copies because the friction is passed on as a string_view, which needs
// its string alive during the check.
void TDlgSaugnapf::Ok() {
    const std::string anzahl = StdText(efMinAnzahlSauger->text()), reibung = StdText(efReibungsfaktor->text()),
                      hub = StdText(efMinHub->text());
    // Material and directions come from puffer_, kept current by the handlers. Without a vertical
    // load the friction goes in as nullopt, so a 0.4 left in the disabled field is not handed
    // over.
    const Pruefergebnis e =
        SaugnapfBestaetigen(sitzung_, puffer_,
                            {anzahl, puffer_.Nitril, puffer_.Horizontal, puffer_.Vertikal,
                             puffer_.Vertikal ? std::optional<std::string_view>(reibung) : std::nullopt, hub});
    // Ties each field a check can name to its widget and its buffer text. The lifting direction
    // has no text and is represented by the first check box. On false the dialog stays open.
    if (OkZeigen(e, {{Feld::MinAnzahlSauger, efMinAnzahlSauger, &puffer_.MinAnzahlSauger.Text},
                     {Feld::Lastangriff, cbHorizontal},
                     {Feld::Reibungsfaktor, efReibungsfaktor, &puffer_.Reibungsfaktor.Text},
                     {Feld::MinHub, efMinHub, &puffer_.MinHub.Text}}))
        accept();
}

// Leaves without SaugnapfBestaetigen. What the handlers wrote stays in puffer_ until the next
// FormCreate assigns it anew.
void TDlgSaugnapf::Abbrechen() {
    EingabeAbbrechen(sitzung_.calc);
    reject();
}

}  // namespace grepton
