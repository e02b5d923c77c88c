// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anschluesse.h"

#include "DlgInfo.h"
#include "Dlganim.h"
#include "Dlgber.h"
#include "Dlgleit.h"
#include "Dlgnot.h"
#include "Dlgsaug.h"
#include "Dlgstart.h"
#include "Dlgtech.h"
#include "Dlgvorg.h"
#include "Dlgwerk.h"

namespace grepton {

void ZusatzAnschliessen(THauptfenster& hauptfenster, Sitzung& sitzung, Zusatzdienste& zusatz) {
    auto& a = hauptfenster.anschluss;
    QWidget* owner = &hauptfenster;
    a.Drucken = [&, owner](bool druckdialog) { zusatz.Drucken(owner, sitzung, druckdialog); };
    a.PdfExport = [&, owner] { zusatz.PdfExportieren(owner, sitzung); };
    a.PdfMitKurve = [&, owner] { zusatz.PdfMitKurveExportieren(owner, sitzung); };
    a.Kurvenfenster = [&] {
        zusatz.KurvenfensterZeigen(&hauptfenster, sitzung,
                                   [&hauptfenster](int position) { hauptfenster.PumpeWaehlen(position); });
    };
    QObject::connect(&hauptfenster, &THauptfenster::Neuberechnet, &hauptfenster,
                     [&zusatz] { zusatz.KurvenfensterAktualisieren(); });
    a.Uebergabe = [&] { zusatz.Uebergeben(sitzung); };
}

void AnschluesseHerstellen(THauptfenster& hauptfenster, Sitzung& sitzung, Zusatzdienste& zusatz) {
    auto& a = hauptfenster.anschluss;
    QWidget* owner = &hauptfenster;
    a.DlgWerkstueck = ModalerDialog<TDlgWerkstueck>(sitzung, owner);
    a.DlgSaugnapf = ModalerDialog<TDlgSaugnapf>(sitzung, owner);
    a.DlgTechnischeDaten = ModalerDialog<TDlgTechnischeDaten>(sitzung, owner);
    a.DlgLeitungen = ModalerDialog<TDlgLeitungen>(sitzung, owner);
    a.DlgBerechnung = ModalerDialog<TDlgBerechnung>(sitzung, owner);
    a.DlgVorgabeSaugnapf = ModalerDialog<TDlgVorgabeSaugnapf>(sitzung, owner);
    a.DlgNotiz = ModalerDialog<TDlgNotiz>(sitzung, owner);
    a.AboutBox = ModalerDialog<TAboutBox>(sitzung, owner);
    a.DlgAnimation = ModalerDialog<TDlgAnimation>(sitzung, owner);
    a.Starthilfe = [owner] { StarthilfeSchritt(owner); };
    ZusatzAnschliessen(hauptfenster, sitzung, zusatz);
}

}  // namespace grepton
