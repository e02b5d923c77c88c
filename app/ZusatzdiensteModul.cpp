// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module that grepton loads for its dialogs, the help
// viewer, printing, the PDF files, the curve window and the hand-over.
#include "Modulexport.h"
#include "Zusatzdienste.h"
#include "Zusatzdienstleister.h"

GREPTON_MODUL(grepton::ZusatzdiensteVersion, grepton::ZusatzEinstieg);

// The module holds copies of the hooks for help and messages of its own: they
// ask the program's, whatever the program sets.
grepton::Zusatzdienste* GREPTON_MODUL_EINSTIEG(grepton::Hilfe& (*hilfe)(), grepton::Rueckmeldung& (*rueckmeldung)()) {
    grepton::Hilfe::umleiten(hilfe);
    grepton::Rueckmeldung::umleiten(rueckmeldung);
    return new grepton::Zusatzdienstleister;
}
