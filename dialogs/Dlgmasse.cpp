// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgmasse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingabefeld.h"
#include "Eingabeformular.h"
#include "Eingaberegeln.h"
#include "Intedit1.h"
#include "Realed1.h"
#include "Rueckmeldung.h"
#include "Texte.h"
#include "Uebernahme.h"
#include "Werkstoffdichten.h"
#include "Zahltext.h"

namespace grepton {

namespace {

// The last entry of the material list: a density of the user's own.
constexpr int EigeneDichte = static_cast<int>(Werkstoffdichten.size());

}  // namespace

// Collects a body's shape, dimensions and material, from which the mass is calculated. The
// constructor builds the groups, connects the shape and material choices to the methods that
// enable fields, and then fills everything from the session's buffer. FormSchalten and
// WerkstoffSchalten keep the fields in step with the two choices. OK passes all inputs to
// AbmessungenBestaetigen and closes the dialog only if OkZeigen agrees. The material's index in
// the list is also its index in Werkstoffdichten, and the one entry after those means a density of
// the user's own.
TDlgMasseAusAbmessungen::TDlgMasseAusAbmessungen(Sitzung& s, QWidget* owner)
    : TEingabedialog(s, owner, "DlgMasseAusAbmessungen", QStringLiteral("Mass from Dimensions"),
                     QLatin1String(StichwortMasseAusAbmessungen)),
      puffer_(s.puffer.abmessungen) {
    cbMindestmass = Benannt<QCheckBox>(this, "cbMindestmass",
                                       QStringLiteral("&Use the smaller side (the diameter) as minimum dimension"));
    auto* form = new QVBoxLayout(this);
    // The group methods create the controls that the tab order, the connections and FormCreate
    // rely on, so they run first.
    form->addWidget(FormGruppeAnlegen());
    form->addWidget(AbmessungenGruppeAnlegen());
    form->addWidget(WerkstoffGruppeAnlegen());
    form->addWidget(cbMindestmass);
    form->addStretch();
    form->addLayout(Knopfleiste(Qt::Horizontal));
    Tabfolge({rbPlatte, rbZylinder, efLaenge, efBreite, efDicke, efZylinderdurchmesser, cbWerkstoff, efDichte,
              cbMindestmass, ButtonOK, ButtonAbbrechen, ButtonHilfe});
    GruppenFett(*this);

    // One button is enough: choosing the cylinder releases rbPlatte, which toggles it as well, and
    // FormSchalten reads only rbPlatte.
    connect(rbPlatte, &QRadioButton::toggled, this, &TDlgMasseAusAbmessungen::FormSchalten);
    // Connected only after the list is filled. The first addItem moves the index of an empty list
    // from -1 to 0, and WerkstoffSchalten would then run before the density field and its labels
    // exist.
    connect(cbWerkstoff, &QComboBox::currentIndexChanged, this, &TDlgMasseAusAbmessungen::WerkstoffSchalten);

    DialograhmenEinrichten(*this, QSize(360, 330));
    // Comes last, since it sets every control and calls both switching methods.
    FormCreate();
}

QGroupBox* TDlgMasseAusAbmessungen::FormGruppeAnlegen() {
    auto* GroupBoxForm = Benannt<QGroupBox>(this, "GroupBoxForm", QStringLiteral("Shape"));
    // Both buttons have the same parent, which makes them exclude each other.
    rbPlatte = Benannt<QRadioButton>(GroupBoxForm, "rbPlatte", QStringLiteral("&Plate"));
    rbZylinder = Benannt<QRadioButton>(GroupBoxForm, "rbZylinder", QStringLiteral("C&ylinder"));
    auto* reihe = Reihe({rbPlatte, rbZylinder});
    reihe->setSpacing(24);
    GroupBoxForm->setLayout(reihe);
    return GroupBoxForm;
}

// Lays out the rows for both shapes at once: the length serves both, width and thickness only the
// plate, the diameter only the cylinder. FormSchalten greys the rows that do not apply; none is
// hidden, so the dialog keeps its size.
QGroupBox* TDlgMasseAusAbmessungen::AbmessungenGruppeAnlegen() {
    auto* GroupBoxAbmessungen = Benannt<QGroupBox>(this, "GroupBoxAbmessungen", QStringLiteral("Dimensions"));
    auto* raster = new QGridLayout(GroupBoxAbmessungen);
    raster->setHorizontalSpacing(4);
    // Caption, field and unit; the caption's mnemonic reaches the field.
    const auto zeile = [&](int nr, const char* name, const QString& text, TRealEdit* edit, QLabel*& label,
                           QLabel*& einheit) {
        // label and einheit are references, so the call sets the caller's pointers: members for
        // the rows that can be greyed, local variables for the length.
        label = Benannt<QLabel>(GroupBoxAbmessungen, name, text);
        label->setBuddy(edit);
        einheit = Benannt<QLabel>(GroupBoxAbmessungen, (std::string(name) + "MM").c_str(), QStringLiteral("mm"));
        // remove works on a copy of the caption: "&Width" becomes "Width (mm)".
        edit->setAccessibleName(QString(text).remove(QLatin1Char('&')) + QStringLiteral(" (mm)"));
        Feldzeile(*raster, nr, {label, edit, einheit});
    };
    efLaenge = RealEdit(GroupBoxAbmessungen, "efLaenge", Felder::Laenge, QString());
    efBreite = RealEdit(GroupBoxAbmessungen, "efBreite", Felder::Breite, QString());
    efDicke = RealEdit(GroupBoxAbmessungen, "efDicke", Felder::Dicke, QString());
    efZylinderdurchmesser =
        RealEdit(GroupBoxAbmessungen, "efZylinderdurchmesser", Felder::Zylinderdurchmesser, QString());
    // The length counts for both shapes, so its labels are never greyed and need no members. The
    // group box owns them after these pointers are gone.
    QLabel* laenge = nullptr;
    QLabel* laengeMM = nullptr;
    zeile(0, "LabelLaenge", QStringLiteral("&Length"), efLaenge, laenge, laengeMM);
    zeile(1, "LabelBreite", QStringLiteral("&Width"), efBreite, LabelBreite, LabelBreiteMM);
    zeile(2, "LabelDicke", QStringLiteral("&Thickness"), efDicke, LabelDicke, LabelDickeMM);
    zeile(3, "LabelDurchmesser", QStringLiteral("&Diameter"), efZylinderdurchmesser, LabelDurchmesser,
          LabelDurchmesserMM);
    raster->setColumnStretch(3, 1);
    return GroupBoxAbmessungen;
}

QGroupBox* TDlgMasseAusAbmessungen::WerkstoffGruppeAnlegen() {
    auto* GroupBoxWerkstoff = Benannt<QGroupBox>(this, "GroupBoxWerkstoff", QStringLiteral("Material"));
    auto* LabelWerkstoff = Benannt<QLabel>(GroupBoxWerkstoff, "LabelWerkstoff", QStringLiteral("&Material"));
    cbWerkstoff = new QComboBox(GroupBoxWerkstoff);
    cbWerkstoff->setObjectName(QStringLiteral("cbWerkstoff"));
    // The entries must keep the order of Werkstoffdichten, because the list's index is used to
    // look up the density and is passed on by Ok.
    for (const Werkstoffdichte& w : Werkstoffdichten) cbWerkstoff->addItem(QText(w.Name));
    // Must follow directly after the table's entries: its index is then the table's size, which is
    // EigeneDichte.
    cbWerkstoff->addItem(QStringLiteral("Other (density below)"));
    // Lets the open list show every entry without scrolling.
    cbWerkstoff->setMaxVisibleItems(cbWerkstoff->count());
    cbWerkstoff->setAccessibleName(QStringLiteral("Material"));
    LabelWerkstoff->setBuddy(cbWerkstoff);
    LabelDichte = Benannt<QLabel>(GroupBoxWerkstoff, "LabelDichte", QStringLiteral("De&nsity"));
    efDichte = IntEdit(GroupBoxWerkstoff, "efDichte", Felder::Dichte, QString());
    efDichte->setAccessibleName(QStringLiteral("Density (kg/m³)"));
    LabelDichte->setBuddy(efDichte);
    LabelDichteEinheit = Benannt<QLabel>(GroupBoxWerkstoff, "LabelDichteEinheit", QStringLiteral("kg/m³"));
    auto* raster = new QGridLayout(GroupBoxWerkstoff);
    raster->setHorizontalSpacing(4);
    raster->addWidget(LabelWerkstoff, 0, 0);
    raster->addWidget(cbWerkstoff, 0, 1, 1, 2);
    Feldzeile(*raster, 1, {LabelDichte, efDichte, LabelDichteEinheit});
    raster->setColumnStretch(3, 1);
    return GroupBoxWerkstoff;
}

void TDlgMasseAusAbmessungen::FormCreate() {
    // Written through the reference, so the session's buffer itself is refreshed before the
    // controls are filled from it.
    puffer_ = AbmessungOeffnen(sitzung_);
    // Keeps setCurrentIndex below from calling WerkstoffSchalten while the fields are only partly
    // filled. It lasts to the end of the method, so WerkstoffSchalten is called directly.
    const QSignalBlocker still(cbWerkstoff);
    (puffer_.Form == Koerperform::Platte ? rbPlatte : rbZylinder)->setChecked(true);
    efLaenge->setText(QText(puffer_.Laenge.Text));
    efBreite->setText(QText(puffer_.Breite.Text));
    efDicke->setText(QText(puffer_.Dicke.Text));
    efZylinderdurchmesser->setText(QText(puffer_.Zylinderdurchmesser.Text));
    // In the buffer a negative material means the user's own density, so -1 selects the last
    // entry; 0 selects the first material of the table.
    cbWerkstoff->setCurrentIndex(puffer_.Werkstoff < 0 ? EigeneDichte : puffer_.Werkstoff);
    efDichte->setText(QText(puffer_.Dichte.Text));
    // The minimum dimension is taken over only while it is considered.
    cbMindestmass->setEnabled(sitzung_.calc.AbmessungBeruecksichtigen);
    // While the minimum dimension is not considered, the box is shown unchecked whatever the
    // buffer says. The stored choice is not lost, as Ok then passes on the buffer's value and not
    // the box's.
    cbMindestmass->setChecked(puffer_.MindestmassUebernehmen && sitzung_.calc.AbmessungBeruecksichtigen);
    // Both calls bring the enabled fields in line with the choices just set, even where no signal
    // came. WerkstoffSchalten also sets the density's text again, to the listed value if a
    // material of the table is chosen.
    FormSchalten();
    WerkstoffSchalten();
    (rbPlatte->isChecked() ? rbPlatte : rbZylinder)->setFocus();
}

// The length is left out because it applies to both shapes. Texts in disabled fields are kept, so
// switching the shape back and forth loses no input.
void TDlgMasseAusAbmessungen::FormSchalten() {
    const bool platte = rbPlatte->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(efBreite), static_cast<QWidget*>(efDicke)}) w->setEnabled(platte);
    for (QLabel* l : {LabelBreite, LabelBreiteMM, LabelDicke, LabelDickeMM}) Grau(*l, !platte);
    efZylinderdurchmesser->setEnabled(!platte);
    for (QLabel* l : {LabelDurchmesser, LabelDurchmesserMM}) Grau(*l, platte);
}

// Needs a selected entry: any index other than EigeneDichte is used to look into Werkstoffdichten.
void TDlgMasseAusAbmessungen::WerkstoffSchalten() {
    const int wahl = cbWerkstoff->currentIndex();
    const bool eigene = wahl == EigeneDichte;
    // Only a density of the user's own can be edited; that of a listed material is merely
    // displayed.
    efDichte->setEnabled(eigene);
    for (QLabel* l : {LabelDichte, LabelDichteEinheit}) Grau(*l, !eigene);
    // A listed material shows its density; the field gets the typed one back.
    if (!eigene)
        efDichte->setText(QText(GanzzahlText(Werkstoffdichten[static_cast<std::size_t>(wahl)].Dichte)));
    else
        efDichte->setText(QText(puffer_.Dichte.Text));
}

void TDlgMasseAusAbmessungen::Ok() {
    // The texts of both shapes are read, those of disabled fields too; the shape is passed with
    // them.
    const std::string laenge = StdText(efLaenge->text()), breite = StdText(efBreite->text()),
                      dicke = StdText(efDicke->text()), durchmesser = StdText(efZylinderdurchmesser->text()),
                      dichte = StdText(efDichte->text());
    const int wahl = cbWerkstoff->currentIndex();
    // The material goes over as an optional index: the third entry gives 2, the user's own density
    // gives no value. A disabled check box does not count as a "no"; the choice stored in the
    // buffer is passed instead.
    const Pruefergebnis e = AbmessungenBestaetigen(
        sitzung_, puffer_,
        {rbPlatte->isChecked() ? Koerperform::Platte : Koerperform::Zylinder, laenge, breite, dicke, durchmesser,
         wahl == EigeneDichte ? std::nullopt : std::optional<std::int16_t>(static_cast<std::int16_t>(wahl)), dichte,
         cbMindestmass->isEnabled() ? cbMindestmass->isChecked() : puffer_.MindestmassUebernehmen});
    // The mass and the minimum dimension are the dimensions' result: a
    // refusal of theirs points at the first dimension and at the check box,
    // and puts back no text.
    QWidget* ersteAbmessung = rbPlatte->isChecked() ? efLaenge : efZylinderdurchmesser;
    // Entries with a text pointer belong to a field of their own. The last two name results
    // without one, so they carry only the control to point at. On false the dialog stays open.
    if (OkZeigen(e, {{Feld::Laenge, efLaenge, &puffer_.Laenge.Text},
                     {Feld::Breite, efBreite, &puffer_.Breite.Text},
                     {Feld::Dicke, efDicke, &puffer_.Dicke.Text},
                     {Feld::Zylinderdurchmesser, efZylinderdurchmesser, &puffer_.Zylinderdurchmesser.Text},
                     {Feld::Dichte, efDichte, &puffer_.Dichte.Text},
                     {Feld::Masse, ersteAbmessung},
                     {Feld::Abmessung, cbMindestmass}})) {
        // Shown before accept, while the dialog is still open as the message's parent, and only
        // when the input was taken.
        if (e.silikonHinweis) ZeigeHinweis(this, QText(MeldungSilikon));
        accept();
    }
}

// Typed values are left behind in the controls: only Ok passes them to the session.
void TDlgMasseAusAbmessungen::Abbrechen() {
    OhneNeuberechnungAbbrechen(sitzung_.calc);
    reject();
}

}  // namespace grepton
