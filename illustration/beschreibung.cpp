/*
 * Turns a finished picture into one string of plain sentences for reading out, without changing
 * the picture. Elements are visited in their stored order: strips and the arcs that go with them
 * build up one running sentence, which any other element closes before adding its own. What is
 * said depends on `bild.loesung`, so that flag has to be set first: a task's text leaves out ends,
 * numbers of wholes and group sizes that could give its answer away, while a solution's text names
 * them. The collected sentences are joined at the end, each with closing punctuation.
 */
#include "illustration/beschreibung.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "illustration/bausteine.h"

#include <algorithm>
#include <utility>

namespace quorimo::bild {

namespace {

// Parts of `teile` per whole that a stretch of the strip covers.
long long Teile(const Abschnitt& a, int teile) {
    // Both ends are turned into parts before subtracting, in long long so that the product cannot
    // overflow an int. From 1/2 to 5/4 with 4 parts a whole: 5 * 4 / 4 = 5, less 1 * 4 / 2 = 2,
    // gives 3 parts. The division drops remainders, so the count is exact only where both ends
    // fall on part lines.
    const long long bis = static_cast<long long>(a.bis.zaehler) * teile / a.bis.nenner;
    const long long von = static_cast<long long>(a.von.zaehler) * teile / a.von.nenner;
    return bis - von;
}

// Written as it stands, neither reduced nor mixed: 6/8 stays "6/8".
std::string BruchText(Bruch b) {
    return GanzzahlText(b.zaehler) + "/" + GanzzahlText(b.nenner);
}

// "3/4", or "1 1/4" for a value above one whole, as a pupil reads a position.
std::string Gemischt(Bruch b) {
    // Wholes come first, or 8/4 would be read as "2 0/4". The denominator must not be 0.
    if (b.zaehler % b.nenner == 0) {
        return GanzzahlText(b.zaehler / b.nenner);
    }
    if (b.zaehler < b.nenner) {
        return BruchText(b);
    }
    // 7/3 gives 7 / 3 = 2 and 7 % 3 = 1, so "2 1/3". The remainder is not reduced: 10/4 becomes "2
    // 2/4".
    return GanzzahlText(b.zaehler / b.nenner) + " " + BruchText({b.zaehler % b.nenner, b.nenner});
}

// Compares only the line's `bis`, which is a position in `bild.elemente`. Inserting or removing
// elements after the lines were stored would attach "gleich lang" to the wrong strip.
bool HatGleichlinie(const Bild& bild, std::size_t index) {
    return std::any_of(bild.linien.begin(), bild.linien.end(),
                       [index](const Gleichlinie& l) { return l.bis == index; });
}

// `darunter` picks the wording that continues a sentence already begun, `gleich` adds that the
// strip is of equal length, and `loesung` allows the number of wholes to be said.
std::string StreifenText(const Streifen& s, bool darunter, bool gleich, bool loesung) {
    std::string text;
    if (s.teile == 0) {
        text = darunter ? Uebersetzt("Bilder", "darunter ein Streifen, noch nicht in Teile geteilt")
                        : Uebersetzt("Bilder", "ein Streifen, noch nicht in Teile geteilt");
    } else {
        // Stretches taken away are tallied apart, so the shaded count is what is left: with 5
        // parts shaded and 2 struck through, 5 and 2 are spoken, not 7.
        long long gefaerbt = 0;
        long long weg = 0;
        for (const Abschnitt& a : s.abschnitte) {
            (a.farbe == Farbe::weggenommen ? weg : gefaerbt) += Teile(a, s.teile);
        }
        // Spoken only in the branches with a single whole. For 6/5 on two wholes the total would
        // be 10, and "6 von 10" would suggest another fraction, so the last branch names the parts
        // of each whole instead.
        const int alle = s.ganze * s.teile;
        const int zahl = static_cast<int>(gefaerbt);
        if (!loesung && !darunter && !s.ganzeNamen.empty()) {
            // a task's mixed number whole by whole: all its parts counted
            // together are the improper fraction, the pupil's step
            std::string namen;
            for (const Zeile& name : s.ganzeNamen) {
                if (name.empty()) {
                    continue; // the name before goes on
                }
                // The comma depends on what has been collected, not on the loop position, so empty
                // names at the front leave no stray comma.
                namen += (namen.empty() ? "" : ", ") + AlsText(name);
            }
            text =
                s.teile == 1
                    ? Ausgefuellt(Uebersetzt("Bilder", "Gefärbt: %1"), {namen})
                    : Ausgefuellt(UebersetztAnzahl("Bilder", "Ganze zu je %n Teilen, gefärbt: %1",
                                                   nullptr, s.teile),
                                  {namen});
        } else if (s.teile == 1) {
            // wholes not cut: the wholes are the parts
            text = gefaerbt == 1 ? (darunter ? Uebersetzt("Bilder", "darunter 1 Ganzes gefärbt")
                                             : Uebersetzt("Bilder", "1 Ganzes ist gefärbt"))
                   : darunter
                       ? UebersetztAnzahl("Bilder", "darunter %n Ganze gefärbt", nullptr, zahl)
                       : UebersetztAnzahl("Bilder", "%n Ganze sind gefärbt", nullptr, zahl);
        } else if (s.ganze == 1 && darunter) {
            //: %n all the parts; %1 the shaded ones among them.
            text =
                Ausgefuellt(UebersetztAnzahl("Bilder", "darunter %1 von %n Teilen", nullptr, alle),
                            {GanzzahlText(zahl)});
        } else if (s.ganze == 1 && gefaerbt == 1) {
            // The shaded number is fixed at 1 in this text, so %n carries the total; in the next
            // branch %n is the shaded number and the total goes in as %1.
            text = UebersetztAnzahl("Bilder", "1 von %n Teilen ist gefärbt", nullptr, alle);
        } else if (s.ganze == 1) {
            //: %n the shaded parts; %1 all the parts.
            text = Ausgefuellt(
                UebersetztAnzahl("Bilder", "%n von %1 Teilen sind gefärbt", nullptr, zahl),
                {GanzzahlText(alle)});
        } else {
            // how many wholes a task's value takes may be its answer (12/3)
            std::string ganze;
            if (!loesung) {
                ganze = darunter
                            ? UebersetztAnzahl("Bilder", "darunter Ganze zu je %n Teilen", nullptr,
                                               s.teile)
                            : UebersetztAnzahl("Bilder", "Ganze zu je %n Teilen", nullptr, s.teile);
            } else if (darunter) {
                //: %n the parts of each whole; %1 the wholes.
                ganze = Ausgefuellt(UebersetztAnzahl("Bilder", "darunter %1 Ganze zu je %n Teilen",
                                                     nullptr, s.teile),
                                    {GanzzahlText(s.ganze)});
            } else {
                //: %n the parts of each whole; %1 the wholes.
                ganze = Ausgefuellt(
                    UebersetztAnzahl("Bilder", "%1 Ganze zu je %n Teilen", nullptr, s.teile),
                    {GanzzahlText(s.ganze)});
            }
            // For 6/5 on two wholes a solution says, in German, "2 Ganze zu je 5 Teilen, 6 Teile
            // sind gefärbt"; a task says the same without the 2.
            const std::string teile =
                darunter ? UebersetztAnzahl("Bilder", "%n gefärbt", nullptr, zahl)
                : gefaerbt == 1
                    ? Uebersetzt("Bilder", "1 Teil ist gefärbt")
                    : UebersetztAnzahl("Bilder", "%n Teile sind gefärbt", nullptr, zahl);
            text = ganze + ", " + teile;
        }
        if (weg > 0) {
            // the count as a variable: lupdate loses a text whose call has a cast in it
            const int weggenommen = static_cast<int>(weg);
            text +=
                weggenommen == 1
                    ? Uebersetzt("Bilder", ", 1 Teil ist weggenommen (durchgestrichen)")
                    : UebersetztAnzahl("Bilder", ", %n Teile sind weggenommen (durchgestrichen)",
                                       nullptr, weggenommen);
        }
    }
    if (!s.name.empty()) {
        text += " (" + AlsText(s.name) + ")";
    }
    if (gleich) {
        text += Uebersetzt("Bilder", ", gleich lang");
    }
    return text;
}

// A position in words: "5", or "3/4", or "2 1/3".
std::string Stelle(Bruch b) {
    // Zero is answered before anything is divided by the denominator.
    return b.zaehler == 0 ? std::string("0") : Gemischt(b);
}

// In a task's picture a stretch is named without where it ends: its end may
// be the answer (56/14 ends at 4).
std::string StreckenText(const Strecke& s, bool loesung) {
    const std::string name = AlsText(s.name);
    if (!loesung) {
        // The jump back is tested first, because it too may start away from 0 and would otherwise
        // be announced as ordinary jumps. The start is named in the jump texts, the end in none of
        // them.
        return s.zurueck ? Ausgefuellt(Uebersetzt("Bilder", "%1: ein Sprung zurück von %2 aus"),
                                       {name, Stelle(s.von)})
               : s.von.zaehler != 0 || s.anzahl > 1
                   ? Ausgefuellt(Uebersetzt("Bilder", "%1: Sprünge von %2 aus"),
                                 {name, Stelle(s.von)})
                   : Ausgefuellt(Uebersetzt("Bilder", "%1 ist von 0 aus abgetragen"), {name});
    }
    if (s.zurueck) {
        return Ausgefuellt(Uebersetzt("Bilder", "%1: ein Sprung zurück von %2 bis %3"),
                           {name, Stelle(s.von), Stelle(Ende(s))});
    }
    // Only a single stretch starting at 0 falls through to "reicht von 0 bis"; another start or
    // several jumps are told as jumps.
    if (s.von.zaehler != 0 || s.anzahl > 1) {
        return Ausgefuellt(
            s.anzahl == 1
                ? Uebersetzt("Bilder", "%1: ein Sprung von %2 bis %3")
                : UebersetztAnzahl("Bilder", "%1: %n Sprünge, von %2 bis %3", nullptr, s.anzahl),
            {name, Stelle(s.von), Stelle(Ende(s))});
    }
    return Ausgefuellt(Uebersetzt("Bilder", "%1 reicht von 0 bis %2"), {name, Stelle(Ende(s))});
}

} // namespace

std::string AlsText(const Zeile& zeile) {
    std::string text;
    for (const Stueck& s : zeile) {
        // Pieces are joined without a separator, so spaces must be in the words themselves: "1 "
        // followed by 3 over 4 gives "1 3/4".
        text += s.bruch ? s.oben + "/" + s.unten : s.text;
    }
    return text;
}

std::string Beschreibung(const Bild& bild) {
    std::vector<std::string> saetze;
    if (!bild.ueberschrift.empty()) {
        saetze.push_back(AlsText(bild.ueberschrift));
    }
    std::string satz; // strips one under another make one sentence
    // Taking the sentence also empties it, so the next strip starts afresh without "darunter".
    // With nothing pending the call does nothing.
    const auto satzEnde = [&saetze, &satz] {
        if (!satz.empty()) {
            saetze.push_back(std::exchange(satz, {}));
        }
    };
    for (std::size_t i = 0; i < bild.elemente.size(); ++i) {
        const Element& e = bild.elemente[i];
        if (const auto* s = std::get_if<Streifen>(&e.inhalt)) {
            // Read before the strip's text is appended: an earlier strip or arc in the running
            // sentence makes this one "darunter".
            const bool darunter = !satz.empty();
            satz += (darunter ? "; " : "") +
                    StreifenText(*s, darunter, HatGleichlinie(bild, i), bild.loesung);
            continue;
        }
        if (const auto* b = std::get_if<Boegen>(&e.inhalt)) {
            std::string text;
            if (b->anzahl == 0) {
                text = Ausgefuellt(Uebersetzt("Bilder", "%1 passt nicht ganz hinein"),
                                   {Gemischt(b->laenge)});
            } else {
                text = Ausgefuellt(
                    b->anzahl == 1
                        ? Uebersetzt("Bilder", "%1 passt einmal hinein")
                        : UebersetztAnzahl("Bilder", "%1 passt %n-mal hinein", nullptr, b->anzahl),
                    {Gemischt(b->laenge)});
            }
            // The rest is a share of the arc's length, not of a whole. For 3/4 divided by 1/2 that
            // is one arc and a rest of 1/2: "1/2 passt einmal hinein, dazu noch 1/2 davon".
            if (b->rest.zaehler > 0) {
                text += Ausgefuellt(b->anzahl == 0 ? Uebersetzt("Bilder", ", nur %1 davon")
                                                   : Uebersetzt("Bilder", ", dazu noch %1 davon"),
                                    {BruchText(b->rest)});
            }
            satz += (satz.empty() ? "" : "; ") + text;
            continue;
        }
        // Reached by every element that is neither strip nor arcs, even a text that is not read
        // out, so the strips' sentence keeps its place before what follows.
        satzEnde();
        if (const auto* t = std::get_if<Text>(&e.inhalt)) {
            // A sentence broken in two lines is stored as a first line carrying the whole in
            // `gesprochen` and a second that is not read out, so it is heard once.
            if (t->vorgelesen) {
                saetze.push_back(AlsText(t->gesprochen.empty() ? t->zeile : t->gesprochen));
            }
        } else if (const auto* f = std::get_if<Flaeche>(&e.inhalt)) {
            const std::string spalten =
                f->gefaerbteSpalten == 1 ? Uebersetzt("Bilder", "1 Spalte ist schraffiert")
                                         : UebersetztAnzahl("Bilder", "%n Spalten sind schraffiert",
                                                            nullptr, f->gefaerbteSpalten);
            const std::string zeilen =
                f->gefaerbteZeilen == 1
                    ? Uebersetzt("Bilder", "1 Zeile andersherum schraffiert")
                    : UebersetztAnzahl("Bilder", "%n Zeilen andersherum schraffiert", nullptr,
                                       f->gefaerbteZeilen);
            //: %1 the columns, %n the rows of cells; %2 and %3 what is hatched.
            std::string text =
                Ausgefuellt(UebersetztAnzahl("Bilder", "Ein Rechteck aus %1 mal %n Feldern; %2, %3",
                                             nullptr, f->zeilen * f->ganzeHoch),
                            {GanzzahlText(f->spalten * f->ganzeBreit), spalten, zeilen});
            if (f->ueberlappung) {
                // Each hatched column crosses each hatched row in one cell: 2 columns and 3 rows
                // give 6 cells hatched twice.
                const int doppelt = f->gefaerbteSpalten * f->gefaerbteZeilen;
                text += doppelt == 1
                            ? Uebersetzt("Bilder", "; 1 Feld ist doppelt schraffiert")
                            : UebersetztAnzahl("Bilder", "; %n Felder sind doppelt schraffiert",
                                               nullptr, doppelt);
            }
            saetze.push_back(text);
        } else if (const auto* st = std::get_if<Steine>(&e.inhalt)) {
            // the size of a group is the answer of the task
            saetze.push_back(AlsText(SteineZeile(*st, bild.loesung)));
        } else if (const auto* z = std::get_if<Zahlenstrahl>(&e.inhalt)) {
            // a task's line may end where its answer does
            std::string text = Ausgefuellt(
                !bild.loesung
                    ? (z->teile > 1 ? UebersetztAnzahl("Bilder",
                                                       "Ein Zahlenstrahl, jedes Ganze in %n Teile "
                                                       "geteilt",
                                                       nullptr, z->teile)
                                    : Uebersetzt("Bilder", "Ein Zahlenstrahl"))
                : z->teile > 1
                    ? UebersetztAnzahl("Bilder",
                                       "Ein Zahlenstrahl von 0 bis %1, jedes Ganze in %n Teile "
                                       "geteilt",
                                       nullptr, z->teile)
                    : Uebersetzt("Bilder", "Ein Zahlenstrahl von 0 bis %1"),
                {GanzzahlText(z->bis)});
            for (const Strecke& s : z->strecken) {
                text += "; " + StreckenText(s, bild.loesung);
            }
            saetze.push_back(text);
        }
    }
    // Without this a picture ending in strips or arcs would lose its last sentence.
    satzEnde();
    std::string text;
    for (std::string& s : saetze) {
        if (!text.empty()) {
            text += ' ';
        }
        // A sentence that brings its own mark, such as "3/4 = 9/12.", gets no second full stop; a
        // heading without one does. The test for empty protects `back()`.
        const bool endet =
            !s.empty() && std::string_view(".?!:").find(s.back()) != std::string::npos;
        text += s + (endet ? "" : ".");
    }
    return text;
}

} // namespace quorimo::bild
