// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plugs the real dialogs, the report, the hand-over and the start help into
// the main window's commands.
#include "Hfenster.h"
#include "Zusatzdienste.h"

namespace grepton {

void AnschluesseHerstellen(THauptfenster& hauptfenster, Sitzung& sitzung, Zusatzdienste& zusatz);

// Only the commands served by `zusatz`: the input and option dialogs,
// printing, PDF files, curve window, hand-over.
void ZusatzAnschliessen(THauptfenster& hauptfenster, Sitzung& sitzung, Zusatzdienste& zusatz);

}  // namespace grepton
