// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window needs only when the user asks for it: the input and
// option dialogs, the help viewer, printing, the PDF files, the
// evacuation-curve window and the hand-over at quit. The first window needs
// none of them, and the last ones bring Qt's printing, charts and network
// modules; the program loads them from a module on first use (Zusatzmodul), grepton-zusatz.so.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Hilfe.h"
#include "Rueckmeldung.h"
#include "Sitzung.h"

class QWidget;

namespace grepton {

class Zusatzdienste {
public:
    virtual ~Zusatzdienste() = default;

    // The dialogs of the input and option commands.
    enum class Dialog {
        Werkstueck,
        Saugnapf,
        TechnischeDaten,
        Leitungen,
        Berechnung,
        VorgabeSaugnapf,
        MasseAusAbmessungen,
        Leckage
    };
    // Shows the dialog modally with `owner` as owner (F1 answering its Help
    // button); on OK it writes the session.
    virtual void DialogZeigen(Dialog dialog, QWidget* owner, Sitzung& sitzung) = 0;
    // A new help viewer for the help file `dateiname`; none when it cannot be built.
    virtual std::unique_ptr<Hilfe> HilfefensterBauen(const QString& dateiname) = 0;

    // From the menu the print dialog comes first; from the tool bar the report
    // goes to the current printer.
    virtual void Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) = 0;
    // Each asks for a file name: the report's page, or the report with the curve page.
    virtual void PdfExportieren(QWidget* owner, const Sitzung& sitzung) = 0;
    virtual void PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung) = 0;
    // The non-modal curve window of `owner`, made on first use; a pump chosen
    // in its table is passed to `pumpeGewaehlt`.
    virtual void KurvenfensterZeigen(QWidget* owner, const Sitzung& sitzung,
                                     std::function<void(int position)> pumpeGewaehlt) = 0;
    // After a recalculation; nothing while there is no curve window.
    virtual void KurvenfensterAktualisieren() = 0;
    // The non-modal calculation-details window of `owner`, made on first use.
    virtual void DetailfensterZeigen(QWidget* owner, const Sitzung& sitzung) = 0;
    // After a recalculation; nothing while there is no details window.
    virtual void DetailfensterAktualisieren() = 0;
    // Hands the selected pump and cup to the selection program; silent on every failure.
    virtual void Uebergeben(const Sitzung& sitzung) = 0;
};

// Raised with every change of this header or of the hooks it passes (2: the
// warning box of Rueckmeldung; 3: the hooks passed as the program's own
// lookups), so that a program never calls a module built against another one.
inline constexpr std::uint32_t ZusatzdiensteVersion = 3;
// The module's entry point takes the program's lookups of its hooks for help
// and messages (Hilfe::aktuell, Rueckmeldung::aktuell), and returns new services.
using ZusatzEinstieg = Zusatzdienste*(Hilfe& (*hilfe)(), Rueckmeldung& (*rueckmeldung)());

}  // namespace grepton
