// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module that grepton loads for its dialogs, the help
// viewer, printing, the PDF files, the curve window and the hand-over.
#include <type_traits>

#include "Zusatzdienstleister.h"
#include "Zusatzmodul.h"

// The module holds copies of the hooks for help and messages of its own: its
// dialogs use the program's, `hilfe` and `rueckmeldung`.
extern "C" __attribute__((visibility("default"))) grepton::Zusatzdienste*
GREPTON_ZUSATZ_EINSTIEG(grepton::Hilfe* hilfe, grepton::Rueckmeldung* rueckmeldung) {
    grepton::Hilfe::setzen(hilfe);
    grepton::Rueckmeldung::setzen(rueckmeldung);
    return new grepton::Zusatzdienstleister;
}
static_assert(std::is_same_v<decltype(GREPTON_ZUSATZ_EINSTIEG), grepton::ZusatzEinstieg>,
              "the program calls the entry point as it is declared");
