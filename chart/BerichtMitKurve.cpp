// SPDX-License-Identifier: GPL-3.0-or-later
#include "BerichtMitKurve.h"

#include "Drucken.h"
#include "Kurvenseite.h"

namespace grepton {

// Wraps the painting of the curve page in a callback, which the report's own PDF writer takes as
// its following page.
Folgeseite Kurvenfolgeseite(const Sitzung& sitzung) {
    return [&sitzung](QPainter& painter, const QRect& seite) { KurvenseiteZeichnen(painter, seite, sitzung); };
}

void BerichtMitKurveAlsPdf(const QString& pfad, const Sitzung& sitzung) {
    BerichtAlsPdf(pfad, sitzung, Kurvenfolgeseite(sitzung));
}

}  // namespace grepton
