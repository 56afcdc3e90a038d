// A worksheet of 20 tasks with its key: drawn, laid out on A4 and written as
// PDF (in memory and on disk), offscreen. The goal is well under a second.
#include "document/document.h"
#include "offscreen_main.h"
#include "screens/arbeitsblatt_seiten.h"
#include "worksheet/arbeitsblatt.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using quorimo::arbeitsblatt::Uebung;

void BM_ArbeitsblattAlsPdf(benchmark::State& state) {
    const auto uebung = static_cast<Uebung>(state.range(0));
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
    std::uint32_t nummer = 1;
    for (auto _ : state) {
        const quorimo::arbeitsblatt::Blatt blatt =
            quorimo::arbeitsblatt::Erstellen(uebung, 20, nummer++);
        if (!document::SaveAsPdf(arbeitsblattseiten::Dokument(blatt, true), pfad)) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.SetLabel(quorimo::arbeitsblatt::Angabe(uebung).kurzname);
}
BENCHMARK(BM_ArbeitsblattAlsPdf)
    ->Arg(static_cast<int>(Uebung::kuerzen))
    ->Arg(static_cast<int>(Uebung::verschiedeneNenner))
    ->Arg(static_cast<int>(Uebung::textaufgaben))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::RunOffscreen(argc, argv);
}
