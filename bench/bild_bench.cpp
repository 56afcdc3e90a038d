// How long the picture of a task takes to appear (F2), offscreen: from the
// key press in an exercise until the picture window has been painted, then
// closed with Escape. The first time in a process loads the picture's fonts
// and is reported on its own ("erstesMal_ms"); the goal is 50 ms.
#include "dialogs/bild_dialog.h"
#include "dialogs/bruchteil_dialog.h"
#include "dialogs/grund1_dialog.h"
#include "dialogs/grund2_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "offscreen_main.h"
#include "platform/painted.h"
#include "platform/toolkit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

namespace quorimo {
namespace {

// Notes when a picture has been painted and closes its window.
class Gemalt final : public QObject {
public:
    explicit Gemalt(QElapsedTimer& uhr) : uhr_(uhr) { qApp->installEventFilter(this); }
    ~Gemalt() override { qApp->removeEventFilter(this); }

    std::optional<qint64> dauer; // nanoseconds

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !dauer && !geplant_ &&
            qobject_cast<platform::PaintedView*>(objekt)) {
            geplant_ = true;
            QPointer<QWidget> fenster = static_cast<QWidget*>(objekt)->window();
            // once the paint event has been handled
            QTimer::singleShot(0, this, [this, fenster] {
                dauer = uhr_.nsecsElapsed();
                if (fenster) {
                    QTest::keyClick(fenster, Qt::Key_Escape);
                }
            });
        }
        return false;
    }

private:
    QElapsedTimer& uhr_;
    bool geplant_ = false;
};

std::optional<double> erstesMal; // milliseconds, the first picture in this process

template <typename D> void F2BisGemalt(benchmark::State& state, bool erstFalsch) {
    Zufallsgenerator generator(3);
    D dialog(generator);
    dialog.Spielername = "Ada";
    dialog.show();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        state.SkipWithError("the exercise was not shown");
        return;
    }
    if (erstFalsch) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); // empty: wrong
    }
    for (auto _ : state) {
        QElapsedTimer uhr;
        Gemalt gemalt(uhr);
        uhr.start();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_F2);
        if (!gemalt.dauer) {
            state.SkipWithError("no picture was painted");
            return;
        }
        const double sekunden = *gemalt.dauer / 1e9;
        state.SetIterationTime(sekunden);
        if (!erstesMal) {
            erstesMal = sekunden * 1e3;
        }
    }
    state.counters["erstesMal_ms"] = erstesMal.value_or(0);
}

void BM_KuerzenAufgabe(benchmark::State& state) {
    F2BisGemalt<CKuerzen>(state, false);
}
void BM_KuerzenLoesung(benchmark::State& state) {
    F2BisGemalt<CKuerzen>(state, true);
}
void BM_Grund1Loesung(benchmark::State& state) {
    F2BisGemalt<CGrund1>(state, true);
}
void BM_Grund2Loesung(benchmark::State& state) {
    F2BisGemalt<CGrund2>(state, true);
}
void BM_BruchteilLoesung(benchmark::State& state) {
    F2BisGemalt<CBruchteil>(state, true);
}
BENCHMARK(BM_KuerzenAufgabe)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KuerzenLoesung)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grund1Loesung)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grund2Loesung)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BruchteilLoesung)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorimo

int main(int argc, char** argv) {
    return benchsupport::RunOffscreen(argc, argv);
}
