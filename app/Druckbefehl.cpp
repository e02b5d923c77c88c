// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckbefehl.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QWidget>

#include "Drucken.h"
#include "Rueckmeldung.h"

namespace grepton {

namespace {

// Qt's dialog shows its page range and page set box for CUPS printers even
// without PrintPageRange, and shows it again whenever it updates itself.
class Seitenauswahlsperre : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) static_cast<QWidget*>(objekt)->hide();
        return false;
    }
};

void SeitenauswahlEntfernen(QPrintDialog& dialog) {
    auto* sperre = new Seitenauswahlsperre(&dialog);
    for (const char* name : {"gbPrintRange", "pageSetLabel", "pageSetCombo"}) {
        if (auto* w = dialog.findChild<QWidget*>(QLatin1String(name))) {
            w->installEventFilter(sperre);
            w->hide();
        }
    }
}

// Key of the CUPS job options in Qt's print engine (PPK_CupsOptions); a list of
// name, value, name, value ...
constexpr auto CupsOptionen = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The report is one page: whatever the dialog returned, all of it is printed.
void GanzeSeiteDrucken(QPrinter& drucker) {
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setPageRanges({});
    QPrintEngine* engine = drucker.printEngine();
    const QStringList alt = engine->property(CupsOptionen).toStringList();
    QStringList optionen;
    for (qsizetype i = 0; i + 1 < alt.size(); i += 2) {
        if (alt[i] == QLatin1String("page-ranges") || alt[i] == QLatin1String("page-set")) continue;
        optionen << alt[i] << alt[i + 1];
    }
    if (optionen != alt) engine->setProperty(CupsOptionen, optionen);
}

}  // namespace

QPrinter& Druckbefehl::Drucker() {
    if (!drucker_) drucker_.emplace(QPrinter::HighResolution);
    return *drucker_;
}

void Druckbefehl::Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) {
    Senden(owner, druckdialog, [&sitzung](QPrinter& drucker) { BerichtDrucken(drucker, sitzung); });
}

void Druckbefehl::SeiteDrucken(QWidget* owner, const Folgeseite& seite) {
    Senden(owner, true, [&seite](QPrinter& drucker) { grepton::SeiteDrucken(drucker, seite); });
}

void Druckbefehl::Senden(QWidget* owner, bool druckdialog, const std::function<void(QPrinter&)>& auftrag) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        ZeigeHinweis(owner, QString::fromUtf8(MeldungKeinDrucker));
        return;
    }
    if (druckdialog) {
        QPrintDialog dialog(&Drucker(), owner);
        dialog.setOptions({});
        SeitenauswahlEntfernen(dialog);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    GanzeSeiteDrucken(Drucker());
    auftrag(Drucker());
}

QString Dateivorschlag(const QWidget* owner, const QString& name, const QString& endung) {
    // The main window names its file; a window it owns, such as the curve window, has none of its own.
    for (const QWidget* w = owner; w; w = w->parentWidget()) {
        if (const QString datei = w->window()->windowFilePath(); !datei.isEmpty()) {
            const QFileInfo info(datei);
            return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + endung);
        }
    }
    return QDir::home().filePath(name + QLatin1Char('.') + endung);
}

QString PdfDateiWaehlen(QWidget* owner, const QString& titel) {
    // The dialog adds the suffix itself, so that its replace question is about the final name.
    QFileDialog dialog(owner, titel, Dateivorschlag(owner, QStringLiteral("Grepton"), QStringLiteral("pdf")),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("DlgExportPdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void Druckbefehl::PdfExportieren(QWidget* owner, const Sitzung& sitzung) {
    if (const QString pfad = PdfDateiWaehlen(owner, QStringLiteral("Export PDF")); !pfad.isEmpty())
        BerichtAlsPdf(pfad, sitzung);
}

}  // namespace grepton
