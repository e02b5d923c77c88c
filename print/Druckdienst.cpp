// SPDX-License-Identifier: GPL-3.0-or-later
#include "Druckdienst.h"

#include <QPrinter>

#ifdef GREPTON_CUPS
#include <cups/cups.h>
#endif

namespace grepton {

QString AuftragAbgelehnt(const QPrinter& drucker) {
    if (drucker.printerState() == QPrinter::Error || drucker.printerState() == QPrinter::Aborted)
        return QStringLiteral("the printer reported an error");
    if (drucker.outputFormat() != QPrinter::NativeFormat || !drucker.outputFileName().isEmpty()) return {};
#ifdef GREPTON_CUPS
    // Qt's CUPS engine sends the job last, in this thread, so its answer is CUPS's last status here.
    if (cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST) return QString::fromUtf8(cupsLastErrorString());
#endif
    return {};
}

}  // namespace grepton
