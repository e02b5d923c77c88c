// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hfenster.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <variant>

#include "Animate1.h"
#include "Anwendung.h"
#include "Berechnung.h"
#include "Bildschirmmitte.h"
#include "Dateizugriff.h"
#include "Eingaberegeln.h"
#include "Einstellungen.h"
#include "Ergebnistext.h"
#include "Farben.h"
#include "Fenstersymbol.h"
#include "Fokusrueckgabe.h"
#include "Hilfe.h"
#include "Indexbeschriftung.h"
#include "Rechendatei.h"
#include "Rueckmeldung.h"
#include "Svgbild.h"
#include "Texte.h"
#include "Zugang.h"

// The resources live in a static library; they must be registered by name.
static void HauptfensterRessourcen() { Q_INIT_RESOURCE(hauptfenster); }

namespace grepton {

namespace {

// A long evacuation time, for the width of the time panels.
constexpr const char* ZeitMuster = "  999.99";

// One command, used both for menu items and for tool bar buttons. The strings are not copied here;
// the tables below fill them with literals. An entry written as {} has a null `name`, which the
// tool bar takes as a gap.
struct Befehlseintrag {
    const char* name;
    const char* text;  // caption, or the glyph file of a speed button
    const char* hinweis;
    // Empty for separators, and MenueEinfuegen tests for that. The tool bar connects without a
    // test, so each named button there needs an action.
    std::function<void()> aktion;
};

// A whole menu as a table, which MenueEinfuegen turns into a QMenu; the order of `punkte` is the
// order on screen.
struct Menue {
    const char* name;
    const char* text;
    const char* hinweis;
    std::vector<Befehlseintrag> punkte;  // text "-" is a separator
};

// Adds the menu with its items to the bar; the actions are the menu's children.
QMenu* MenueEinfuegen(QMenuBar& leiste, QObject& kontext, const Menue& m) {
    QMenu* menue = leiste.addMenu(QString::fromUtf8(m.text));
    menue->setObjectName(QLatin1String(m.name));
    // iconText() is the caption without its mnemonic sign, so "&Program" is announced as
    // "Program".
    menue->setAccessibleName(menue->menuAction()->iconText());
    menue->menuAction()->setObjectName(QLatin1String(m.name));
    menue->menuAction()->setStatusTip(QString::fromUtf8(m.hinweis));
    for (const Befehlseintrag& p : m.punkte) {
        // The string_view compares the characters; comparing the pointers would say nothing about
        // the text.
        QAction* aktion =
            std::string_view(p.text) == "-" ? menue->addSeparator() : menue->addAction(QString::fromUtf8(p.text));
        aktion->setObjectName(QLatin1String(p.name));
        aktion->setStatusTip(QString::fromUtf8(p.hinweis));
        // With `kontext` as the receiver the connection ends when that object is destroyed, so the
        // action cannot run on a window that is gone.
        if (p.aktion) QObject::connect(aktion, &QAction::triggered, &kontext, p.aktion);
    }
    return menue;
}

// The desktop's usual keys, shown beside the items; fixed, as some platforms
// define no standard key for quitting or help.
void Taste(QMenu& menue, const char* name, const QKeySequence& taste) {
    // The result of findChild is used without a test, so `name` must be the object name of an item
    // already in this menu.
    menue.findChild<QAction*>(QLatin1String(name))->setShortcut(taste);
}

// The strip of the cup-type picture: empty, flat, bellows.
constexpr QSize SaugerbildGroesse(240, 70);

// A picture drawn from one of the window's SVG sources, at a size in pixels.
QPixmap Fensterbild(const QString& datei, QSize groesse, qreal pixelverhaeltnis = 1, const Umfaerbung& farben = {}) {
    // With `farben` left empty the picture keeps the colours of its source. The background is
    // transparent, so that the widget beneath shows through.
    return SvgBild(QStringLiteral(":/hauptfenster/") + datei, groesse, pixelverhaeltnis, Qt::transparent, farben);
}

// A disabled glyph as the style greys it on this window's palette. Greyed from
// lightened colours it would stand out as much as an enabled one; greyed from
// the source's own it stays dim on a dark button.
QPixmap Gegraut(const QPixmap& quellfarben, const QWidget& fenster) {
    // The style option carries the window's palette and state into the style, which chooses the
    // grey from them.
    QStyleOption art;
    art.initFrom(&fenster);
    return fenster.style()->generatedIconPixmap(QIcon::Disabled, quellfarben, &art);
}

void Schriftfarbe(QLabel* label, const QColor& farbe) {
    // Each display update comes through here for many labels. Setting a palette costs a change
    // event and a repaint, so a label that already has the colour is left alone.
    if (label->palette().color(QPalette::WindowText) == farbe) return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, farbe);
    label->setPalette(p);
}

// The bold caption of a group box must not reach its rows.
QFont Fett() {
    // A default QFont has no attribute set by hand. Setting the weight marks just that one, so
    // family and size still follow the application's font.
    QFont f;
    f.setBold(true);
    return f;
}
QFont Normal() {
    // The normal weight has to be set even though it is the default: a weight set by hand is what
    // stops a label from inheriting the bold of its group box.
    QFont f;
    f.setWeight(QFont::Normal);
    return f;
}

// Plain text keeps a value from being read as markup when it contains something like "<". The
// label has no parent yet; the layout it is added to provides one.
QLabel* Text(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Normal());
    return label;
}

// A row's caption, with its index set low where it has one.
QWidget* Beschriftung(const char* text, const char* index) {
    // A null `index` gives an ordinary label. The caller gets a QWidget in both cases and must not
    // rely on a QLabel.
    if (!index) return Text(QString::fromUtf8(text));
    auto* beschriftung = new Indexbeschriftung(QString::fromUtf8(text), QString::fromUtf8(index));
    beschriftung->setFont(Normal());
    return beschriftung;
}

// `fett` is false for a group inside another one, whose title should not stand out as much as the
// outer title.
QGroupBox* Gruppe(const char* name, const QString& titel, bool fett = true) {
    auto* gruppe = new QGroupBox(titel);
    gruppe->setObjectName(QLatin1String(name));
    // Qt names a group inside a group after the outer one.
    gruppe->setAccessibleName(titel);
    gruppe->setFont(fett ? Fett() : Normal());
    return gruppe;
}

// Passing `eltern` to the constructor installs the grid as that widget's layout, so the widget
// must not have a layout yet.
QGridLayout* Raster(QWidget* eltern) {
    auto* raster = new QGridLayout(eltern);
    raster->setContentsMargins(2, 2, 2, 3);
    raster->setHorizontalSpacing(2);
    raster->setVerticalSpacing(2);
    return raster;
}

// A lowered band with a bold header strip above its contents.
QFrame* Untergrund(const char* name, const QString& kopf, QLayout* inhalt) {
    auto* band = new QFrame;
    band->setObjectName(QLatin1String(name));
    band->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    band->setAccessibleName(kopf);
    RolleGeben(*band, QAccessible::Grouping);
    auto* spalte = new QVBoxLayout(band);
    spalte->setContentsMargins(7, 7, 7, 7);
    spalte->setSpacing(4);
    auto* kopfzeile = new QLabel(kopf);
    kopfzeile->setFont(Fett());
    // A label does not fill its own background by default; without this line the navy set below as
    // the Window colour would not be seen.
    kopfzeile->setAutoFillBackground(true);
    QPalette farben = kopfzeile->palette();
    farben.setColor(QPalette::Window, Navy);
    farben.setColor(QPalette::WindowText, Qt::white);
    kopfzeile->setPalette(farben);
    kopfzeile->setContentsMargins(4, 1, 4, 1);
    spalte->addWidget(kopfzeile);
    // Adding the layout gives its widgets `band` as parent. The stretch of 1 sends spare height to
    // the contents, so the header strip keeps its own height.
    spalte->addLayout(inhalt, 1);
    return band;
}

// Holds back font changes from a combo box while the window is built: Qt
// builds a combo box's whole pop-up list on every font change, and the
// building sends several. Its font stays the application's (a normal weight
// under a bold group), so nothing is lost; the list is built when first opened.
class SchriftwechselAufschub : public QObject {
public:
    // The combo box owns the filter and would delete it with itself; the window's constructor
    // deletes it earlier, once the building is done.
    explicit SchriftwechselAufschub(QWidget* ziel) : QObject(ziel) { ziel->installEventFilter(this); }
    // Returning true drops the event before the combo box sees it; events of other types pass.
    bool eventFilter(QObject*, QEvent* ereignis) override { return ereignis->type() == QEvent::FontChange; }
};

}  // namespace

// Each size is drawn from the SVG anew instead of being scaled from one pixmap, so small icons
// stay sharp.
QIcon THauptfenster::Symbol() {
    QIcon symbol;
    for (int groesse : FenstersymbolGroessen)
        symbol.addPixmap(SvgBild(QStringLiteral(":/symbol/grepton.svg"), QSize(groesse, groesse)));
    return symbol;
}

// Builds the window and shows the session once, without a calculation. The order matters: the
// bands create the widgets and fill the panel lists, FormCreate fills the pump box, and the first
// display update needs both. `sitzung` is kept by reference and must outlive the window.
THauptfenster::THauptfenster(Sitzung& sitzung, QWidget* parent) : QMainWindow(parent), sitzung_(sitzung) {
    // The tool bar glyphs and the logo are drawn from these resources while the bands are built,
    // so the registration comes before them.
    HauptfensterRessourcen();
    ZugangEinrichten();
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(Anwendungstitel);
    // The pointer is not kept, because the object makes this window its parent and is deleted with
    // it.
    new Fokusrueckgabe(*this);

    auto* mitte = new QWidget;
    auto* baender = new QVBoxLayout(mitte);
    baender->setContentsMargins(0, 0, 0, 0);
    baender->setSpacing(0);
    baender->addWidget(WerkzeugleisteAnlegen());
    auto* trennstrich = new QFrame;
    trennstrich->setObjectName(QStringLiteral("Trennstrich"));
    trennstrich->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    trennstrich->setFixedHeight(2);
    RolleGeben(*trennstrich, QAccessible::Separator);
    baender->addWidget(trennstrich);
    baender->addWidget(EingabeAnlegen());
    // The stretch gives this band the extra height of a larger window; the other bands have none.
    baender->addWidget(AusgabeAnlegen(), 1);
    baender->addWidget(StatuszeileAnlegen());
    setCentralWidget(mitte);
    MenueAnlegen();
    // The output panels become selectable on first touch; see AuswahlErlauben.
    for (QLabel* panel : ausgabepanels_) panel->installEventFilter(this);

    FormCreate();
    // The session's text at this point counts as the unchanged state. It must be taken before the
    // display update, whose DateiTitel compares against it and would otherwise mark a new
    // calculation as changed.
    dateiinhalt_ = RechendateiText(sitzung_);
    AnzeigeAktualisieren();
    // Deleting the filter also removes it, so font changes from now on reach the combo box again.
    delete cboxPumpeAufschub_;
    // Set after the first display update, so that this update does not yet make the panels
    // selectable; later ones do.
    aufgebaut_ = true;
    // A screen reader can read the panels without the pointer or the focus ever reaching them, so
    // with one active there is no waiting for the first touch.
    if (QAccessible::isActive()) AuswahlErlauben();
}

// The output panels' texts can be selected and copied. Qt builds a text
// document for every selectable label with a text (and for every label that
// takes the focus); at start only the vacuum's "x" has one, so the panels
// become selectable, and take the focus by click, with the first results shown
// or when the pointer or the focus first reaches one of them, before Qt
// handles it: the pointer enters a panel before it can click it.
void THauptfenster::AuswahlErlauben() {
    // AnzeigeAktualisieren calls this on each update once the window is built; the flag makes the
    // calls after the first one return at once.
    if (auswahlErlaubt_) return;
    auswahlErlaubt_ = true;
    for (QLabel* panel : ausgabepanels_)
        panel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void THauptfenster::FormCreate() {
    FensterAnpassen(screen()->geometry());
    // Status tips of actions and widgets reach Statuszeile through event().
    cboxPumpe_->blockSignals(true);
    // The first item added to an empty box becomes the current one and would emit
    // currentIndexChanged. With the signals on, that would start a recalculation in the middle of
    // the construction.
    for (const std::string& name : sitzung_.katalog.PumpenNamen) cboxPumpe_->addItem(QString::fromStdString(name));
    cboxPumpe_->blockSignals(false);
    // AnzeigeAktualisieren sets the box from this value, so it has to name the first pump, the one
    // the box shows after filling.
    sitzung_.anzeige.CBoxPumpe = 0;
}

// `bildschirm` is the geometry of the whole screen. A screen 640 pixels wide gets a maximised
// window, as the normal width of 648 would not fit; one 800 wide gets 648 by 460 in its middle.
void THauptfenster::FensterAnpassen(const QRect& bildschirm) {
    if (bildschirm.width() <= 640) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    resize(648, 460);
    InBildschirmmitte(*this, bildschirm);
}

// Each call appends its menu at the end of the bar, so the order of the calls is the order on
// screen.
void THauptfenster::MenueAnlegen() {
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("Hauptmenue"));
    leiste->setAccessibleName(QStringLiteral("Menu bar"));
    ProgrammMenueAnlegen(*leiste);
    EingabeMenueAnlegen(*leiste);
    DruckenMenueAnlegen(*leiste);
    OptionenMenueAnlegen(*leiste);
    HilfeMenueAnlegen(*leiste);
}

// The separators have names too: "N8" is looked up below as the place where the recent files go
// in.
void THauptfenster::ProgrammMenueAnlegen(QMenuBar& leiste) {
    QMenu* programm = MenueEinfuegen(
        leiste, *this,
        {"Programm1",
         "&Program",
         "Used to quit the program and display information about Grepton",
         {{"Neu1", "&New", "Starts a new calculation from the defaults", [this] { Neu1Click(); }},
          {"Oeffnen1", "&Open ...", "Opens a calculation file", [this] { Oeffnen1Click(); }},
          {"Speichern1", "&Save", "Saves the calculation", [this] { Speichern1Click(); }},
          {"SpeichernUnter1", "Sa&ve As ...", "Saves the calculation under a new name",
           [this] { SpeichernUnter1Click(); }},
          {"N8", "-", "", {}},
          {"Info1", "&Info ...", "Information about Grepton", [this] { Info1Click(); }},
          {"N5", "-", "", {}},
          {"Animation1", "&Animation ...", "Animation of a vacuum application", [this] { Animation1Click(); }},
          {"N1", "-", "", {}},
          {"Beenden1", "&Exit ...", "Quits the program", [this] { Beenden1Click(); }}}});
    Taste(*programm, "Neu1", QKeySequence(QKeySequence::New));
    Taste(*programm, "Oeffnen1", QKeySequence(QKeySequence::Open));
    Taste(*programm, "Speichern1", QKeySequence(QKeySequence::Save));
    Taste(*programm, "Beenden1", QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The recent calculation files, before the separator after Save As.
    zuletzt_ = new QMenu(QStringLiteral("&Recent Files"), programm);
    zuletzt_->setObjectName(QStringLiteral("Zuletzt1"));
    zuletzt_->setAccessibleName(zuletzt_->menuAction()->iconText());
    zuletzt_->menuAction()->setStatusTip(QStringLiteral("Opens one of the calculation files used last"));
    programm->insertMenu(programm->findChild<QAction*>(QStringLiteral("N8")), zuletzt_);
    // ZuletztMenueFuellen works on `zuletzt_`, so that has to be set by now. Filling here also
    // greys the menu from the start when there are no recent files.
    ZuletztMenueFuellen();
}

// Complete leads through three dialogs in a row, while the other items open one each. All go
// through DialogZeigen, and all but the notes recalculate afterwards if the session asks for it.
void THauptfenster::EingabeMenueAnlegen(QMenuBar& leiste) {
    MenueEinfuegen(
        leiste, *this,
        {"Eingabe1",
         "&Input",
         "Used to enter the application requirements",
         {{"Komplett1", "&Complete ...", "Complete input of the application requirements",
           [this] { Komplett1Click(); }},
          {"N2", "-", "", {}},
          {"Werkstck1", "&Handling Object...", "Input data of the handling object (e.g. mass, radius)",
           [this] { Werkstck1Click(); }},
          {"MasseAusAbmessungen1", "Mass from &Dimensions...",
           "Input the shape, dimensions and material of the handling object to work out its mass",
           [this] { MasseAusAbmessungen1Click(); }},
          {"Saugnapf1", "&Suction Cup...", "Input suction cup requirements (e.g. quantity, material)",
           [this] { Saugnapf1Click(); }},
          {"TechnischeDaten1", "&Technical Data ...", "Input technical data (e.g. vacuum level, safety factor)",
           [this] { TechnischeDaten1Click(); }},
          {"Leitungen1", "&Vacuum Line ...", "Input tube dimensions and volume of reservoir",
           [this] { Leitungen1Click(); }},
          {"Leckage1", "&Leakage...", "Input the leakage of each suction cup (e.g. porous or perforated surfaces)",
           [this] { Leckage1Click(); }},
          {"N6", "-", "", {}},
          {"Bemerkungen1", "&Notes ...", "Input notes for the calculation", [this] { Bemerkungen1Click(); }}}});
}

// The menu passes true, so that the print dialog comes first; the tool bar button passes false to
// the same handler.
void THauptfenster::DruckenMenueAnlegen(QMenuBar& leiste) {
    QMenu* drucken = MenueEinfuegen(
        leiste, *this,
        {"Drucken1",
         "P&rint",
         "Used to print the calculation",
         {{"Drucken2", "&Print...", "Prints the calculation", [this] { Drucken2Click(true); }},
          {"ExportPdf1", "&Export PDF ...", "Saves the calculation as a PDF file", [this] { ExportPdf1Click(); }},
          {"ExportPdfKurve1", "Export PDF with &Curve...",
           "Saves the calculation with the evacuation curve as a PDF file",
           [this] { DialogZeigen(anschluss_.pdfMitKurve); }},
          {"Kopieren1", "C&opy Results", "Copies the inputs and results to the clipboard as text",
           [this] { Kopieren1Click(); }}}});
    Taste(*drucken, "Drucken2", QKeySequence(Qt::CTRL | Qt::Key_P));
    // setShortcuts takes all the platform's keys for copying, not just the first. These keys would
    // also fire while text in a panel is selected, which is why eventFilter steps in there.
    drucken->findChild<QAction*>(QStringLiteral("Kopieren1"))->setShortcuts(QKeySequence::Copy);
}

// The first two commands can change inputs and are followed by a recalculation when one is due.
// The curve and the details follow the result and do not ask for one.
void THauptfenster::OptionenMenueAnlegen(QMenuBar& leiste) {
    MenueEinfuegen(leiste, *this,
                   {"Optionen1",
                    "&Options",
                    "Used for options regarding the calculation and choice of a suction cup",
                    {{"Berechnung1", "&Calculation ...", "Options for the calculation", [this] { Berechnung1Click(); }},
                     {"N4", "-", "", {}},
                     {"VorgabeSaugnapf1", "Choose Suction Cup ...", "Choose a suction cup for the calculation",
                      [this] { VorgabeSaugnapf1Click(); }},
                     {"N7", "-", "", {}},
                     {"Evakuierungskurve1", "&Evacuation Curve...",
                      "Evacuation curve and comparison of the vacuum pumps", [this] { Evakuierungskurve1Click(); }},
                     {"Berechnungsdetails1", "Calculation &Details...",
                      "The forces and values behind the result on display", [this] { Berechnungsdetails1Click(); }}}});
}

// "Info2" opens the same box as "Info1" in the Program menu; separate object names keep the two
// actions apart for a search by name.
void THauptfenster::HilfeMenueAnlegen(QMenuBar& leiste) {
    QMenu* hilfe = MenueEinfuegen(
        leiste, *this,
        {"Hilfe1",
         "&Help",
         "Used to call help on Grepton",
         {{"Index1", "&Contents", "Contents of the help file", [this] { Index1Click(); }},
          {"Hilfeverwenden1", "&Help on help", "How to use the help system", [this] { Hilfeverwenden1Click(); }},
          {"Suche1", "&Search", "Searching for help by enter or select a keyword", [this] { Suche1Click(); }},
          {"N3", "-", "", {}},
          {"Info2", "In&fo ...", "Information about Grepton", [this] { Info1Click(); }}}});
    Taste(*hilfe, "Index1", QKeySequence(HilfeTaste));
}

// Builds the buttons from a table whose `text` is the glyph file and whose `hinweis` serves as
// tool tip, status tip and accessible name at once.
QWidget* THauptfenster::WerkzeugleisteAnlegen() {
    auto* leiste = new QFrame;
    leiste->setObjectName(QStringLiteral("UntergrungButton"));
    leiste->setAccessibleName(QStringLiteral("Tool bar"));
    RolleGeben(*leiste, QAccessible::ToolBar);
    leiste->setFixedHeight(33);
    auto* reihe = new QHBoxLayout(leiste);
    reihe->setContentsMargins(4, 0, 0, 0);
    reihe->setSpacing(0);
    // An empty entry is the small gap between two groups.
    const std::vector<Befehlseintrag> knoepfe = {
        {"ButtonSumme", "summe.svg", "Input complete", [this] { Komplett1Click(); }},
        {"ButtonWerkstueck", "werkstueck.svg", "Handling Object", [this] { Werkstck1Click(); }},
        {"ButtonSaugnapf", "saugnapf.svg", "Suction Cup", [this] { Saugnapf1Click(); }},
        {"ButtonTechDaten", "techdaten.svg", "Technical Data", [this] { TechnischeDaten1Click(); }},
        {"ButtonLeitung", "leitung.svg", "Vacuum Line", [this] { Leitungen1Click(); }},
        {"sbNotiz", "notiz.svg", "Notes", [this] { Bemerkungen1Click(); }},
        {},
        {"ButtonDrucken", "drucken.svg", "Print", [this] { Drucken2Click(false); }},
        {},
        {"ButtonBerechnung", "berechnung.svg", "Calculation", [this] { Berechnung1Click(); }},
        {"ButtonVorgabe", "vorgabe.svg", "Choose suction cup", [this] { VorgabeSaugnapf1Click(); }},
        {},
        {"ButtonHilfe", "hilfe.svg", "Help", [this] { Index1Click(); }},
    };
    for (const Befehlseintrag& k : knoepfe) {
        // A gap entry has null pointers throughout, so it must be left before its strings are
        // used.
        if (!k.name) {
            reihe->addSpacing(6);
            continue;
        }
        auto* knopf = new QToolButton;
        knopf->setObjectName(QLatin1String(k.name));
        knopf->setFixedSize(24, 24);
        // Speed buttons never take the keyboard focus.
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setIconSize(QSize(20, 20));
        // The glyph's name is kept beside its button, because the icon is drawn again from it
        // whenever the palette or the style changes.
        werkzeugknoepfe_.emplace_back(knopf, k.text);
        knopf->setToolTip(QLatin1String(k.hinweis));
        // A glyph alone tells a screen reader nothing.
        knopf->setAccessibleName(QLatin1String(k.hinweis));
        knopf->setStatusTip(QLatin1String(k.hinweis));
        connect(knopf, &QToolButton::clicked, this, k.aktion);
        reihe->addWidget(knopf);
    }
    // The buttons have no icons up to here; this one call draws them all, and it needs the list to
    // be complete.
    WerkzeugbilderAktualisieren();
    auto* starthilfe = new QToolButton;
    starthilfe->setObjectName(QStringLiteral("ButtonStarthilfe"));
    // A hidden button takes no room in the row, but code that clicks it still reaches
    // ButtonStarthilfeClick.
    starthilfe->setVisible(false);
    starthilfe->setAccessibleName(QStringLiteral("Start help"));
    starthilfe->setFocusPolicy(Qt::NoFocus);
    connect(starthilfe, &QToolButton::clicked, this, &THauptfenster::ButtonStarthilfeClick);
    reihe->addWidget(starthilfe);
    reihe->addStretch(1);
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("KastrelLogo"));
    logo->setFixedSize(179, 33);
    logo->setScaledContents(true);
    // Drawn at the screen's pixel ratio: at a ratio of 2 the picture holds 358 by 66 pixels and
    // still covers 179 by 33 on the window.
    logo->setPixmap(Fensterbild(QStringLiteral("logo.svg"), QSize(179, 33), devicePixelRatioF()));
    logo->setAccessibleName(QStringLiteral("Grepton, vacuum handling"));
    reihe->addWidget(logo);
    return leiste;
}

// Creates an empty value panel and ties it to `text`. The address of `text` is kept in panels_ and
// read at each display update, so it must be a string that lives in the session, not a temporary.
// `muster` is a sample of the widest expected value.
QLabel* THauptfenster::Panel(const char* name, const std::string& text, int breite, const char* muster) {
    auto* panel = Text(QString());
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setIndent(2);
    // A panel keeps its height when the window grows; the room goes around the groups.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The design width, or more where the desktop font needs it for the widest caption.
    const int rand = 2 * panel->frameWidth() + panel->indent() + 2;
    // With a frame of 1 and the indent of 2, `rand` is 2 + 2 + 2 = 6. A sample 52 pixels wide then
    // makes a panel of 58 although `breite` is 40; a sample 30 wide leaves it at 40.
    panel->setMinimumWidth(std::max(breite, panel->fontMetrics().horizontalAdvance(QLatin1String(muster)) + rand));
    panels_.emplace_back(panel, &text);
    return panel;
}

// Builds the input band from a table, one group box per entry and one grid row per line: caption,
// "=", value and unit. A new input needs just a new table line, provided the session has a string
// for it.
QWidget* THauptfenster::EingabeAnlegen() {
    struct Eingabereihe {
        const char* label;
        const char* index;  // set low after the label, or nullptr
        const char* panel;
        // A reference into the session, passed on to Panel, which keeps its address. The table
        // itself is gone after this method; the strings stay.
        const std::string& text;
        const char* einheit;
        const char* muster;        // the widest caption the panel can get
        const char* beschreibung;  // what a symbol caption stands for, or nullptr
    };
    struct Spalte {
        const char* name;
        const char* titel;
        std::vector<Eingabereihe> zeilen;
    };
    const Eingabepanels& e = sitzung_.anzeige.eingabe;
    const std::vector<Spalte> spalten = {
        {"GroupBox1",
         "Handling Object",
         {{"m", nullptr, "kfMasse", e.kfMasse, "kg", "5000.00", "Mass of the handling object"},
          {"Temp.", nullptr, "kfTemperatur", e.kfTemperatur, "°C", "-30", "Surface temperature"},
          {"Surface", nullptr, "kfOberflaeche", e.kfOberflaeche, "", "curved", nullptr},
          {"R", nullptr, "kfRadius", e.kfRadius, "mm", "99999.0", "Radius of the curved surface"},
          {"x", "min", "kfAbmessung", e.kfAbmessung, "mm", "99999.0", "Minimum dimension of the handling object"}}},
        {"GroupBox2",
         "Suction Cup",
         {{"n", "min", "kfMinAnzahlSauger", e.kfMinAnzahlSauger, "", "50", "Minimum number of cups"},
          {"Material", nullptr, "kfWerkstoff", e.kfWerkstoff, "", "Silicone", nullptr},
          {"Direction", nullptr, "kfLastangriff", e.kfLastangriff, "", "horizontal", nullptr},
          {"µ", nullptr, "kfReibungsfaktor", e.kfReibungsfaktor, "", "0.9", "Friction factor"},
          {"s", "min", "kfMinHub", e.kfMinHub, "mm", "38.0", "Minimum stroke of cup"}}},
        {"GroupBox3",
         "Technical Data",
         {{"Vacuum", nullptr, "kfVakuum", e.kfVakuum, "%", "87", nullptr},
          {"p", "B", "kfBetriebsdruck", e.kfBetriebsdruck, "bar", "6.0", "Operating pressure"},
          {"p", "atm", "kfLuftdruck", e.kfLuftdruck, "mbar", "1300", "Atmospheric pressure"},
          {"S-Factor", nullptr, "kfSFaktor", e.kfSFaktor, "", "9.9", "Safety factor"},
          {"a", "x", "kfAx", e.kfAx, "m/s²", "30.0", "Acceleration in x"},
          {"a", "y", "kfAy", e.kfAy, "m/s²", "30.0", "Acceleration in y"}}},
        {"GroupBox4",
         "Vacuum Line",
         {{"ID (ø)", nullptr, "kfLeitungsdurchmesser", e.kfLeitungsdurchmesser, "mm", "50.0",
           "Inner diameter of the tube"},
          {"Length", nullptr, "kfLeitungslaenge", e.kfLeitungslaenge, "mm", "10000", "Length of the tube"},
          {"V", "Res.", "kfBehaeltervolumen", e.kfBehaeltervolumen, "Litre", "30.0", "Volume of the reservoir"}}},
    };
    auto* gruppen = new QHBoxLayout;
    gruppen->setSpacing(2);
    for (const Spalte& s : spalten) {
        QGroupBox* gruppe = Gruppe(s.name, QString::fromUtf8(s.titel));
        QGridLayout* raster = Raster(gruppe);
        int reihe = 0;
        for (const Eingabereihe& z : s.zeilen) {
            QWidget* beschriftung = Beschriftung(z.label, z.index);
            raster->addWidget(beschriftung, reihe, 0);
            raster->addWidget(Text(QStringLiteral("=")), reihe, 1);
            QLabel* panel = Panel(z.panel, z.text, 40, z.muster);
            // The spoken name joins label and index, so "x" and "min" give "xmin". A null `index`
            // or `beschreibung` needs no test, as fromUtf8 turns a null pointer into an empty
            // string.
            WertBenennen(
                *panel, beschriftung,
                WertName(QString::fromUtf8(z.label) + QString::fromUtf8(z.index), QString::fromUtf8(z.einheit)),
                QString::fromUtf8(z.beschreibung));
            // Panels in this list get the value colour from FarbenAktualisieren; one that is left
            // out would keep the ordinary text colour.
            wertPanels_.push_back(panel);
            raster->addWidget(panel, reihe, 2);
            // A value without a unit gets no empty label for a screen reader to name after the group.
            if (*z.einheit) raster->addWidget(Text(QString::fromUtf8(z.einheit)), reihe, 3);
            ++reihe;
        }
        // `reihe` is now the number of rows, so this stretches the empty row below the last one. A
        // group with three rows stays packed at the top beside one with six.
        raster->setRowStretch(reihe, 1);
        raster->setColumnStretch(2, 1);
        gruppen->addWidget(gruppe, 1);
    }
    QFrame* band = Untergrund("UntergrundEingabe", QStringLiteral("INPUT CONTROL"), gruppen);
    // The band is 170 pixels high, or higher where a large desktop font makes its rows need more.
    band->setMinimumHeight(std::max(170, band->minimumSizeHint().height()));
    // Found by the object name from the table above; the pointer is used at once, so the row must
    // keep the name "kfMasse".
    kfMasse_ = band->findChild<QLabel*>(QStringLiteral("kfMasse"));
    // The constructor installs the filter on the output panels alone, so this input panel needs it
    // separately for the double click that opens the handling-object dialog.
    kfMasse_->installEventFilter(this);
    return band;
}

// Builds the left half of the output: seven rows with the values of the cup, and beside them its
// picture above the load gauge.
QWidget* THauptfenster::SaugnapfGruppeAnlegen() {
    const Ausgabepanels& a = sitzung_.anzeige.ausgabe;
    struct Ausgabereihe {
        const char* label;
        const char* panel;
        const std::string& text;
        const char* einheit;
    };
    const std::vector<Ausgabereihe> zeilen = {
        {"Type", "afArt", a.afArt, ""},
        {"Diameter", "afDurchmesser", a.afDurchmesser, "mm"},
        {"Stroke of cup ", "afHub", a.afHub, "mm"},
        {"Volume of cup", "afVolumen", a.afVolumen, "cm ³"},
        {"Material", "afWerkstoff", a.afWerkstoff, ""},
        {"Model", "afType", a.afType, ""},
        {"Quantity", "afAnzahl", a.afAnzahl, ""},
    };
    QGroupBox* gruppe = Gruppe("GroupBox5", QStringLiteral("Suction Cup"));
    QGridLayout* raster = Raster(gruppe);
    int reihe = 0;
    for (const Ausgabereihe& z : zeilen) {
        QLabel* beschriftung = Text(QString::fromUtf8(z.label));
        raster->addWidget(beschriftung, reihe, 0);
        raster->addWidget(Text(QStringLiteral(":")), reihe, 1);
        // One sample serves all rows, so the panels of this column get the same minimum width.
        QLabel* panel = Panel(z.panel, z.text, 72, "R/94310/01");
        WertBenennen(*panel, beschriftung, WertName(beschriftung->text(), QString::fromUtf8(z.einheit)));
        // The constructor watches the panels in this list for the first touch, and AuswahlErlauben
        // makes their texts selectable.
        ausgabepanels_.push_back(panel);
        raster->addWidget(panel, reihe, 2);
        if (*z.einheit) raster->addWidget(Text(QString::fromUtf8(z.einheit)), reihe, 3);
        ++reihe;
    }
    bmpArt_ = new TAnimated;
    bmpArt_->setObjectName(QStringLiteral("bmpArt"));
    bmpArt_->setAccessibleName(QStringLiteral("Picture of the cup type"));
    RolleGeben(*bmpArt_, QAccessible::Graphic);
    bmpArt_->setFixedWidth(80);
    // The strip is 240 pixels wide and holds three frames of 80, which is the fixed width set
    // above. A change to one of these numbers needs the others changed too.
    bmpArt_->setFrameCount(3);
    bmpArt_->setTransparentColor(0xFFFFFF);
    // Until the first cup is shown the control shows its empty frame, which an
    // empty strip draws the same; the cup pictures are drawn when needed. The
    // strip gives the control its height; one transparent column draws as
    // nothing as a whole strip would, without its pixels in memory at start.
    QPixmap leer(QSize(1, SaugerbildGroesse.height()) * bmpArt_->devicePixelRatioF());
    // Without the ratio the pixmap would count as too high: at 2 it has 140 rows of pixels, which
    // have to stand for a height of 70.
    leer.setDevicePixelRatio(bmpArt_->devicePixelRatioF());
    leer.fill(Qt::transparent);
    bmpArt_->setBitMap(leer);
    gauge_ = new QProgressBar;
    gauge_->setObjectName(QStringLiteral("GaugeAuslastung"));
    gauge_->setAccessibleName(QStringLiteral("Rate of load for cup"));
    gauge_->setRange(0, 100);
    gauge_->setMinimumSize(97, 16);
    gauge_->setMaximumWidth(97);
    gauge_->setFont(Normal());
    gauge_->setAlignment(Qt::AlignCenter);
    QPalette balken = gauge_->palette();
    balken.setColor(QPalette::Highlight, Navy);
    // The percentage over the navy bar, whatever the colour scheme gives selected text.
    balken.setColor(QPalette::HighlightedText, Qt::white);
    gauge_->setPalette(balken);
    auto* bild = new QVBoxLayout;
    bild->setSpacing(2);
    bild->addWidget(bmpArt_, 0, Qt::AlignHCenter);
    bild->addStretch(1);
    bild->addWidget(Text(QStringLiteral("Rate of load for cup")), 0, Qt::AlignHCenter);
    bild->addWidget(gauge_, 0, Qt::AlignHCenter);
    // The picture and the gauge span all the value rows, as `reihe` is their number here.
    raster->addLayout(bild, 0, 4, reihe, 1);
    raster->setRowStretch(reihe, 1);
    raster->setColumnMinimumWidth(4, 100);
    // Column 5 is empty and takes the spare width, so the values and the picture stay together on
    // the left.
    raster->setColumnStretch(5, 1);
    return gruppe;
}

// Builds the right half of the output: the pump box, the time to the vacuum asked for, and an
// inner group with the times for the steps on the way there.
QWidget* THauptfenster::PumpenGruppeAnlegen() {
    const Ausgabepanels& a = sitzung_.anzeige.ausgabe;
    QGroupBox* gruppe = Gruppe("GroupBox6", QStringLiteral("Vacuum Pump"));
    QGridLayout* raster = Raster(gruppe);
    cboxPumpe_ = new QComboBox;
    cboxPumpe_->setObjectName(QStringLiteral("CBoxPumpe"));
    cboxPumpe_->setAccessibleName(QStringLiteral("Vacuum pump"));
    cboxPumpe_->setMaxVisibleItems(6);
    // Installed before the setFont below, which already sends the first of the font changes it is
    // to hold back.
    cboxPumpeAufschub_ = new SchriftwechselAufschub(cboxPumpe_);
    cboxPumpe_->setFont(Normal());
    // Connected while the box is still empty; FormCreate blocks the signals while it fills the
    // list.
    connect(cboxPumpe_, &QComboBox::currentIndexChanged, this, &THauptfenster::CBoxPumpeChange);
    raster->addWidget(Text(QStringLiteral("Evacuation time to")), 0, 0, 1, 3);
    raster->addWidget(cboxPumpe_, 0, 3, 1, 3, Qt::AlignRight);
    QLabel* ziel = Text(QStringLiteral("reach a vacuum of :"));
    raster->addWidget(ziel, 1, 0);
    QLabel* vakuum = Text(QString());
    vakuum->setObjectName(QStringLiteral("afVakuum"));
    WertBenennen(*vakuum, ziel, WertName(QStringLiteral("Vacuum"), QStringLiteral("%")),
                 QStringLiteral("The vacuum the evacuation time is to reach"));
    vakuum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This label has no sunken frame and is not made by Panel, so it is tied to its string here by
    // hand.
    panels_.emplace_back(vakuum, &a.afVakuum);
    ausgabepanels_.push_back(vakuum);
    raster->addWidget(vakuum, 1, 1);
    raster->addWidget(Text(QStringLiteral("%")), 1, 2);
    QLabel* zeitVx = Panel("afZeitVx", a.afZeitVx, 60, ZeitMuster);
    WertBenennen(*zeitVx, ziel, WertName(QStringLiteral("Evacuation time"), QStringLiteral("sec.")),
                 QStringLiteral("Evacuation time to reach the vacuum with the chosen pump"));
    // The panels in this list turn grey while the times are only theoretical.
    zeitPanels_.push_back(zeitVx);
    ausgabepanels_.push_back(zeitVx);
    raster->addWidget(zeitVx, 1, 3, 1, 2);
    raster->addWidget(Text(QStringLiteral("sec.")), 1, 5);

    QGroupBox* zwischen = Gruppe("GroupBox7", QStringLiteral("Values between"), false);
    QGridLayout* stufen = Raster(zwischen);
    for (int i = 0; i < ZeitStufen; ++i) {
        // Four steps to a column, each taking three grid columns for label, value and unit. Step
        // 4, the 50 % one, gets 4 / 4 * 3 = 3 and 4 % 4 = 0, the top of the second block.
        const int spalte = i / 4 * 3;
        const int reihe = i % 4;
        const std::string name = ZeitPanelName(i);
        // The index counts from 0 and the steps go by tens, so step 0 is labelled "10%".
        QLabel* stufe = Text(QStringLiteral("%1%").arg(10 * (i + 1)));
        stufen->addWidget(stufe, reihe, spalte);
        QLabel* panel = Panel(name.c_str(), a.afZeitV[static_cast<std::size_t>(i)], 60, ZeitMuster);
        WertBenennen(*panel, stufe, WertName(stufe->text(), QStringLiteral("sec.")),
                     QStringLiteral("Evacuation time to reach a vacuum of %1 %").arg(10 * (i + 1)));
        zeitPanels_.push_back(panel);
        ausgabepanels_.push_back(panel);
        stufen->addWidget(panel, reihe, spalte + 1);
        stufen->addWidget(Text(QStringLiteral("sec.")), reihe, spalte + 2);
    }
    stufen->setColumnMinimumWidth(3, 30);
    raster->addWidget(zwischen, 2, 0, 1, 6);
    raster->setRowStretch(3, 1);
    return gruppe;
}

QWidget* THauptfenster::AusgabeAnlegen() {
    auto* gruppen = new QHBoxLayout;
    gruppen->setSpacing(4);
    // Equal stretch factors share the width evenly between the two groups.
    gruppen->addWidget(SaugnapfGruppeAnlegen(), 1);
    gruppen->addWidget(PumpenGruppeAnlegen(), 1);
    return Untergrund("UntergrundAusgabe", QStringLiteral("OUTPUT"), gruppen);
}

QWidget* THauptfenster::StatuszeileAnlegen() {
    auto* zeile = new QFrame;
    zeile->setObjectName(QStringLiteral("UntergrundStatuszeile"));
    zeile->setAccessibleName(QStringLiteral("Status line"));
    RolleGeben(*zeile, QAccessible::StatusBar);
    zeile->setFrameStyle(QFrame::Box | QFrame::Plain);
    zeile->setMinimumHeight(25);
    auto* reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(2, 2, 2, 2);
    reihe->setSpacing(2);
    // Makes one field and appends it to the row. A `breite` of 0 stands for the field that takes
    // the remaining width; the others get no stretch.
    auto feld = [reihe](const char* name, const QString& text, int breite) {
        QLabel* label = Text(text);
        label->setObjectName(QLatin1String(name));
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setIndent(3);
        label->setMinimumWidth(breite);
        reihe->addWidget(label, breite == 0 ? 1 : 0);
        return label;
    };
    statuszeile_ = feld("Statuszeile", QString(), 0);
    WertBenennen(*statuszeile_, nullptr, QStringLiteral("Hint"));
    const Anzeige& anzeige = sitzung_.anzeige;
    // Shown only while a leak is set, so that the line is otherwise as it was.
    statusLeck_ = feld("StatusLeck", QStringLiteral("LEAK"), 40);
    statusLeck_->setAlignment(Qt::AlignCenter);
    statusLeck_->setAccessibleDescription(QStringLiteral("A leak is set at each suction cup"));
    statusLeck_->setVisible(false);
    // A braced list is evaluated from left to right, so the fields stand in the row as they stand
    // here. Each entry keeps the address of its flag in the session, and later updates read the
    // state from there.
    statusPanels_ = {
        {feld("StatusDim", QStringLiteral("DIM"), 40), &anzeige.StatusDim, "Consider dimension of the handling object"},
        {feld("StatusVP", QStringLiteral("VP"), 35), &anzeige.StatusVP, "Calculate vacuum pump"},
        {feld("StatusAutom", QStringLiteral("Autom."), 53), &anzeige.StatusAutom, "Suction cup chosen automatically"}};
    for (const Statuspanel& s : statusPanels_) s.label->setAlignment(Qt::AlignCenter);
    return zeile;
}

// Copies the whole state from the session into the widgets and writes nothing back. It can be
// called after any change, and callers need not know which values are affected.
void THauptfenster::AnzeigeAktualisieren() {
    if (aufgebaut_) AuswahlErlauben();
    // Each entry pairs a label with the address of its string in the session, so new results
    // appear without any code for the single panels.
    for (auto& [label, text] : panels_) label->setText(QString::fromStdString(*text));
    FarbenAktualisieren();
    // What the colour of an indicator shows, for a screen reader.
    for (const Statuspanel& s : statusPanels_)
        if (const QString zustand =
                QLatin1String(s.bedeutung) + (*s.an ? QLatin1String(": on") : QLatin1String(": off"));
            s.label->accessibleDescription() != zustand)
            s.label->setAccessibleDescription(zustand);
    const Ausgabepanels& a = sitzung_.anzeige.ausgabe;
    // The frame number chooses a picture from the strip, which FarbenAktualisieren above has put
    // in place if a cup is shown.
    bmpArt_->setFrame(a.bmpArt);
    gauge_->setValue(a.GaugeAuslastung);
    // Without the blocker a changed index would run CBoxPumpeChange, which recalculates and comes
    // back to this method.
    const QSignalBlocker still(cboxPumpe_);
    cboxPumpe_->setCurrentIndex(sitzung_.anzeige.CBoxPumpe);
    statusLeck_->setVisible(sitzung_.anzeige.StatusLeck);
    DateiTitel();
}

// Sets the title, the file path and the change mark together, so that they agree.
// AnzeigeAktualisieren calls it, as do Speichern and AenderungenKlaeren.
void THauptfenster::DateiTitel() {
    QString titel = Anwendungstitel;
    if (!datei_.isEmpty()) titel += QStringLiteral(" - ") + QFileInfo(datei_).fileName();
    // The change mark comes from comparing the whole text with the one last loaded or saved. An
    // input set back to its old value therefore clears the mark again.
    const bool geaendert = RechendateiText(sitzung_) != dateiinhalt_;
    // Without a file and without changes the title stays the program's own.
    setWindowTitle(datei_.isEmpty() && !geaendert ? titel : titel + QStringLiteral("[*]"));
    // The export commands propose their files beside it.
    setWindowFilePath(datei_);
    // Qt shows the mark in place of "[*]" in the title, so the title with that placeholder has to
    // be set first.
    setWindowModified(geaendert);
}

// Also runs from changeEvent, which can come while the window is still being built. The lists are
// then short or empty, and the test of bmpArt_ further down skips the picture.
void THauptfenster::FarbenAktualisieren() {
    const QPalette& p = palette();
    const QColor wert = Wertfarbe(p);
    for (QLabel* panel : wertPanels_) Schriftfarbe(panel, wert);
    const QColor zeit = Zeitfarbe(p, sitzung_.anzeige.ausgabe.ZeitenTheoretisch);
    for (QLabel* panel : zeitPanels_) Schriftfarbe(panel, zeit);
    for (const Statuspanel& s : statusPanels_) Schriftfarbe(s.label, Anzeigefarbe(p, *s.an));
    // The cup pictures are drawn when a cup is first shown, then in the colours of each palette.
    if (bmpArt_ && sitzung_.anzeige.ausgabe.bmpArt != BildLeer)
        bmpArt_->setBitMap(Fensterbild(QStringLiteral("saugerart.svg"), SaugerbildGroesse, bmpArt_->devicePixelRatioF(),
                                       Saugerbildfarben(p)));
}

void THauptfenster::WerkzeugbilderAktualisieren() {
    // Empty on a light palette; the glyphs then appear as drawn, and no second picture is made.
    const Umfaerbung farben = Werkzeugbildfarben(palette());
    for (auto& [knopf, glyphe] : werkzeugknoepfe_) {
        const QString datei = QLatin1String(glyphe);
        const QPixmap quellfarben = Fensterbild(datei, knopf->iconSize(), devicePixelRatioF());
        QIcon bild(farben.empty() ? quellfarben : Fensterbild(datei, knopf->iconSize(), devicePixelRatioF(), farben));
        // Without a disabled picture of its own the icon would be greyed from the lightened one.
        if (!farben.empty()) bild.addPixmap(Gegraut(quellfarben, *this), QIcon::Disabled);
        knopf->setIcon(bild);
    }
}

void THauptfenster::changeEvent(QEvent* event) {
    // A new colour scheme of the desktop.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // This sets the palettes of labels, not that of the window, so it does not lead back here.
        FarbenAktualisieren();
        WerkzeugbilderAktualisieren();
    }
    QMainWindow::changeEvent(event);
}

bool THauptfenster::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Tips from menu items and buttons arrive here as events. An empty tip, as sent when the
        // pointer leaves an item, clears the line.
        statuszeile_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Watches the output panels and the mass panel. It returns true for the events it handles
// completely; the rest go on to the widget.
bool THauptfenster::eventFilter(QObject* objekt, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::ContextMenu:
        // The event is not consumed here, so the panel handles this same click or focus change
        // with its text already selectable.
        if (std::ranges::find(ausgabepanels_, objekt) != ausgabepanels_.end()) AuswahlErlauben();
        break;
    default:
        break;
    }
    // Double clicking the mass opens the same dialog as the menu item.
    if (objekt == kfMasse_ && event->type() == QEvent::MouseButtonDblClick) {
        Werkstck1Click();
        return true;
    }
    // Ctrl+C in a panel with a selection copies the selection, not the results.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (auto* panel = qobject_cast<QLabel*>(objekt); panel && panel->hasSelectedText()) {
            // An accepted override tells Qt to deliver the keys to the label as an ordinary key
            // press, and the label copies its selection. Without a selection the event passes, and
            // the shortcut copies all results.
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, event);
}

// Two questions can keep the window open: the one about unsaved changes, and then the one about
// quitting. An ignored event leaves the window as it is.
void THauptfenster::closeEvent(QCloseEvent* event) {
    if (!AenderungenKlaeren()) {
        event->ignore();
        return;
    }
    const bool beenden = Rueckmeldung::aktuell().Frage(this, QStringLiteral("Do you really want to quit ?"),
                                                       QStringLiteral("Confirmation"));
    // Called after the question whatever the answer was, but not when the question about changes
    // has already stopped the closing.
    if (anschluss_.uebergabe) anschluss_.uebergabe();
    if (!beenden) {
        event->ignore();
        return;
    }
    // Help is ended after the last point where the user can still stay.
    Hilfe::aktuell().Beenden();
    event->accept();
}

// Runs a command and refreshes the display afterwards, whether it succeeds or throws. The result
// is false after an exception; a cancelled dialog that returns normally gives true. An empty
// `dialog` does nothing and counts as success.
bool THauptfenster::DialogZeigen(const std::function<void()>& dialog) {
    try {
        if (dialog) dialog();
    } catch (const std::exception& fehler) {
        // A failed dialog ends its command; a Complete chain must not resume later.
        sitzung_.calc.KomplettModus = false;
        AnzeigeAktualisieren();
        Rueckmeldung::aktuell().Fehler(this, QString::fromUtf8(fehler.what()));
        return false;
    }
    AnzeigeAktualisieren();
    return true;
}

// Runs the calculation without asking whether it is due. This window is passed along to receive
// the messages, which arrive in ZeigeHinweis while the calculation is still running.
void THauptfenster::Neuberechnung() {
    // The messages belong to one run; without this, copied results would still carry those of the
    // run before.
    meldungen_.clear();
    sauger_ = BerechnungAusfuehren(sitzung_, *this);
    AnzeigeAktualisieren();
    // Emitted last, so that windows which follow the results find the session and this display
    // complete.
    emit Neuberechnet();
}

void THauptfenster::NeuberechnenWennFaellig() {
    // The flag is the session's request for a new run. A dialog that leaves it unset ends here,
    // and the results stay as they are.
    if (sitzung_.calc.Neuberechnen) Neuberechnung();
}

void THauptfenster::ZeigeHinweis(std::string_view text) {
    // Kept as well as shown, because Kopieren1Click passes the messages on with the results.
    meldungen_.emplace_back(text);
    // The box shows over the output as the recalculation has left it so far,
    // and the windows that follow the results show that state too.
    AnzeigeAktualisieren();
    emit Neuberechnet();
    // A recalculation started from one of this window's own windows (a pump
    // chosen in the curve window) reports over that window, which keeps the
    // keyboard; the main window is not raised over it.
    QWidget* aktiv = QApplication::activeWindow();
    // True for a plain window owned by this one, such as the curve window. With a modal window
    // active, or none at all, the box opens over the main window.
    const bool eigenes = aktiv && aktiv != this && !aktiv->isModal() && aktiv->parentWidget() == this;
    grepton::ZeigeHinweis(eigenes ? aktiv : this, QText(text));
}

// Starts a chain: the flag makes Werkstck1Click go on to Saugnapf1Click, and that one to
// TechnischeDaten1Click, where the flag is cleared and the recalculation follows if it is due.
void THauptfenster::Komplett1Click() {
    sitzung_.calc.KomplettModus = true;
    Werkstck1Click();
}

void THauptfenster::Werkstck1Click() {
    // After a failure DialogZeigen has already cleared the mode, so the chain ends here with
    // nothing left over.
    if (!DialogZeigen(anschluss_.dlgWerkstueck)) return;
    // Within the chain the recalculation waits for the last dialog, so there is one run for all
    // the inputs. The mode is read after the dialog, so a dialog that clears it ends the chain.
    if (sitzung_.calc.KomplettModus)
        Saugnapf1Click();
    else
        NeuberechnenWennFaellig();
}

void THauptfenster::Saugnapf1Click() {
    if (!DialogZeigen(anschluss_.dlgSaugnapf)) return;
    if (sitzung_.calc.KomplettModus)
        TechnischeDaten1Click();
    else
        NeuberechnenWennFaellig();
}

void THauptfenster::TechnischeDaten1Click() {
    if (!DialogZeigen(anschluss_.dlgTechnischeDaten)) return;
    // Cleared before the recalculation and also when the dialog was opened by itself, so that the
    // next single dialog does not go on to another one.
    sitzung_.calc.KomplettModus = false;
    NeuberechnenWennFaellig();
}

void THauptfenster::Leitungen1Click() {
    if (DialogZeigen(anschluss_.dlgLeitungen)) NeuberechnenWennFaellig();
}

void THauptfenster::MasseAusAbmessungen1Click() {
    // Writes as the handling-object dialog does, outside the Complete chain.
    if (DialogZeigen(anschluss_.dlgMasseAusAbmessungen)) NeuberechnenWennFaellig();
}

void THauptfenster::Leckage1Click() {
    if (DialogZeigen(anschluss_.dlgLeckage)) NeuberechnenWennFaellig();
}

void THauptfenster::Berechnung1Click() {
    if (DialogZeigen(anschluss_.dlgBerechnung)) NeuberechnenWennFaellig();
}

void THauptfenster::VorgabeSaugnapf1Click() {
    if (DialogZeigen(anschluss_.dlgVorgabeSaugnapf)) NeuberechnenWennFaellig();
}

// No recalculation follows, as notes do not enter into the results; the display update still marks
// the calculation as changed if they were edited.
void THauptfenster::Bemerkungen1Click() { DialogZeigen(anschluss_.dlgNotiz); }

void THauptfenster::Info1Click() { DialogZeigen(anschluss_.aboutBox); }

void THauptfenster::Animation1Click() { DialogZeigen(anschluss_.dlgAnimation); }

void THauptfenster::Drucken2Click(bool ausMenue) {
    // The lambda brings `ausMenue` along and lets a printing failure surface as a message through
    // DialogZeigen. That method tests just the lambda, so the connection itself is tested inside
    // it.
    DialogZeigen([this, ausMenue] {
        if (anschluss_.drucken) anschluss_.drucken(ausMenue);
    });
}

void THauptfenster::ExportPdf1Click() { DialogZeigen(anschluss_.pdfExport); }

void THauptfenster::Kopieren1Click() {
    std::string text;
    // Uses the cup and the messages of the last run. After New both are empty, and the text is
    // then made from the session's defaults.
    BerechnungText(text, sitzung_, sauger_, meldungen_);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void THauptfenster::Index1Click() { Hilfe::aktuell().Inhalt(); }

void THauptfenster::Hilfeverwenden1Click() { Hilfe::aktuell().HilfeZurHilfe(); }

void THauptfenster::Suche1Click() { Hilfe::aktuell().Suchen(QStringLiteral(" ")); }

// close() leads to closeEvent, so Exit asks the same questions as closing the window by its frame.
void THauptfenster::Beenden1Click() { close(); }

// Returns true when the current calculation may be given up: it is unchanged, has been saved, or
// the user discards it. Callers must stop on false.
bool THauptfenster::AenderungenKlaeren() {
    // Brings the change mark up to date first, because the test below relies on it.
    DateiTitel();
    if (!isWindowModified()) return true;
    using Antwort = Rueckmeldung::Antwort;
    const Antwort antwort = Rueckmeldung::aktuell().Aenderungen(
        this, QStringLiteral("The calculation has been changed. Save the changes?"), QStringLiteral("Save changes"));
    // Of the answers other than saving, discarding alone lets the caller go on.
    if (antwort != Antwort::Sichern) return antwort == Antwort::Verwerfen;
    if (!datei_.isEmpty()) return Speichern(datei_);
    SpeichernUnter1Click();
    // SpeichernUnter1Click returns nothing, so success is read from the change mark. Speichern
    // clears it after writing; a cancelled dialog or a failed write leaves it set.
    return !isWindowModified();
}

void THauptfenster::Zuruecksetzen(const Sitzung& neu, const QString& datei) {
    // The values are assigned into the existing session. The panels and indicators hold addresses
    // inside it, and these stay valid that way.
    sitzung_ = neu;
    sauger_.reset();
    meldungen_.clear();
    datei_ = datei;
    // Must follow the assignment above: the text of the new session is what later changes are
    // measured against.
    dateiinhalt_ = RechendateiText(sitzung_);
}

void THauptfenster::Neu1Click() {
    if (!AenderungenKlaeren()) return;
    // An empty path makes the calculation one without a file, so the next Save asks for a name.
    Zuruecksetzen(Sitzung(), QString());
    AnzeigeAktualisieren();
    // Windows that follow the results show that there are none.
    emit Neuberechnet();
}

void THauptfenster::Oeffnen1Click() {
    // Asked before the file dialog, so nobody chooses a file and then loses the choice to a
    // cancelled question.
    if (!AenderungenKlaeren()) return;
    const QString pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), QFileInfo(datei_).path(),
                                                      QStringLiteral("Calculations (*.grepton)"));
    if (!pfad.isEmpty()) Oeffnen(pfad);
}

bool THauptfenster::Oeffnen(const QString& pfad) {
    // The file's inputs go through the dialogs' checks on a session from the
    // defaults; only when all pass do they replace the window's.
    const std::string name = QFile::encodeName(pfad).toStdString();
    // Holds either the error or the inputs read; both ways of failing, reading and checking, end
    // up in `fehler` and share one warning.
    const auto geladen = RechendateiLaden(name);
    Sitzung neu;
    std::optional<std::string> fehler;
    if (const auto* misslungen = std::get_if<Ladefehler>(&geladen))
        fehler = misslungen->meldung;
    else
        fehler = RechendateiUebernehmen(neu, std::get<Rechenangaben>(geladen), name);
    if (fehler) {
        ZeigeWarnung(this, QText(*fehler));
        // A file that is gone has no place among the recent files.
        if (!QFileInfo::exists(pfad)) ZuletztVergessen(pfad);
        return false;
    }
    // The recalculation runs below in any case, so the request that taking over the inputs may
    // have left is dropped.
    neu.calc.Neuberechnen = false;
    // Comes before Neuberechnung, which works on the window's session and would otherwise
    // calculate the old inputs.
    Zuruecksetzen(neu, pfad);
    ZuletztMerken(pfad);
    Neuberechnung();
    return true;
}

void THauptfenster::Speichern1Click() {
    if (datei_.isEmpty())
        SpeichernUnter1Click();
    else
        Speichern(datei_);
}

// Returns nothing about the outcome; `datei_` changes in Speichern and only after a successful
// write.
void THauptfenster::SpeichernUnter1Click() {
    QFileDialog dialog(this, QStringLiteral("Save As"), datei_, QStringLiteral("Calculations (*.grepton)"));
    dialog.setObjectName(QStringLiteral("DlgSpeichernUnter"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that its replace question is about the final name.
    dialog.setDefaultSuffix(QStringLiteral("grepton"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    Speichern(dialog.selectedFiles().constFirst());
}

// Returns true after the file has been written. On each failure the user has been told, and the
// file name and the change mark are as before.
bool THauptfenster::Speichern(const QString& pfad) {
    // A file without a mass could not be opened again.
    if (sitzung_.calc.Masse == 0) {
        // The qualified name is needed, as the window has a ZeigeHinweis of its own. That one
        // would add this text to the messages of the calculation and signal new results.
        grepton::ZeigeHinweis(this, QText(MeldungMasseEingeben));
        return false;
    }
    // The same text is written and then kept for comparison, so the calculation counts as
    // unchanged straight after saving.
    const std::string text = RechendateiText(sitzung_);
    if (const auto fehler = DateiSchreiben(QFile::encodeName(pfad).toStdString(), text)) {
        ZeigeWarnung(this, QStringLiteral("%1: cannot be saved: %2. The previous file is unchanged.")
                               .arg(pfad, QString::fromStdString(*fehler)));
        return false;
    }
    datei_ = pfad;
    dateiinhalt_ = text;
    ZuletztMerken(pfad);
    // Has to follow the two assignments above, since it derives the title and the change mark from
    // them.
    DateiTitel();
    return true;
}

void THauptfenster::ZuletztMerken(const QString& pfad) {
    try {
        // The list compares paths as plain strings. The absolute form keeps one file from
        // appearing twice and does not depend on the working folder.
        ZuletztGeoeffnetMerken(QFileInfo(pfad).absoluteFilePath());
    } catch (const EinstellungsFehler&) {
        // The list is a convenience; the file itself was opened or saved.
    }
    // The menu is read back from the settings file, so after a failed write it still shows what is
    // stored there.
    ZuletztMenueFuellen();
}

void THauptfenster::ZuletztVergessen(const QString& pfad) {
    try {
        // Uses the absolute form as ZuletztMerken does; a relative path would match no entry and
        // remove nothing.
        ZuletztGeoeffnetVergessen(QFileInfo(pfad).absoluteFilePath());
    } catch (const EinstellungsFehler&) {
        // The list is a convenience; the message about the file has been shown.
    }
    ZuletztMenueFuellen();
}

void THauptfenster::ZuletztMenueFuellen() {
    zuletzt_->clear();
    const QStringList dateien = ZuletztGeoeffnet();
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        const QString& pfad = dateien[i];
        // The number is the mnemonic: the first entry for a file plan.grepton becomes "&1
        // plan.grepton". The file name goes in last, so a "%2" within it is not taken for a
        // placeholder.
        QAction* aktion = zuletzt_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(pfad).fileName()));
        aktion->setStatusTip(pfad);
        // The path is captured by value, as the list it comes from is gone when the item is
        // chosen.
        connect(aktion, &QAction::triggered, this, [this, pfad] {
            if (AenderungenKlaeren()) Oeffnen(pfad);
        });
    }
    // With no entries the menu is greyed instead of opening empty.
    zuletzt_->setEnabled(!dateien.isEmpty());
}

// Runs when the user picks a pump and when PumpeWaehlen does. A new pump changes the times, so
// this recalculates without looking at the Neuberechnen flag.
void THauptfenster::CBoxPumpeChange(int position) {
    sitzung_.anzeige.CBoxPumpe = position;
    Neuberechnung();
}

void THauptfenster::Evakuierungskurve1Click() { DialogZeigen(anschluss_.kurvenfenster); }

void THauptfenster::Berechnungsdetails1Click() { DialogZeigen(anschluss_.detailfenster); }

// Goes through the box, so its signal stores the position and recalculates just as a choice by
// hand does. Choosing the pump that is already current emits nothing, and no run follows.
void THauptfenster::PumpeWaehlen(int position) { cboxPumpe_->setCurrentIndex(position); }

void THauptfenster::ButtonStarthilfeClick() {
    // Without a connected start help the click does nothing; calling an empty std::function would
    // throw.
    if (anschluss_.starthilfe) anschluss_.starthilfe();
}

}  // namespace grepton
