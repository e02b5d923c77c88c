// SPDX-License-Identifier: GPL-3.0-or-later
// The main window against a bare Qt main window: shown and painted once, and
// a recalculation with its screen update. Run on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <algorithm>
#include <vector>

#include "Hfenster.h"
#include "Panelreferenz.h"
#include "Sitzung.h"
#include "Uebernahme.h"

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

// 10 kg, 200 mm, a 10 mm x 2000 mm tube and a 1-litre reservoir: the first
// three pumps have their times, none of them theoretical (which a message
// box would report).
void Beispielfall(grepton::Sitzung& sitzung) {
    sitzung.calc.Masse = 10;
    sitzung.calc.Abmessung = 200;
    grepton::LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe, {10, "10.0", 2000, "2000", 1, "1.0"});
}

// Counts the widgets painted while it lives, reported per iteration.
class Malzaehler : public QObject {
public:
    Malzaehler() { QApplication::instance()->installEventFilter(this); }
    ~Malzaehler() override { QApplication::instance()->removeEventFilter(this); }
    void Melden(benchmark::State& state) const {
        state.counters["paints"] = benchmark::Counter(static_cast<double>(gemalt_), benchmark::Counter::kAvgIterations);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) ++gemalt_;
        return false;
    }

private:
    long gemalt_ = 0;
};

// Choosing the first and the third pump in turn: the whole recalculation with
// its times, every panel refreshed, and the changed ones painted.
void Pumpenwechsel(benchmark::State& state) {
    grepton::Sitzung sitzung;
    Beispielfall(sitzung);
    THauptfenster fenster(sitzung);
    Zeigen(fenster);
    int pumpe = 0;
    const Malzaehler zaehler;
    for (auto _ : state) {
        pumpe = 2 - pumpe;
        fenster.CBoxPumpeChange(pumpe);
        QApplication::processEvents();
    }
    zaehler.Melden(state);
}
BENCHMARK(Pumpenwechsel)->Unit(benchmark::kMicrosecond);

// The main window's visible group boxes and labels as the reference takes
// them; a label showing other texts for the first and the third pump is one
// that changes.
struct Fensterbild {
    QSize groesse;
    std::vector<Referenzgruppe> gruppen;
    std::vector<Referenzlabel> labels;
};

Fensterbild Abbilden() {
    grepton::Sitzung sitzung;
    Beispielfall(sitzung);
    THauptfenster fenster(sitzung);
    Zeigen(fenster);
    fenster.CBoxPumpeChange(0);
    Fensterbild bild{fenster.size(), {}, {}};
    const auto platz = [&fenster](const QWidget& w, const QWidget* in) {
        return QRect(w.mapTo(in ? in : &fenster, QPoint(0, 0)), w.size());
    };
    std::vector<QGroupBox*> gruppen;
    for (QGroupBox* g : fenster.findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(&fenster)) continue;
        gruppen.push_back(g);
        bild.gruppen.push_back({platz(*g, nullptr), g->title()});
    }
    std::vector<QLabel*> labels;
    for (QLabel* l : fenster.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&fenster)) continue;
        const auto g = std::find(gruppen.begin(), gruppen.end(), l->parentWidget());
        const int gruppe = g == gruppen.end() ? -1 : static_cast<int>(g - gruppen.begin());
        labels.push_back(l);
        bild.labels.push_back({platz(*l, gruppe < 0 ? nullptr : *g), l->text(), l->frameStyle(), l->alignment(),
                               l->textInteractionFlags(), gruppe, false});
    }
    fenster.CBoxPumpeChange(2);
    for (std::size_t i = 0; i < labels.size(); ++i) bild.labels[i].wechselt = labels[i]->text() != bild.labels[i].text;
    return bild;
}

void PumpenwechselReferenz(benchmark::State& state) {
    const Fensterbild bild = Abbilden();
    const auto& labels = bild.labels;
    Panelreferenz referenz(bild.groesse, bild.gruppen, labels);
    Zeigen(referenz);
    int pumpe = 0;
    const Malzaehler zaehler;
    for (auto _ : state) {
        pumpe = 2 - pumpe;
        referenz.Wechseln(pumpe);
        QApplication::processEvents();
    }
    zaehler.Melden(state);
    state.counters["labels"] = static_cast<double>(labels.size());
    state.counters["changing"] =
        static_cast<double>(std::count_if(labels.begin(), labels.end(), [](const auto& l) { return l.wechselt; }));
}
BENCHMARK(PumpenwechselReferenz)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
