// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfefenster.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>
#include <functional>

#include "Hilfesuche.h"
#include "Rueckmeldung.h"

// The help-on-help page lives in a static library's resources, which the
// linker keeps only when something refers to them.
static void EigeneSeitenEinbinden() { Q_INIT_RESOURCE(hilfe); }

namespace grepton {

// The page view: asks the window for the pages behind its "hilfe:" sources.
class Seitenansicht final : public QTextBrowser {
public:
    explicit Seitenansicht(std::function<QString(const QString&)> seite) : seite_(std::move(seite)) {}

    // A "hilfe" address carries the page id in its path and a place within the page in its
    // fragment, so hilfe:a#b loads all of page a. Addresses with another scheme go to the base
    // class.
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == QLatin1String("hilfe")) return seite_(name.path());
        return QTextBrowser::loadResource(type, name);
    }

private:
    std::function<QString(const QString&)> seite_;
};

namespace {

const QString Inhaltsseite = QStringLiteral("contents");
const QString HilfeZurHilfeSeite = QStringLiteral("help-on-help");
const QString Fenstertitel = QStringLiteral("Grepton Help");

// The owner for error messages. The modal dialog comes first, because while one runs it blocks the
// other windows; the result is null when no window of the program is active.
QWidget* Besitzer() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// The ampersand in `text` marks the mnemonic and is removed for the tool tip, so "&Search" with
// Ctrl+F gives "Search (Ctrl+F)".
QAction* Aktion(QToolBar* leiste, const char* name, const QString& text, QStyle::StandardPixmap bild,
                const QKeySequence& taste) {
    QAction* aktion = leiste->addAction(leiste->style()->standardIcon(bild), text);
    aktion->setObjectName(QLatin1String(name));
    aktion->setShortcut(taste);
    aktion->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')),
                                                     taste.toString(QKeySequence::NativeText)));
    return aktion;
}

}  // namespace

Hilfefenster::Hilfefenster(QString dateiname, QStringList verzeichnisse)
    : dateiname_(std::move(dateiname)), verzeichnisse_(std::move(verzeichnisse)),
      ansicht_(new Seitenansicht([this](const QString& seite) {
          // Pages of the built-in document win over pages of the help file with the same id. The
          // comparison accepts page ids only, since SeiteZu also resolves places inside a page.
          // The lambda reads datei_ directly and not through Datei(), so drawing a page neither
          // loads the file nor reports an error.
          if (eigene_.SeiteZu(seite) == seite) return eigene_.Html(seite);
          return datei_ ? datei_->Html(seite) : QString();
      })),
      suche_(new Hilfesuche(this)) {
    // Has to run before the load below, which reads from these resources. If that load fails,
    // eigene_ stays an empty document that knows no id, and every request falls through to the
    // help file.
    EigeneSeitenEinbinden();
    eigene_ = Hilfedokument::Laden(QStringLiteral(":/hilfe/help-on-help.html")).value_or(Hilfedokument());
    setObjectName(QStringLiteral("Hilfefenster"));
    setWindowTitle(Fenstertitel);

    ansicht_->setObjectName(QStringLiteral("Seitenansicht"));
    ansicht_->setAccessibleName(QStringLiteral("Help page"));
    // The browser only reports clicks. Anchors then take the same way through ZeigeZiel as all
    // other requests, which can also lead to another page.
    ansicht_->setOpenLinks(false);
    ansicht_->document()->setDocumentMargin(12);
    setCentralWidget(ansicht_);

    QToolBar* leiste = addToolBar(tr("Navigation"));
    leiste->setObjectName(QStringLiteral("Navigation"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* inhalt =
        Aktion(leiste, "ButtonInhalt", tr("&Contents"), QStyle::SP_DirHomeIcon, QKeySequence(Qt::ALT | Qt::Key_Home));
    QAction* suchen =
        Aktion(leiste, "ButtonSuchen", tr("&Search"), QStyle::SP_FileDialogContentsView, QKeySequence::Find);
    zurueck_ = Aktion(leiste, "ButtonZurueck", tr("&Back"), QStyle::SP_ArrowBack, QKeySequence::Back);
    vor_ = Aktion(leiste, "ButtonVor", tr("&Forward"), QStyle::SP_ArrowForward, QKeySequence::Forward);
    QAction* hilfe = Aktion(leiste, "ButtonHilfeZurHilfe", tr("&Help on help"), QStyle::SP_DialogHelpButton,
                            QKeySequence::HelpContents);
    // There is no history yet; the browser's availability signals connected below switch both
    // buttons from here on.
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);

    connect(inhalt, &QAction::triggered, this, &Hilfefenster::Inhalt);
    connect(suchen, &QAction::triggered, this, [this] { Suchen(QStringLiteral(" ")); });
    connect(hilfe, &QAction::triggered, this, &Hilfefenster::HilfeZurHilfe);
    connect(zurueck_, &QAction::triggered, ansicht_, &QTextBrowser::backward);
    connect(vor_, &QAction::triggered, ansicht_, &QTextBrowser::forward);
    connect(ansicht_, &QTextBrowser::backwardAvailable, zurueck_, &QAction::setEnabled);
    connect(ansicht_, &QTextBrowser::forwardAvailable, vor_, &QAction::setEnabled);
    connect(ansicht_, &QTextBrowser::sourceChanged, this, &Hilfefenster::TitelSetzen);
    // A link to "#b" yields the id b, whichever page it stands on, because ids are looked up
    // across the whole document.
    connect(ansicht_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { ZeigeZiel(url.hasFragment() ? url.fragment() : url.path()); });
    connect(suche_, &Hilfesuche::ThemaGewaehlt, this, &Hilfefenster::ZeigeZiel);
    resize(620, 540);
}

Hilfefenster::~Hilfefenster() {
    // Another Hilfe that is registered by now stays registered.
    if (&Hilfe::aktuell() == this) Hilfe::setzen(nullptr);
}

QStringList Hilfefenster::Suchorte() {
    const QString programm = QCoreApplication::applicationDirPath();
    return {programm, QDir::cleanPath(programm + QLatin1Char('/') + QStringLiteral(GREPTON_HILFE_RELATIV))};
}

// Falls back to the first page when the file has no place called "contents". A null from Datei()
// has already been reported, here and in the other callers.
void Hilfefenster::Inhalt() {
    const Hilfedokument* datei = Datei();
    if (!datei) return;
    ZeigeZiel(datei->SeiteZu(Inhaltsseite).isEmpty() ? datei->ErsteSeite() : Inhaltsseite);
}

// Works without the help file as long as the built-in document holds this page, since ZeigeZiel
// asks that one first.
void Hilfefenster::HilfeZurHilfe() { ZeigeZiel(HilfeZurHilfeSeite); }

void Hilfefenster::Suchen(const QString& schluessel) {
    const Hilfedokument* datei = Datei();
    if (!datei) return;
    // On the first request the contents page is opened, so that the search does not start beside
    // an empty view.
    if (AktuelleSeite().isEmpty()) Inhalt();
    Vorzeigen();
    suche_->Oeffnen(*datei, schluessel);
}

void Hilfefenster::Stichwort(const QString& stichwort) {
    const Hilfedokument* datei = Datei();
    if (!datei) return;
    // An exact keyword, apart from case and outer blanks, opens its first topic directly; anything
    // else is handed to the search.
    const auto themen = datei->Themen(stichwort);
    if (themen.empty())
        Suchen(stichwort);
    else
        ZeigeZiel(themen.front().ziel);
}

void Hilfefenster::Beenden() {
    suche_->close();
    close();
}

// Empty until a page has been shown.
QString Hilfefenster::AktuelleSeite() const { return ansicht_->source().path(); }

// Loads the file on first need and keeps it. A failure is not remembered, so the next request
// searches and reports again.
const Hilfedokument* Hilfefenster::Datei() {
    if (datei_) return &*datei_;
    QStringList orte;
    for (const QString& verzeichnis : verzeichnisse_) {
        const QString pfad = QDir(verzeichnis).filePath(dateiname_);
        if (!QFileInfo::exists(pfad)) {
            orte << QDir::toNativeSeparators(verzeichnis);
            continue;
        }
        // The first directory that has the file decides: if it cannot be read, later directories
        // are not tried.
        datei_ = Hilfedokument::Laden(pfad);
        if (datei_) return &*datei_;
        Rueckmeldung::aktuell().Fehler(
            Besitzer(), QStringLiteral("The help file %1 cannot be read.").arg(QDir::toNativeSeparators(pfad)));
        return nullptr;
    }
    Rueckmeldung::aktuell().Fehler(Besitzer(),
                                   QStringLiteral("The help file %1 cannot be found.\rIt was looked for in:\r%2")
                                       .arg(dateiname_, orte.join(QLatin1Char('\r'))));
    return nullptr;
}

// An id that neither document knows is ignored, and the window is not brought up for it.
void Hilfefenster::ZeigeZiel(const QString& ziel) {
    const Hilfedokument* dokument = eigene_.SeiteZu(ziel).isEmpty() ? Datei() : &eigene_;
    if (!dokument) return;
    const QString seite = dokument->SeiteZu(ziel);
    if (seite.isEmpty()) return;
    QUrl url;
    url.setScheme(QStringLiteral("hilfe"));
    url.setPath(seite);
    // Place b inside page a becomes hilfe:a#b, while page a itself is just hilfe:a. AktuelleSeite
    // relies on this split.
    if (ziel != seite) url.setFragment(ziel);
    Vorzeigen();
    // Reloading the address already shown adds no step to the Back history.
    if (url == ansicht_->source())
        ansicht_->reload();
    else
        ansicht_->setSource(url, QTextDocument::HtmlResource);
}

void Hilfefenster::Vorzeigen() {
    if (isMinimized())
        showNormal();
    else
        show();
    // A window of its own would be blocked by a running modal dialog, such as
    // the one whose Help button was pressed; as that dialog's transient it is not.
    QWidget* modal = QApplication::activeModalWidget();
    // The native window handle exists only once the window has been shown, so this must follow
    // show(). Null removes the tie to an earlier dialog, and the comparison keeps the window from
    // becoming its own parent.
    windowHandle()->setTransientParent(modal && modal != this ? modal->windowHandle() : nullptr);
    raise();
    activateWindow();
}

// Runs on each change of source: a page titled "Pumps" gives "Grepton Help - Pumps", an untitled
// one just "Grepton Help".
void Hilfefenster::TitelSetzen() {
    const QString titel = ansicht_->documentTitle();
    // The contents page bears the window's own name: said once.
    setWindowTitle(titel.isEmpty() || titel == Fenstertitel ? Fenstertitel
                                                            : Fenstertitel + QStringLiteral(" - ") + titel);
}

}  // namespace grepton
