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
    auto& a = hauptfenster.anschluss_;
    QWidget* owner = &hauptfenster;
    a.drucken = [&, owner](bool druckdialog) { zusatz.Drucken(owner, sitzung, druckdialog); };
    a.pdfExport = [&, owner] { zusatz.PdfExportieren(owner, sitzung); };
    a.pdfMitKurve = [&, owner] { zusatz.PdfMitKurveExportieren(owner, sitzung); };
    a.kurvenfenster = [&] {
        zusatz.KurvenfensterZeigen(&hauptfenster, sitzung,
                                   [&hauptfenster](int position) { hauptfenster.PumpeWaehlen(position); });
    };
    QObject::connect(&hauptfenster, &THauptfenster::Neuberechnet, &hauptfenster,
                     [&zusatz] { zusatz.KurvenfensterAktualisieren(); });
    a.uebergabe = [&] { zusatz.Uebergeben(sitzung); };
}

void AnschluesseHerstellen(THauptfenster& hauptfenster, Sitzung& sitzung, Zusatzdienste& zusatz) {
    auto& a = hauptfenster.anschluss_;
    QWidget* owner = &hauptfenster;
    a.dlgWerkstueck = ModalerDialog<TDlgWerkstueck>(sitzung, owner);
    a.dlgSaugnapf = ModalerDialog<TDlgSaugnapf>(sitzung, owner);
    a.dlgTechnischeDaten = ModalerDialog<TDlgTechnischeDaten>(sitzung, owner);
    a.dlgLeitungen = ModalerDialog<TDlgLeitungen>(sitzung, owner);
    a.dlgBerechnung = ModalerDialog<TDlgBerechnung>(sitzung, owner);
    a.dlgVorgabeSaugnapf = ModalerDialog<TDlgVorgabeSaugnapf>(sitzung, owner);
    a.dlgNotiz = ModalerDialog<TDlgNotiz>(sitzung, owner);
    a.aboutBox = ModalerDialog<TAboutBox>(sitzung, owner);
    a.dlgAnimation = ModalerDialog<TDlgAnimation>(sitzung, owner);
    a.starthilfe = [owner] { StarthilfeSchritt(owner); };
    ZusatzAnschliessen(hauptfenster, sitzung, zusatz);
}

}  // namespace grepton
