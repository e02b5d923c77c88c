// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the four input dialogs share: finding a control by its
// name, and a fixture that starts every test from program start.
#include <gtest/gtest.h>

#include <QDialog>
#include <QSignalSpy>
#include <QString>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Aufzeichnung.h"
#include "Dlgleit.h"
#include "Dlgsaug.h"
#include "Dlgtech.h"
#include "Dlgwerk.h"
#include "Sitzung.h"
#include "Zahledit.h"

namespace grepton::test {

// Field names and texts.
using Texte = std::vector<std::pair<const char*, const char*>>;

template <typename W>
W& Control(QWidget& dialog, const char* name) {
    W* w = dialog.findChild<W*>(QLatin1String(name));
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return *w;
}

// A fresh session, whose buffers are those of program start, with the
// feedback and help recorders installed.
class Eingabedialog : public testing::Test {
protected:
    // Sets the named fields' texts, as typed or pasted.
    static void Eintragen(QWidget& dialog, const Texte& texte) {
        for (const auto& [name, text] : texte) Control<TZahlEdit>(dialog, name).setText(QString::fromUtf8(text));
    }

    static bool Geschlossen(const QSignalSpy& beendet) { return beendet.count() == 1; }

    Sitzung sitzung;
    Aufzeichnung rec;
    HilfeAufzeichnung hilfe;
};

}  // namespace grepton::test
