// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module that grepton loads for printing, the PDF
// files, the curve window and the hand-over.
#include "Zusatzdienstleister.h"
#include "Zusatzmodul.h"

extern "C" __attribute__((visibility("default"))) grepton::Zusatzdienste* GREPTON_ZUSATZ_EINSTIEG() {
    return new grepton::Zusatzdienstleister;
}
