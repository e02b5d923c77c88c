// SPDX-License-Identifier: GPL-3.0-or-later
// One recalculation: the sizing of the 10 kg example with its evacuation
// times over a 6 mm x 2000 mm tube and a 1-litre reservoir.
#include <benchmark/benchmark.h>

#include "Berechnung.h"
#include "Uebernahme.h"

namespace {

struct Still final : grepton::Benutzer {
    void ZeigeHinweis(std::string_view) override {}
    void Leitungen1Click() override {}
};

void BerechnungAusfuehren(benchmark::State& state) {
    grepton::Sitzung sitzung;
    sitzung.calc.Masse = 10;
    sitzung.calc.Abmessung = 200;
    grepton::LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe, {6, "6.0", 2000, "2000", 1, "1.0"});
    Still benutzer;
    for (auto _ : state) benchmark::DoNotOptimize(grepton::BerechnungAusfuehren(sitzung, benutzer));
    if (sitzung.anzeige.ausgabe.afZeitVx != "2.58") state.SkipWithError("not the example's result");
}
BENCHMARK(BerechnungAusfuehren);

}  // namespace
