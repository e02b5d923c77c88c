// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print commands of the main window: the report on the current printer,
// with or without the print dialog, and the same page as a PDF file.
#include <QPrinter>
#include <functional>
#include <optional>

#include "QtZeichenflaeche.h"
#include "Sitzung.h"

class QWidget;

namespace grepton {

inline constexpr const char* MeldungKeinDrucker =
    "No printer is installed.\rUse Print > Export PDF ... to save the calculation as a PDF file.";

// The file an export dialog proposes: beside the calculation file of the
// owner's window, with its name and `endung`, once there is one; else `name`
// with `endung` in the home folder.
QString Dateivorschlag(const QWidget* owner, const QString& name, const QString& endung);

// The save dialog of the PDF commands, titled `titel`; empty when cancelled.
QString PdfDateiWaehlen(QWidget* owner, const QString& titel);

class Druckbefehl {
public:
    // From the menu the print dialog comes first and the printer chosen there
    // stays current; from the tool bar the report goes to the current printer.
    // Failures of the printing service are raised as Druckfehler.
    void Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog);
    // The single page `seite` draws, the same way, after the print dialog.
    void SeiteDrucken(QWidget* owner, const Folgeseite& seite);

    // Asks for a file name and writes the page there.
    void PdfExportieren(QWidget* owner, const Sitzung& sitzung);

private:
    // The checks and the dialog of both, then `auftrag` on the printer.
    void Senden(QWidget* owner, bool druckdialog, const std::function<void(QPrinter&)>& auftrag);
    // Made on first use: a printer loads the print service's plugin and asks the print server.
    QPrinter& Drucker();

    std::optional<QPrinter> drucker_;
};

}  // namespace grepton
