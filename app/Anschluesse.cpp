// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anschluesse.h"

#include "DlgInfo.h"
#include "Dlganim.h"
#include "Dlgnot.h"
#include "Dlgstart.h"

namespace grepton {

// Fills the callback members of the main window's `anschluss_`; the dialogs, printing and windows
// behind them start when a callback runs. AnschluesseHerstellen sets the notes, about, animation
// and start-help entries, then calls ZusatzAnschliessen for those that go through `zusatz`. The
// lambdas refer to session and services without owning them, so both must outlive the last
// command.
void ZusatzAnschliessen(THauptfenster& hauptfenster, Sitzung& sitzung, Zusatzdienste& zusatz) {
    auto& a = hauptfenster.anschluss_;
    QWidget* owner = &hauptfenster;
    // The returned lambda outlives this function, so it copies the local `owner` and the parameter
    // `welcher`; a reference to either would dangle.
    const auto dialog = [&zusatz, &sitzung, owner](Zusatzdienste::Dialog welcher) -> std::function<void()> {
        return [&zusatz, &sitzung, owner, welcher] { zusatz.DialogZeigen(welcher, owner, sitzung); };
    };
    a.dlgWerkstueck = dialog(Zusatzdienste::Dialog::Werkstueck);
    a.dlgSaugnapf = dialog(Zusatzdienste::Dialog::Saugnapf);
    a.dlgTechnischeDaten = dialog(Zusatzdienste::Dialog::TechnischeDaten);
    a.dlgLeitungen = dialog(Zusatzdienste::Dialog::Leitungen);
    a.dlgBerechnung = dialog(Zusatzdienste::Dialog::Berechnung);
    a.dlgVorgabeSaugnapf = dialog(Zusatzdienste::Dialog::VorgabeSaugnapf);
    a.dlgMasseAusAbmessungen = dialog(Zusatzdienste::Dialog::MasseAusAbmessungen);
    a.dlgLeckage = dialog(Zusatzdienste::Dialog::Leckage);
    a.drucken = [&, owner](bool druckdialog) { zusatz.Drucken(owner, sitzung, druckdialog); };
    a.pdfExport = [&, owner] { zusatz.PdfExportieren(owner, sitzung); };
    a.pdfMitKurve = [&, owner] { zusatz.PdfMitKurveExportieren(owner, sitzung); };
    a.kurvenfenster = [&] {
        zusatz.KurvenfensterZeigen(&hauptfenster, sitzung,
                                   [&hauptfenster](int position) { hauptfenster.PumpeWaehlen(position); });
    };
    a.detailfenster = [&] { zusatz.DetailfensterZeigen(&hauptfenster, sitzung); };
    // One signal refreshes both windows after a recalculation. With the main window as context,
    // the connection ends when that window is destroyed. Calling this function twice would refresh
    // twice, whereas the callbacks above would merely be replaced.
    QObject::connect(&hauptfenster, &THauptfenster::Neuberechnet, &hauptfenster, [&zusatz] {
        zusatz.KurvenfensterAktualisieren();
        zusatz.DetailfensterAktualisieren();
    });
    a.uebergabe = [&] { zusatz.Uebergeben(sitzung); };
}

void AnschluesseHerstellen(THauptfenster& hauptfenster, Sitzung& sitzung, Zusatzdienste& zusatz) {
    auto& a = hauptfenster.anschluss_;
    QWidget* owner = &hauptfenster;
    a.dlgNotiz = ModalerDialog<TDlgNotiz>(sitzung, owner);
    a.aboutBox = ModalerDialog<TAboutBox>(sitzung, owner);
    a.dlgAnimation = ModalerDialog<TDlgAnimation>(sitzung, owner);
    a.starthilfe = [owner] { StarthilfeSchritt(owner); };
    ZusatzAnschliessen(hauptfenster, sitzung, zusatz);
}

}  // namespace grepton
