// Renders every built dialog and every picture to PNG files, offscreen, so that
// the program's look can be checked against its templates without a desktop.
//
//   screenshots OUTDIR [SCALE [LANGUAGE]]   SCALE 2 renders as on a high-DPI
//                                           screen; LANGUAGE "en" in English
#include "app/hauptmenue_dialog.h"
#include "app/start_dialog.h"
#include "dialogs/bild_dialog.h"
#include "dialogs/bruchteil_dialog.h"
#include "dialogs/erweitern_dialog.h"
#include "dialogs/grund1_dialog.h"
#include "dialogs/grund2_dialog.h"
#include "dialogs/kehrbruch_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "document/document.h"
#include "exercises/bruchteil.h"
#include "exercises/erweitern.h"
#include "exercises/grundrechenarten.h"
#include "exercises/kehrbruch.h"
#include "exercises/kuerzen.h"
#include "exercises/textaufgaben.h"
#include "illustration/bild_zu.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "screens/arbeitsblatt_dialog.h"
#include "screens/auswertung_dialog.h"
#include "screens/hinweis_dialog.h"
#include "screens/info_dialog.h"
#include "screens/regeln_detail_dialog.h"
#include "screens/regeln_dialog.h"
#include "translation/translation.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

void Save(QWidget& widget, const QString& path) {
    QApplication::processEvents();
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
}

// The picture window (F2) showing `bild`.
void Bildfenster(const quorimo::bild::Bild& bild, const QString& path) {
    quorimo::CBild fenster(bild);
    fenster.show();
    Save(fenster, path);
}

// An exercise fresh, after a right answer and after a wrong one (an empty
// answer), each from the same seeded task; fresh and after the wrong answer
// also its picture window.
template <typename Uebung> void Uebungsbilder(const QDir& out, const QString& name) {
    const char* zustaende[] = {"", "_richtig", "_falsch"};
    for (int zustand = 0; zustand < 3; ++zustand) {
        quorimo::Zufallsgenerator generator(7);
        Uebung uebung(generator);
        uebung.Spielername = "Anna";
        uebung.punkte = {3, 1, 4};
        uebung.show();
        if (zustand == 1) {
            for (const quorimo::Feldtext& t : uebung.Musterantwort()) {
                uebung.SetText(t.feld, t.text);
            }
        }
        if (zustand > 0) {
            qobject_cast<QPushButton*>(uebung.Control(quorimo::uebung::berechnen))->click();
        }
        Save(uebung, out.filePath(name + QString::fromLatin1(zustaende[zustand]) + ".png"));
        if (zustand != 1) {
            Bildfenster(uebung.BildZurAufgabe(),
                        out.filePath(name + QString::fromLatin1(zustaende[zustand]) + "_bild.png"));
        }
    }
}

// The picture window for tasks of every kind of picture: strips, the area
// model, the divisor laid along, cutting into common parts, counters, the
// number line; the task and its solution.
void Bilder(const QDir& out) {
    using namespace quorimo;
    using bild::Stand;
    using grundrechenarten::Aufgabe;
    const auto beide = [&out](const QString& name, const auto& bildVon) {
        Bildfenster(bildVon(Stand::aufgabe), out.filePath(QStringLiteral("bild_%1.png").arg(name)));
        Bildfenster(bildVon(Stand::loesung),
                    out.filePath(QStringLiteral("bild_%1_loesung.png").arg(name)));
    };
    beide(QStringLiteral("kuerzen"), [](Stand s) {
        return bild::BildZu(kuerzen::Aufgabe{6, 8}, s);
    });
    beide(QStringLiteral("erweitern"), [](Stand s) {
        return bild::BildZu(erweitern::Aufgabe{3, 4, 3, 9, 12, 1}, s);
    });
    beide(QStringLiteral("kehrbruch"), [](Stand s) {
        return bild::BildZu(kehrbruch::Aufgabe{3, 4, 2}, s);
    });
    beide(QStringLiteral("bruchteil"), [](Stand s) {
        return bild::BildZu(bruchteil::Aufgabe{3, 4, 5, 20}, s);
    });
    beide(QStringLiteral("zahlenstrahl"), [](Stand s) {
        return bild::BildZu(textaufgaben::Aufgabe{2, 3, 1, 6, 1, 1}, s);
    });
    // the cases a class stumbled over: too many parts, a mixed number with
    // too large a fraction, a word problem's steps
    beide(QStringLiteral("kuerzen_fein"), [](Stand s) {
        return bild::BildZu(kuerzen::Aufgabe{17, 68}, s);
    });
    beide(QStringLiteral("kehrbruch_ueber_eins"), [](Stand s) {
        return bild::BildZu(kehrbruch::Aufgabe{6, 5, 2}, s);
    });
    beide(QStringLiteral("textaufgabe_schritte"), [](Stand s) {
        return bild::BildZu(textaufgaben::Aufgabe{5, 6, 2, 2, 1, 9}, s);
    });
    // word problems that add, with equal and with different denominators; a
    // whole number's reciprocal; parts too fine to draw; a jump task whose
    // product is a whole number; a whole number reduced
    // word problems that multiply: a count as jumps, a product as the area
    beide(QStringLiteral("textaufgabe_mal_spruenge"), [](Stand s) {
        return bild::BildZu(textaufgaben::Aufgabe{3, 2, 1, 6, 1, 1}, s);
    });
    beide(QStringLiteral("textaufgabe_mal_flaeche"), [](Stand s) {
        return bild::BildZu(textaufgaben::Aufgabe{1, 3, 2, 5, 2, 18}, s);
    });
    beide(QStringLiteral("textaufgabe_gleich"), [](Stand s) {
        return bild::BildZu(textaufgaben::Aufgabe{6, 1, 6, 2, 1, 9}, s);
    });
    beide(QStringLiteral("textaufgabe_hauptnenner"), [](Stand s) {
        return bild::BildZu(textaufgaben::Aufgabe{4, 5, 2, 6, 4, 12}, s);
    });
    beide(QStringLiteral("kehrbruch_ganze"), [](Stand s) {
        return bild::BildZu(kehrbruch::Aufgabe{7, 1, 3}, s);
    });
    beide(QStringLiteral("erweitern_fein"), [](Stand s) {
        return bild::BildZu(erweitern::Aufgabe{8, 6, 9, 72, 54, 2}, s);
    });
    beide(QStringLiteral("kuerzen_ganz"), [](Stand s) {
        return bild::BildZu(kuerzen::Aufgabe{4, 1}, s);
    });
    // what teachers checked: a task picture leaves the pupil's step open
    // (the improper fraction, a whole-number result, the counters of the
    // answer), a whole named under every strip, the bundles, the word
    // problems' colours and their instruction
    for (const auto& [name, aufgabe] :
         std::vector<std::pair<const char*, kehrbruch::Aufgabe>>{{"kehrbruch_1_9_1", {9, 1, 1}},
                                                                 {"kehrbruch_1_8_4", {8, 4, 1}},
                                                                 {"kehrbruch_1_3_11", {3, 11, 1}},
                                                                 {"kehrbruch_8_3", {8, 3, 0}},
                                                                 {"kehrbruch_6_3", {6, 3, 0}},
                                                                 {"kehrbruch_10_3", {10, 3, 0}}}) {
        beide(QString::fromLatin1(name),
              [aufgabe = aufgabe](Stand s) { return bild::BildZu(aufgabe, s); });
    }
    for (const auto& [name, aufgabe] :
         std::vector<std::pair<const char*, kuerzen::Aufgabe>>{{"kuerzen_100_20", {100, 20}},
                                                               {"kuerzen_36_18", {36, 18}},
                                                               {"kuerzen_42_14", {42, 14}},
                                                               {"kuerzen_15_6", {15, 6}}}) {
        beide(QString::fromLatin1(name),
              [aufgabe = aufgabe](Stand s) { return bild::BildZu(aufgabe, s); });
    }
    beide(QStringLiteral("bruchteil_1_2_16"), [](Stand s) {
        return bild::BildZu(bruchteil::Aufgabe{1, 2, 8, 16}, s);
    });
    beide(QStringLiteral("plus_29_10_19_10"), [](Stand s) {
        return bild::BildZu(Aufgabe{grundrechenarten::plus, 29, 10, 19, 10}, false, s);
    });
    // the second fraction worked on first: it keeps its colour
    beide(QStringLiteral("textaufgabe_zweiter_zuerst"), [](Stand s) {
        return bild::BildZu(textaufgaben::Aufgabe{1, 2, 1, 3, 2, 13}, s);
    });
    beide(QStringLiteral("textaufgabe_nenner_zweiter"), [](Stand s) {
        return bild::BildZu(textaufgaben::Aufgabe{1, 2, 2, 3, 0, 2}, s);
    });
    // The basic operations, the second exercise's where the denominators
    // differ; from "plus_gleich" on the cases a class stumbled over.
    struct Grund {
        const char* name;
        Aufgabe aufgabe;
        bool verschieden;
    };
    const Grund grund[] = {
        {"plus", {grundrechenarten::plus, 5, 9, 7, 9}, false},
        {"minus", {grundrechenarten::minus, 3, 4, 1, 2}, true},
        {"mal", {grundrechenarten::mal, 2, 3, 3, 4}, true},
        {"geteilt", {grundrechenarten::geteilt, 7, 9, 4, 9}, false},
        {"plus_gleich", {grundrechenarten::plus, 6, 7, 5, 7}, true},
        {"plus_strahl", {grundrechenarten::plus, 5, 7, 7, 2}, true},
        {"minus_strahl", {grundrechenarten::minus, 5, 1, 1, 7}, true},
        {"geteilt_verschieden", {grundrechenarten::geteilt, 6, 8, 1, 7}, true},
        {"geteilt_zu_lang", {grundrechenarten::geteilt, 2, 10, 10, 6}, true},
        {"geteilt_viele", {grundrechenarten::geteilt, 9, 7, 1, 9}, true},
        {"geteilt_bis_ans_ende", {grundrechenarten::geteilt, 6, 2, 2, 9}, true},
        {"geteilt_kleiner_rest", {grundrechenarten::geteilt, 1, 3, 7, 1}, true},
        {"mal_ueber_eins", {grundrechenarten::mal, 8, 3, 6, 3}, false},
        {"mal_spruenge", {grundrechenarten::mal, 9, 1, 4, 1}, false},
        {"mal_spruenge_ganz", {grundrechenarten::mal, 9, 5, 10, 2}, true},
        {"mal_klein", {grundrechenarten::mal, 4, 6, 9, 2}, true},
        {"mal_niedrige_zeile", {grundrechenarten::mal, 6, 1, 1, 6}, true},
        {"mal_zehntel_spruenge", {grundrechenarten::mal, 1, 10, 6, 1}, true},
    };
    for (const Grund& g : grund) {
        beide(QString::fromLatin1(g.name),
              [&g](Stand s) { return bild::BildZu(g.aufgabe, g.verschieden, s); });
    }
    bild::Bild letzte =
        bild::BildZu(Aufgabe{grundrechenarten::geteilt, 10, 10, 7, 8}, true, Stand::loesung);
    bild::AlsLetzteAufgabe(letzte);
    Bildfenster(letzte, out.filePath(QStringLiteral("bild_letzte_aufgabe.png")));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [SCALE [LANGUAGE]]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Read by the platform when the application starts; removed at the end.
    QTemporaryFile bildschirm(QDir::temp().filePath(QStringLiteral("quorimo-screen-XXXXXX.json")));
    if (argc > 2) {
        qputenv("QT_SCALE_FACTOR", argv[2]);
        // A screen large enough for every dialog at that scale, so that none
        // is fitted to the offscreen platform's small default screen.
        const int kante = static_cast<int>(1600 * std::max(1.0, std::atof(argv[2])));
        if (bildschirm.open()) {
            bildschirm.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,)"
                                            R"("height":%1,"logicalDpi":96,"dpr":1}]})")
                                 .arg(kante)
                                 .toUtf8());
            bildschirm.flush();
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + bildschirm.fileName().toLocal8Bit());
        }
    }
    // German unless asked: the developer's own desktop language does not count.
    const QString language = QString::fromLocal8Bit(argc > 3 ? argv[3] : "de");
    if (!translation::UseLanguage(language)) {
        std::fprintf(stderr, "no translation for %s\n", qPrintable(language));
        return 2;
    }
    QApplication application(argc, argv);
    platform::PrepareToolkit();
    translation::InstallTranslation();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));

    Bilder(out);
    {
        quorimo::CStart start;
        start.show();
        Save(start, out.filePath(QStringLiteral("start.png")));
    }
    {
        // The main menu asks for the name while it starts: answer it.
        QTimer::singleShot(0, [] {
            auto* start = dynamic_cast<quorimo::CStart*>(QApplication::activeModalWidget());
            if (!start) {
                return;
            }
            qobject_cast<QLineEdit*>(start->Control(quorimo::CStart::namensfeld))
                ->setText(QStringLiteral("Anna"));
            qobject_cast<QPushButton*>(start->Control(quorimo::CStart::programmstart))->click();
        });
        quorimo::CHauptmenue hauptmenue;
        hauptmenue.show();
        Save(hauptmenue, out.filePath(QStringLiteral("hauptmenue.png")));
    }

    {
        // A run with some of every kind, as a pupil would see it.
        quorimo::CAuswertung auswertung;
        auswertung.Spielername = "Anna";
        using quorimo::Uebungsart;
        auswertung.ergebnisse[Uebungsart::Kuerzen] = {7, 2, 9};
        auswertung.ergebnisse[Uebungsart::Erweitern] = {5, 1, 6};
        auswertung.ergebnisse[Uebungsart::Kehrbruch] = {4, 0, 4};
        auswertung.ergebnisse[Uebungsart::Grund1] = {6, 3, 9};
        auswertung.ergebnisse[Uebungsart::Grund2] = {3, 2, 5};
        auswertung.ergebnisse[Uebungsart::Bruchteil] = {2, 1, 3};
        auswertung.ergebnisse[Uebungsart::Textaufgaben] = {1, 2, 3};
        auswertung.show();
        Save(auswertung, out.filePath(QStringLiteral("auswertung.png")));
        // Its report as it prints; `pdftoppm -png -r 60` shows the page.
        const QString bericht = out.filePath(QStringLiteral("bericht.pdf"));
        if (!document::SaveAsPdf(auswertung.Bericht(), bericht)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(bericht));
        }
    }
    {
        quorimo::CRegeln regeln;
        regeln.show();
        Save(regeln, out.filePath(QStringLiteral("regeln.png")));
    }
    for (int seite = 1; seite <= 5; ++seite) {
        quorimo::CRegeln_Detail detail;
        detail.Seite = seite;
        detail.show();
        Save(detail, out.filePath(QStringLiteral("regeln_seite%1.png").arg(seite)));
    }
    {
        quorimo::CHinweis hinweis;
        hinweis.show();
        Save(hinweis, out.filePath(QStringLiteral("hinweis.png")));
    }
    {
        quorimo::CInfo info;
        info.show();
        Save(info, out.filePath(QStringLiteral("info.png")));
    }
    {
        quorimo::CArbeitsblatt arbeitsblatt;
        arbeitsblatt.show();
        arbeitsblatt.SetText(quorimo::CArbeitsblatt::nummer, QStringLiteral("4711"));
        Save(arbeitsblatt, out.filePath(QStringLiteral("arbeitsblatt.png")));
    }

    Uebungsbilder<quorimo::CKuerzen>(out, QStringLiteral("kuerzen"));
    Uebungsbilder<quorimo::CErweitern>(out, QStringLiteral("erweitern"));
    Uebungsbilder<quorimo::CKehrbruch>(out, QStringLiteral("kehrbruch"));
    Uebungsbilder<quorimo::CGrund1>(out, QStringLiteral("grund1"));
    Uebungsbilder<quorimo::CGrund2>(out, QStringLiteral("grund2"));
    Uebungsbilder<quorimo::CBruchteil>(out, QStringLiteral("bruchteil"));
    Uebungsbilder<quorimo::CTextaufgaben>(out, QStringLiteral("textaufgaben"));

    const QDir pictures(out.filePath(QStringLiteral("pictures")));
    pictures.mkpath(QStringLiteral("."));
    for (const int number : {128, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139,
                             140, 143, 144, 145, 146, 147, 148, 149, 150, 154}) {
        platform::PicturePixmap(number, application.devicePixelRatio())
            .save(pictures.filePath(QStringLiteral("%1.png").arg(number)));
    }
    return EXIT_SUCCESS;
}
