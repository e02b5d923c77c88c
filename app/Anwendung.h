// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application-wide names set at start-up.
#include <QString>

namespace grepton {

// The application title: the application name, also the caption of the standard error box.
inline const QString Anwendungstitel = QStringLiteral("Vacuum Calculation Program");
// The application's help file, a name without a path that the help viewer finds.
inline const QString HilfeDatei = QStringLiteral("GREPTNGB.HLP");

}  // namespace grepton
