// The pieces every exercise's picture is built from: words and stacked
// fractions, rows of strips that go on the number line when they do not fit,
// the headings of a task and of a solution, and the pictures of the four
// operations, which the word problems draw too. Plain C++, used only inside
// this folder; bild_zu.h is what the dialogs ask.
#pragma once

#include "exercises/rechenzeichen.h"
#include "illustration/bild.h"
#include "illustration/bild_zu.h"

#include <string>
#include <vector>

namespace quorimo::bild {

// A line of one fraction, of one word, of one whole number.
Zeile B(Bruch bruch);
Zeile W(std::string text);
Zeile Zahl(int zahl);
// A fraction with one half asked for.
Zeile Gefragt(const std::string& oben, const std::string& unten);
Zeile Verbunden(Zeile a, const Zeile& b);
// `text` after the line, one word with its last one ("; " after "Gruppen").
Zeile Angehaengt(Zeile zeile, const std::string& text);
// "7/4", or "1 3/4" above one whole; a whole number alone.
Zeile GemischtZeile(Bruch b);
// The parts of a whole as a pupil counts them ("Siebtel").
Zeile Einheiten(int nenner);
// Their name after a count of `anzahl`, in the form for that count (the
// "Siebtel" of "14 Siebtel").
Zeile Einheiten(int nenner, int anzahl);
// "a = b = c".
Zeile Gleichung(const std::vector<Zeile>& teile);
// "Aufgabe: …", the heading of a task.
Zeile Aufgabe(const Zeile& was);

// One row of a picture of strips: a value, the parts it is cut into, and its
// stretches (by default one, from 0 to the value). On the number line the row
// is a stretch from `von`, `anzahl` jumps long, or a jump back.
struct Reihe {
    Zeile name;
    Bruch wert;
    int teile = 1;
    Farbe farbe = Farbe::erste;
    std::vector<Abschnitt> abschnitte = {};
    bool gleichWieVorige = false; // ends where the row before it ends
    int ganze = 0;                // 0: as many as the value takes
    int buendel = 0;              // every so many part lines thick
    Zeile satz = {};              // a sentence above the row
    bool nurStreifen = false;     // the same value again in finer parts: not on the number line
    Bruch von{0, 1};
    int anzahl = 1;
    bool zurueck = false;
    Zeile strahlName = {}; // its name on the number line, where it differs
    // Its parts are not counted (a reciprocal beside the fraction it is
    // drawn for): as strips they need only be as far apart as the number
    // line's ticks, so that the picture keeps the task's strips.
    bool teileNurGezeigt = false;
};

// Where the rows went: strips, or one number line.
struct Eingefuegt {
    bool streifen = true;
    std::vector<std::size_t> index; // each row's element
    int strahlTeile = 0;            // the parts marked on the number line
};

// The rows as strips when all fit (no more than four wholes, parts a class can
// count), otherwise on one number line, with the rows' sentences above it and
// the parts of `strahlTeile` marked on it where they fit (every `strahlBuendel`
// -th longer). A task's number line does not end on `nichtBis`, its answer, and
// where a value ends on it only 0, 1 and the line's own end are written.
Eingefuegt ReihenEinfuegen(Bild& bild, const std::vector<Reihe>& reihen, int strahlTeile = 0,
                           int strahlBuendel = 0, int nichtBis = 0);

// Every how many wholes the number line labels, at `ganzes` pixels a whole.
int StrahlSchritt(int ganzes);

// The counters in words: "20 Plättchen in 4 gleichen Gruppen; 3 Gruppen sind
// markiert", or with the size of a group ("… in 4 Gruppen zu je 5; …"), as a
// solution says them.
Zeile SteineZeile(const Steine& steine, bool mitGruppengroesse);

void TextEinfuegen(Bild& bild, Zeile zeile);
// A long sentence in two lines, broken at the space nearest its middle, read
// out once.
void SatzEinfuegen(Bild& bild, const std::string& satz);
// The heading "Lösung: …".
void LoesungSetzen(Bild& bild, const Zeile& was);
// Laid out, as a task's picture or a solution's.
Bild Fertig(Bild bild, Stand stand);

// `b` in parts of `nenner`, a multiple of its own denominator.
Bruch InTeilen(Bruch b, int nenner);
// Where the exercise's solution row writes the result in the product of the
// denominators, the picture says both are the same value.
void GleichWieLoesung(Bild& bild, int nenner1, int nenner2, Bruch bildErgebnis, Bruch loesung);
// "Hauptnenner 12: …", and the fractions that change in it.
void HauptnennerSaetze(Bild& bild, Bruch erster, Bruch zweiter);

// The solutions of the four operations (plus_minus.cpp, mal.cpp, geteilt.cpp).
// A sum or a difference: different denominators first in the least common
// one, the parts counted there, the second value joined on (or taken away);
// `loesung` is the result as the exercise writes it. Each value in its colour:
// a word problem keeps the colours its task gave the fractions.
void PlusMinus(Bild& bild, Bruch erster, Bruch zweiter, bool minusAufgabe, Bruch loesung,
               Farbe farbe1 = Farbe::erste, Farbe farbe2 = Farbe::zweite);
// A factor of a product in its fill; a count is a whole number as the word
// problems write it ("8-mal 3/2"), named by their step.
struct Faktor {
    Bruch wert;
    Farbe farbe = Farbe::erste;
    bool anzahl = false;
};
// A product: the area model, or jumps on the number line where a factor is a
// count or a whole number and the squares would be too many or too small, or
// the area model with smaller squares (mal.cpp says which, once).
void MalBild(Bild& bild, const Faktor& erster, const Faktor& zweiter, Bruch ergebnis, bool loesung);
// A quotient: the divisor laid along the dividend as often as it fits.
void GeteiltBild(Bild& bild, Bruch erster, Bruch zweiter, Bruch ergebnis, bool loesung);

} // namespace quorimo::bild
