// The picture of a task (F2), as data: fraction strips, the area model,
// counters in groups, the number line, and the lines of text between them,
// laid out in pixels at 100 % in the dialogs' 96-DPI space. Plain C++: a
// painter beside the picture's window (dialogs/bild_maler.h) draws exactly
// this, and the same data gives what a screen reader says of the picture
// (beschreibung.h). What each exercise draws is in bild_zu.h, one file each.
#pragma once

#include "engine/bruch.h"
#include "engine/uebersetzung.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace quorimo::bild {

// Fills, each with a pattern of its own as well, so that a black-and-white
// print or a pupil who cannot tell the colours apart still tells them apart.
enum class Farbe {
    erste,       // the first fraction
    zweite,      // the second
    weggenommen, // taken away by a subtraction: outlined and crossed, not filled
    beide,       // the area model's overlap, the product
};

// A piece of a line of text: words, or a fraction drawn stacked (numerator
// over denominator, as in the exercise). A numerator or denominator may be "?".
struct Stueck {
    std::string text;
    bool bruch = false;
    std::string oben;
    std::string unten;
    friend bool operator==(const Stueck&, const Stueck&) = default;
};
using Zeile = std::vector<Stueck>;

// A stretch of a strip, in wholes from its left end.
struct Abschnitt {
    Bruch von;
    Bruch bis;
    Farbe farbe = Farbe::erste;
    friend bool operator==(const Abschnitt&, const Abschnitt&) = default;
};

// Wholes side by side, each cut into `teile` equal parts (0: not cut, when
// the number of parts is what the pupil is asked for).
struct Streifen {
    Zeile name; // left of the strip: the fraction it shows
    int ganze = 1;
    int teile = 1;
    std::vector<Abschnitt> abschnitte;
    // Under each whole what it is ("1 Ganzes", "3/4"), where the strip is a
    // mixed number; empty for none. An empty name after a name: that name
    // goes on under this whole ("6/5" of 2 6/5 over the third and fourth).
    std::vector<Zeile> ganzeNamen;
    // Every `buendel`-th part line drawn thick, so that k small parts are seen
    // to make one part of the coarser strip (0: none).
    int buendel = 0;
    // The whole numbers 0, 1, 2 … under the strip's wholes, as on a ruler.
    bool ganzeZahlen = false;
    // Only 0 and 1 written: a task's value ends on a whole that is its answer,
    // so the wholes are counted, not read off.
    bool nurAnfang = false;
    // Parts nobody counts, only as far apart as the number line's ticks.
    bool teileNurGezeigt = false;
};

// The divisor's length laid along the strip above, from its left end, as
// often as it fits, and the share of one more that fits in the rest.
struct Boegen {
    Bruch laenge;
    int anzahl = 0;
    Bruch rest{0, 1};
    // Under each arc, the rest's last: "1-mal", "2-mal", "3/4-mal".
    std::vector<Zeile> namen;
};

// The area model of a product: a rectangle of whole squares, each cut into
// `spalten` columns and `zeilen` rows; the factor with more wholes (the first
// of two as long) shades columns, the other rows, each in its fraction's fill,
// and their overlap is the product.
struct Flaeche {
    Zeile spaltenName; // above the shaded columns: their factor
    Zeile zeilenName;  // left of the shaded rows: the other
    int spalten = 1;
    int gefaerbteSpalten = 0; // over all wholes
    int zeilen = 1;
    int gefaerbteZeilen = 0;
    int ganzeBreit = 1;
    int ganzeHoch = 1;
    bool ueberlappung = false; // the overlap marked as the product
    int seite = 0;             // pixels of one whole square's side
    Farbe spaltenFarbe = Farbe::erste;
    Farbe zeilenFarbe = Farbe::zweite;
};

// A quantity as counters in equal groups, some groups marked.
struct Steine {
    int gruppen = 1;
    int jeGruppe = 1;
    int markiert = 0;
    int spaltenJeGruppe = 1; // counters side by side in a group
    int gruppenJeReihe = 1;
    // The marked groups' counters filled in, as a solution shows them; a
    // task's groups are only outlined, and counting them is the pupil's step.
    bool ausgemalt = false;
};

// A value as a length on the number line: from 0, or a jump from `von` to the
// right (`anzahl` jumps of that length, end to end), or back to the left.
struct Strecke {
    Zeile name;
    Bruch wert;
    Farbe farbe = Farbe::erste;
    Bruch von{0, 1};
    int anzahl = 1;
    bool zurueck = false;
};

// Where a stretch ends: the far end of its last jump.
Bruch Ende(const Strecke& s);
// Its left and right end.
Bruch Links(const Strecke& s);
Bruch Rechts(const Strecke& s);

// Wholes labelled (every `beschriftet`-th), parts marked where they are wide
// enough (`teile`, 0 for none), every `buendel`-th of them longer.
struct Zahlenstrahl {
    int bis = 1;
    int teile = 0;
    int buendel = 0;
    int beschriftet = 1;
    // Only 0, 1 and the line's own end written (see Streifen::nurAnfang).
    bool nurAnfang = false;
    std::vector<Strecke> strecken;
};

// The whole numbers written under a strip and under the number line.
std::vector<int> GeschriebeneGanze(const Streifen& s);
std::vector<int> GeschriebeneGanze(const Zahlenstrahl& z);

struct Text {
    Zeile zeile;
    bool vorgelesen = true;   // false where the element it captions says the same
    Zeile gesprochen;         // read instead of the line: a sentence that two lines show
    bool fortsetzung = false; // the second line of such a sentence: close under the first
};

struct Element {
    std::variant<Text, Streifen, Boegen, Flaeche, Steine, Zahlenstrahl> inhalt;
    int y = 0;
    int hoehe = 0;
};

// A thin line down through strips `von` to `bis` (indices of elements) at the
// value `wert`: where two equal fractions end.
struct Gleichlinie {
    Bruch wert;
    std::size_t von = 0;
    std::size_t bis = 0;
};

struct Bild {
    Zeile ueberschrift;
    bool loesung = false; // shows a solution, its result included
    Zeile geloest;        // what the solution's heading says after "Lösung: "
    // The solution of the task before the one on screen, which is named so
    // that a pupil does not take its numbers for the new task's.
    bool letzteAufgabe = false;
    std::vector<Element> elemente;
    std::vector<Gleichlinie> linien;
    int ganzes = 0; // pixels of one whole on strips and the number line
    int breite = 0;
    int hoehe = 0;
};

// The layout, in pixels at 100 %.
inline constexpr int bildrand = 16;
inline constexpr int namensbreite = 120;                  // the strips' names
inline constexpr int streifenX = bildrand + namensbreite; // where 0 is
inline constexpr int streifenlaenge = 560;                // at most, for all wholes together
inline constexpr int bildbreite = streifenX + streifenlaenge + 2 * bildrand;
inline constexpr int ueberschriftHoehe = 48;
inline constexpr int textHoehe = 44;
inline constexpr int satzzeileHoehe = 30; // each line of a sentence in two lines
inline constexpr int streifenHoehe = 44;
inline constexpr int ganzeNamenHoehe = 40; // under a strip that names its wholes
inline constexpr int abstand = 12;
inline constexpr int boegenHoehe = 60;
inline constexpr int ganzeZahlenHoehe = 24; // under a strip that numbers its wholes
inline constexpr int streckenHoehe = 44;
inline constexpr int achsenHoehe = 44;
// Around the area model's squares their frame and, outside it, the product's
// outline; above them the column's name clear of both.
inline constexpr int flaechenRahmen = 2;
inline constexpr int produktRand = 3;
inline constexpr int flaechenNameHoehe = 42 + flaechenRahmen + produktRand;
inline constexpr int steinDurchmesser = 16;
inline constexpr int steinSchritt = 24;
inline constexpr int gruppenRand = 8;
// Strips show at most this many wholes, cut into at most this many parts,
// each at least this wide: parts a class can count from the back of the room.
// Larger values or finer parts go on the number line.
inline constexpr int hoechstensGanze = 4;
inline constexpr int hoechstensTeile = 24;
inline constexpr int mindestensTeilbreite = 15;
// The number line marks parts, and wholes, no closer together than this.
inline constexpr int mindestensStrichabstand = 6;
// Cell heights of the letters (ascent + descent, in pixels): large enough for
// the back of a classroom.
inline constexpr int ueberschriftZelle = 24;
inline constexpr int namensZelle = 20;
inline constexpr int textZelle = 20;
inline constexpr int kleineZelle = 16;
inline constexpr int kleinsteZelle = 9; // a line too long shrinks no further
// A division's arcs: how deep they reach, and the letters under them.
inline constexpr int bogenTiefe = 18;
inline constexpr int bogenZelle = textZelle - 2;

// Every how many wholes the number line has a tick, at `ganzes` pixels a whole.
int StrichSchritt(int ganzes);

// Wholes a strip of `wert` takes: the value rounded up, at least 1.
int GanzeFuer(Bruch wert);

// Where `wert` ends, in pixels from the left edge of the picture: exact to the
// pixel, so that equal values end at the same one.
int X(const Bild& bild, Bruch wert);

// Can the values be strips, with parts of `teile` per whole, in one picture?
// False when one is more than four wholes, a whole has more than 24 parts or a
// part would be narrower than 15 px.
bool AlsStreifen(const std::vector<Bruch>& werte, const std::vector<int>& teile);

// The pixels of a whole when the longest value takes `ganze` wholes.
int GanzesFuer(int ganze);

// Places the elements one under the other and sets the picture's size.
void Anordnen(Bild& bild);

// A solution shown while the next task is already on screen: its heading
// says whose solution it is.
void AlsLetzteAufgabe(Bild& bild);

// A fraction piece.
Stueck BruchStueck(Bruch bruch);
Stueck WortStueck(std::string text);

// `format` with %1 … %9 replaced by lines of pieces.
Zeile Satz(const std::string& format, std::initializer_list<Zeile> teile);
// A text with a count the same way, each %n the count as a piece of its own.
Zeile Satz(const Gezaehlt& text, std::initializer_list<Zeile> teile = {});

} // namespace quorimo::bild
