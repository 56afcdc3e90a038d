// Cost of one check cycle of an exercise dialog, offscreen, as a pupil works:
// type the answer into the fields, press "Berechnen", and let the dialog
// repaint. Right answers, and wrong ones, which also show the solution.
#include "dialogs/kuerzen_dialog.h"
#include "offscreen_main.h"
#include "platform/toolkit.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace quorimo {
namespace {

void Eintippen(CUebung& dialog, const Feldtexte& antwort) {
    for (const Feldtext& t : antwort) {
        QWidget* feld = dialog.Control(t.feld);
        feld->setFocus();
        QTest::keyClicks(feld, QString::fromStdString(t.text));
    }
}

void Pruefzyklus(benchmark::State& state, bool richtig) {
    Zufallsgenerator generator(1);
    CKuerzen dialog(generator);
    dialog.Spielername = "Ada";
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog was not shown");
        return;
    }
    auto* berechnen = qobject_cast<QPushButton*>(dialog.Control(uebung::berechnen));
    for (auto _ : state) {
        Feldtexte antwort = dialog.Musterantwort();
        if (!richtig) {
            antwort.back().text += '1'; // another value: wrong
        }
        Eintippen(dialog, antwort);
        QTest::mouseClick(berechnen, Qt::LeftButton);
        QCoreApplication::processEvents(); // the repaint
    }
    state.counters["richtig"] = dialog.punkte.richtig;
    state.counters["falsch"] = dialog.punkte.falsch;
}

void BM_KuerzenRichtig(benchmark::State& state) {
    Pruefzyklus(state, true);
}
void BM_KuerzenFalsch(benchmark::State& state) {
    Pruefzyklus(state, false);
}
BENCHMARK(BM_KuerzenRichtig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KuerzenFalsch)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorimo

int main(int argc, char** argv) {
    return benchsupport::RunOffscreen(argc, argv);
}
