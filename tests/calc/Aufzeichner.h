// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what the recalculation tells the user; the vacuum-line command runs
// whatever the test installs.
#include <functional>
#include <string>
#include <vector>

#include "Benutzer.h"

namespace grepton::test {

struct Aufzeichner final : Benutzer {
    void ZeigeHinweis(std::string_view text) override { meldungen.emplace_back(text); }
    void Leitungen1Click() override {
        ++leitungsdialoge;
        if (leitungsdialog) leitungsdialog();
    }
    std::vector<std::string> meldungen;
    int leitungsdialoge = 0;
    std::function<void()> leitungsdialog;
};

}  // namespace grepton::test
