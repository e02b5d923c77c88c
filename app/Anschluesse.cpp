// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anschluesse.h"

#include "Auswahlprogramm.h"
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

void AnschluesseHerstellen(THauptfenster& hauptfenster, Sitzung& sitzung, Druckbefehl& druckbefehl) {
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
    a.Drucken = [&, owner](bool druckdialog) { druckbefehl.Drucken(owner, sitzung, druckdialog); };
    a.PdfExport = [&, owner] { druckbefehl.PdfExportieren(owner, sitzung); };
    a.Uebergabe = [&sitzung] { Uebergeben(sitzung); };
    a.Starthilfe = [owner] { StarthilfeSchritt(owner); };
}

}  // namespace grepton
