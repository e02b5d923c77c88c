// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plugs the real dialogs, the report, the hand-over and the start help into
// the main window's commands.
#include "Druckbefehl.h"
#include "Hfenster.h"

namespace grepton {

void AnschluesseHerstellen(THauptfenster& hauptfenster, Sitzung& sitzung, Druckbefehl& druckbefehl);

}  // namespace grepton
