// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckbefehl.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "Drucken.h"
#include "Rueckmeldung.h"

namespace grepton {

QPrinter& Druckbefehl::Drucker() {
    if (!drucker_) drucker_.emplace(QPrinter::HighResolution);
    return *drucker_;
}

void Druckbefehl::Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        ZeigeHinweis(owner, QString::fromUtf8(MeldungKeinDrucker));
        return;
    }
    if (druckdialog) {
        QPrintDialog dialog(&Drucker(), owner);
        dialog.setOptions({});
        if (dialog.exec() != QDialog::Accepted) return;
    }
    BerichtDrucken(Drucker(), sitzung);
}

void Druckbefehl::PdfExportieren(QWidget* owner, const Sitzung& sitzung) {
    QString pfad = QFileDialog::getSaveFileName(owner, QStringLiteral("Export PDF"),
                                                QDir::home().filePath(QStringLiteral("Grepton.pdf")),
                                                QStringLiteral("PDF files (*.pdf)"));
    if (pfad.isEmpty()) return;
    if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
    BerichtAlsPdf(pfad, sitzung);
}

}  // namespace grepton
