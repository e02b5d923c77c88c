// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printing service answered to the job a printer has just sent.
// Qt hands a finished page to CUPS without looking at the answer, and its
// printer state stays "active" even when the queue refused the job.
#include <QString>

class QPrinter;

namespace grepton {

// Empty when the job was accepted, or when it did not go to a print queue
// (PDF output); otherwise the service's reason.
QString AuftragAbgelehnt(const QPrinter& drucker);

}  // namespace grepton
