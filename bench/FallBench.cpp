// SPDX-License-Identifier: GPL-3.0-or-later
// One batch row without the file: the option texts through the dialogs'
// checks from a fresh state, the recalculation and the CSV row.
#include <benchmark/benchmark.h>

#include "Ausgabe.h"
#include "Fallrechner.h"

namespace {

void FallAlsCsv(benchmark::State& state) {
    using grepton::cli::Option;
    grepton::cli::Auftrag auftrag;
    auftrag[Option::Masse] = "10";
    auftrag[Option::Abmessung] = "200";
    auftrag[Option::Leitungsdurchmesser] = "6";
    auftrag[Option::Leitungslaenge] = "2000";
    auftrag[Option::Behaeltervolumen] = "1";
    grepton::cli::Fallrechner rechner;
    std::string zeile;
    for (auto _ : state) {
        zeile.clear();
        grepton::cli::CsvSchreiben(zeile, rechner.Berechnen(auftrag), 2);
        benchmark::DoNotOptimize(zeile.data());
    }
    if (zeile.find(",2.58,") == std::string::npos) state.SkipWithError("not the example's result");
}
BENCHMARK(FallAlsCsv);

}  // namespace
