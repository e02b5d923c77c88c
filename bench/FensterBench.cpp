// SPDX-License-Identifier: GPL-3.0-or-later
// The main window against a bare Qt main window: shown and painted once, and
// a recalculation with its screen update. Run on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include "Hfenster.h"
#include "Sitzung.h"

namespace {

using grepton::THauptfenster;

template <typename Fenster>
void Zeigen(Fenster& fenster) {
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) std::abort();
    fenster.repaint();
}

void LeeresHauptfenster(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow fenster;
        fenster.resize(648, 460);
        Zeigen(fenster);
    }
}
BENCHMARK(LeeresHauptfenster)->Unit(benchmark::kMillisecond);

void Hauptfenster(benchmark::State& state) {
    for (auto _ : state) {
        grepton::Sitzung sitzung;
        THauptfenster fenster(sitzung);
        Zeigen(fenster);
    }
}
BENCHMARK(Hauptfenster)->Unit(benchmark::kMillisecond);

// A pump change: the whole recalculation of 10 kg with its times, every
// widget refreshed, and the changed parts painted.
void NeuberechnungMitAnzeige(benchmark::State& state) {
    grepton::Sitzung sitzung;
    sitzung.calc.Masse = 10;
    sitzung.calc.Abmessung = 200;
    THauptfenster fenster(sitzung);
    Zeigen(fenster);
    int pumpe = 0;
    for (auto _ : state) {
        pumpe = 2 - pumpe;
        fenster.CBoxPumpeChange(pumpe);
        QApplication::processEvents();
    }
}
BENCHMARK(NeuberechnungMitAnzeige)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
