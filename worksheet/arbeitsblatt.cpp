/*
 * Turns tasks of the exercises into a printable sheet, each task laid out as rows of cells, once
 * for the pupil with boxes to fill in and once solved for the key. Erstellen seeds one generator
 * with the sheet's number and has Ziehen draw until enough different tasks are found; Ziehen draws
 * again what does not suit paper and hands the task to the builder for its kind. Fuer reaches the
 * same builders from a task already at hand, without a draw. The builders take the solved rows
 * mainly from the exercise's own solution fields, through Loesungszeile. AlsText writes a row as
 * plain text, which also serves to recognise a repeated task.
 */
#include "worksheet/arbeitsblatt.h"

#include "engine/uebersetzung.h"
#include "engine/zahlen.h"
#include "engine/zufall.h"
#include "exercises/grund1.h"
#include "exercises/grund2.h"
#include "exercises/rechenzeichen.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <type_traits>

namespace quorimo::arbeitsblatt {

namespace {
// The four operations' instruction, one text for the three kinds of sheet.
constexpr const char* berechne =
    UEBERSETZBAR("Arbeitsblatt", "Berechne! Du darfst das Ergebnis kürzen. Ist es eine "
                                 "ganze Zahl, schreibe sie mit dem Nenner 1.");
} // namespace

// In "mit dem Nenner 1" a no-break space keeps the 1 on its word's line, where
// alone at a line's start it reads as a task's number.
const std::array<Uebungsangabe, 8> uebungen{{
    {Uebung::kuerzen, "kuerzen", UEBERSETZBAR("Vorlagen", "Kürzen"),
     UEBERSETZBAR("Arbeitsblatt", "Kürze die Brüche so weit wie möglich! Ist das Ergebnis "
                                  "eine ganze Zahl, schreibe sie mit dem Nenner 1.")},
    {Uebung::erweitern, "erweitern", UEBERSETZBAR("Vorlagen", "Erweitern"),
     UEBERSETZBAR("Arbeitsblatt", "Ergänze den fehlenden Zähler oder Nenner!")},
    {Uebung::kehrbruch, "kehrbruch", UEBERSETZBAR("Vorlagen", "Kehrbruch"),
     UEBERSETZBAR("Arbeitsblatt",
                  "Bilde den Kehrbruch! Du darfst ihn kürzen. Ist er eine ganze Zahl, schreibe "
                  "sie mit dem Nenner 1 (zum Beispiel 5/1).")},
    {Uebung::gleicheNenner, "gleiche-nenner",
     UEBERSETZBAR("Vorlagen", "Grundrechenarten / gleiche Nenner"), berechne},
    {Uebung::verschiedeneNenner, "verschiedene-nenner",
     UEBERSETZBAR("Vorlagen", "Grundrechenarten / verschiedene Nenner"), berechne},
    {Uebung::bruchteile, "bruchteile", UEBERSETZBAR("Vorlagen", "Bruchteilrechnung"),
     UEBERSETZBAR("Arbeitsblatt", "Berechne den Bruchteil!")},
    {Uebung::textaufgaben, "textaufgaben", UEBERSETZBAR("Vorlagen", "Textaufgaben"),
     UEBERSETZBAR("Arbeitsblatt",
                  "Gegeben sind jeweils zwei Brüche. Rechne mit ihnen, wie es der Satz sagt! Du "
                  "darfst das Ergebnis kürzen. Ist es eine ganze Zahl, schreibe sie mit dem "
                  "Nenner 1.")},
    {Uebung::gemischt, "gemischt", UEBERSETZBAR("Vorlagen", "Grundrechenarten gemischt"), berechne},
}};

const Uebungsangabe& Angabe(Uebung uebung) {
    for (const Uebungsangabe& angabe : uebungen) {
        if (angabe.uebung == uebung) {
            return angabe;
        }
    }
    // A value the table does not list gets the first entry, Kürzen, the same exercise Ziehen falls
    // back to.
    return uebungen.front();
}

// The short name must match the table's exactly, hyphen and lower case included: "gleiche-nenner"
// is found, "Gleiche-Nenner" is not.
std::optional<Uebung> UebungZuKurzname(std::string_view kurzname) {
    for (const Uebungsangabe& angabe : uebungen) {
        if (kurzname == angabe.kurzname) {
            return angabe.uebung;
        }
    }
    return std::nullopt;
}

namespace {

// Digits only, with spaces around them; from_chars reads no sign or spaces
// itself, and reports a value too large for the type.
template <typename Zahl>
std::optional<Zahl> ZahlLesen(std::string_view text, Zahl kleinste, Zahl groesste) {
    // Only the plain space is trimmed; a tab stays and fails the digit check below.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // An empty text has to be refused by itself, as all_of holds for an empty range. The digit
    // check also keeps a minus from from_chars, which would accept it for a signed type such as
    // int: "-5" ends here.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char z) { return z >= '0' && z <= '9'; })) {
        return std::nullopt;
    }
    Zahl wert{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // Both bounds are inclusive. Leading zeros do no harm, "007" reads as 7, and a number too
    // large for the type comes back as an error, not as a wrapped value.
    if (fehler != std::errc{} || ende != text.data() + text.size() || wert < kleinste ||
        wert > groesste) {
        return std::nullopt;
    }
    return wert;
}

Zelle Text(std::string text) {
    // The exercises space their lines for a screen's fields ("=   5"); on
    // paper one space does.
    std::string eng;
    // A space is kept only after a character that is no space, so leading ones vanish and a run
    // shrinks to one: "=   5" becomes "= 5". A no-break space has other bytes and passes
    // unchanged.
    for (const char z : text) {
        if (z != ' ' || (!eng.empty() && eng.back() != ' ')) {
            eng += z;
        }
    }
    while (!eng.empty() && eng.back() == ' ') {
        eng.pop_back();
    }
    // Without a lower part the cell is a plain text; a lower part is what makes it a fraction,
    // here and in AlsText.
    return {{std::move(eng)}, std::nullopt};
}

// On paper the school's signs; the arrow to a reciprocal as an arrow, which
// a class reads where "=>" reads as "daraus folgt".
Zelle Zeichen(Rechenzeichen zeichen) {
    Zelle zelle = Text(zeichen == Rechenzeichen::pfeil ? "→" : Geschrieben(zeichen));
    // Text leaves this mark alone, so a sign has to go through Zeichen to be known as one.
    zelle.zeichen = true;
    return zelle;
}

Zelle Bruchzelle(int zaehler, int nenner) {
    return {{GanzzahlText(zaehler)}, Stelle{GanzzahlText(nenner)}};
}

// A box carries no text of its own; AlsText shows "□" for it. bruchkasten copies this value, so
// kasten has to stay defined above it.
const Stelle kasten{{}, true};
const Zelle bruchkasten{kasten, kasten};

// The sign a field shows as the exercise writes it ("=", "=>"), if it is one.
std::optional<Rechenzeichen> AlsZeichen(const std::string& text) {
    // The comparison is with the whole text as Gezeigt gives it for the screen, not with the paper
    // form from Geschrieben. "=   5" is therefore no sign but a text with a number in it.
    for (const Rechenzeichen zeichen : {Rechenzeichen::gleich, Rechenzeichen::pfeil}) {
        if (text == Gezeigt(zeichen)) {
            return zeichen;
        }
    }
    return std::nullopt;
}

// A place of a solution row: a field alone, or a fraction of two fields.
struct Platz {
    // The exercise's number for the field, by which Loesungszeile finds its text.
    int feld = 0;
    // 0 stands for no denominator, so the place is a single field.
    int nennerFeld = 0;
    // Set to `feld` for a remark after the result (its factors).
    int klammer = 0;
};

// The solution row as the exercise's fields give it, in the order it is read;
// an empty field (a whole number where there is none) is left out.
Zeile Loesungszeile(const Feldtexte& texte, std::initializer_list<Platz> plaetze) {
    Zeile zeile;
    for (const Platz& platz : plaetze) {
        const auto oben = std::find_if(texte.begin(), texte.end(),
                                       [&](const Feldtext& t) { return t.feld == platz.feld; });
        // Builders may therefore list places that exclude each other, such as a reduced fraction
        // and a whole number: the one the exercise leaves empty drops out and the row closes up.
        // For a fraction the numerator alone decides.
        if (oben == texte.end() || oben->text.empty()) {
            continue;
        }
        // Tested before the signs, so a place with a denominator becomes a fraction whatever its
        // numerator's text is.
        if (platz.nennerFeld != 0) {
            const std::string* unten = TextVon(texte, platz.nennerFeld);
            zeile.push_back({{oben->text}, Stelle{unten != nullptr ? *unten : std::string{}}});
        } else if (const std::optional<Rechenzeichen> zeichen =
                       oben->zeichen ? oben->zeichen : AlsZeichen(oben->text)) {
            // The sign the field itself names comes first; its text is compared only where it
            // names none.
            zeile.push_back(Zeichen(*zeichen));
        } else if (platz.feld == platz.klammer) {
            // "Faktor(en): 2 2 3" after a result reads as part of it: in
            // brackets, and not at all where nothing reduces.
            if (oben->text.find_first_of("0123456789") != std::string::npos) {
                zeile.push_back(Text("(" + oben->text + ")"));
            }
        } else {
            // What is left is words or whole numbers; Text also tightens them, so a field "=   5"
            // becomes the one cell "= 5".
            zeile.push_back(Text(oben->text));
        }
    }
    return zeile;
}

Blattaufgabe Kuerzen(const kuerzen::Aufgabe& a) {
    namespace f = kuerzen::felder;
    // The last place names its field twice with 0 between, which marks it as the remark in
    // brackets and not as a fraction.
    return {Uebung::kuerzen,
            a,
            {{Bruchzelle(a.zaehler, a.nenner), Zeichen(Rechenzeichen::gleich), bruchkasten}},
            {Loesungszeile(kuerzen::Loesung(a),
                           {{f::loesungZaehlerDerAufgabe, f::loesungNennerDerAufgabe},
                            {f::loesungGleichheitszeichen},
                            {f::loesungGekuerzterZaehler, f::loesungGekuerzterNenner},
                            {f::loesungGanzeZahl},
                            {f::loesungKuerzungsfaktoren, 0, f::loesungKuerzungsfaktoren}})}};
}

Blattaufgabe Erweitern(const erweitern::Aufgabe& a) {
    namespace f = erweitern::felder;
    // Exactly one half of the extended fraction is asked for; an answer field other than the
    // numerator counts as the denominator.
    const bool zaehlerGesucht = erweitern::Antwortfeld(a) == f::zaehler;
    // The half not asked for is printed as given. For 2/3 extended to 8/12 the row reads 2/3 =
    // □/12 when the numerator is sought, and 2/3 = 8/□ otherwise.
    const Zelle erweitert{zaehlerGesucht ? kasten : Stelle{GanzzahlText(a.ergebnisZaehler)},
                          zaehlerGesucht ? Stelle{GanzzahlText(a.ergebnisNenner)} : kasten};
    return {Uebung::erweitern,
            a,
            {{Bruchzelle(a.zaehler, a.nenner), Zeichen(Rechenzeichen::gleich), erweitert}},
            {Loesungszeile(erweitern::Loesung(a),
                           {{f::loesungZaehlerDerAufgabe, f::loesungNennerDerAufgabe},
                            {f::loesungGleichheitszeichen},
                            {f::loesungErweiterterZaehler, f::loesungErweiterterNenner},
                            {f::loesungErweiterungsfaktor, 0, f::loesungErweiterungsfaktor}})}};
}

Blattaufgabe Kehrbruch(const kehrbruch::Aufgabe& a) {
    namespace f = kehrbruch::felder;
    Zeile aufgabe;
    // 0 means there is no whole number, so a plain fraction is printed without a 0 in front of it.
    if (a.ganzes != 0) {
        aufgabe.push_back(Text(GanzzahlText(a.ganzes)));
    }
    aufgabe.push_back(Bruchzelle(a.zaehler, a.nenner));
    aufgabe.push_back(Zeichen(Rechenzeichen::pfeil));
    aufgabe.push_back(bruchkasten);
    Zeile loesung = Loesungszeile(kehrbruch::Loesung(a),
                                  {{f::loesungUnechterZaehler, f::loesungNennerDerAufgabe},
                                   {f::loesungPfeil},
                                   {f::loesungZaehlerDesKehrbruchs, f::loesungNennerDesKehrbruchs},
                                   {f::loesungGleichheitszeichen},
                                   {f::loesungGekuerzterZaehler, f::loesungGekuerzterNenner},
                                   {f::loesungGanzeZahl}});
    if (a.ganzes != 0) {
        // The key shows the step a class writes first: the mixed number as
        // one fraction.
        const Zeile schritt{Text(GanzzahlText(a.ganzes)), Bruchzelle(a.zaehler, a.nenner),
                            Zeichen(Rechenzeichen::gleich)};
        // The step goes before the row the fields gave, which opens with the improper fraction.
        // For 2 1/3 the key starts "2 1/3 =" and goes on with 7/3, the arrow and 3/7.
        loesung.insert(loesung.begin(), schritt.begin(), schritt.end());
    }
    return {Uebung::kehrbruch, a, {aufgabe}, {loesung}};
}

Blattaufgabe Grundrechenart(Uebung uebung, const grundrechenarten::Aufgabe& a) {
    namespace f = grundrechenarten::felder;
    // Any exercise but gleicheNenner is reckoned by grund2. Ziehen and Fuer therefore settle on
    // one of the two kinds before calling, and gemischt does not arrive here.
    const Bruch ergebnis =
        uebung == Uebung::gleicheNenner ? grund1::Ergebnis(a) : grund2::Ergebnis(a);
    Zeile loesung = Loesungszeile(grundrechenarten::Loesung(a, ergebnis),
                                  {{f::loesungErsterZaehler, f::loesungErsterNenner},
                                   {f::loesungRechenzeichen},
                                   {f::loesungZweiterZaehler, f::loesungZweiterNenner},
                                   {f::loesungGleichheitszeichen},
                                   {f::loesungUngekuerzterZaehler, f::loesungUngekuerzterNenner},
                                   {f::loesungGleichheitszeichenGekuerzt},
                                   {f::loesungGekuerzterZaehler, f::loesungGekuerzterNenner},
                                   {f::loesungGanzeZahl}});
    // The first four cells are the first fraction, the sign, the second fraction and the equals
    // sign. More than four means a result follows, which the step's own closing equals sign needs
    // after it.
    if (a.rechenart == grundrechenarten::geteilt && loesung.size() > 4) {
        // On paper the class writes the step: times the reciprocal.
        const Zeile schritt{Bruchzelle(a.zaehler1, a.nenner1), Zeichen(Rechenzeichen::mal),
                            Bruchzelle(a.nenner2, a.zaehler2), Zeichen(Rechenzeichen::gleich)};
        // The reciprocal comes from swapping the second fraction's numbers in the step. For 1/2
        // divided by 3/4 the cells 1/2, times, 4/3, equals go in after the first equals sign, and
        // the result moves behind them. The offset counts on the first four places all being
        // filled; a place dropped there would shift it.
        loesung.insert(loesung.begin() + 4, schritt.begin(), schritt.end());
    }
    return {
        uebung,
        a,
        {{Bruchzelle(a.zaehler1, a.nenner1), Zeichen(grundrechenarten::ZeichenFuer(a.rechenart)),
          Bruchzelle(a.zaehler2, a.nenner2), Zeichen(Rechenzeichen::gleich), bruchkasten}},
        {loesung}};
}

Blattaufgabe Bruchteile(const bruchteil::Aufgabe& a) {
    namespace f = bruchteil::felder;
    const Feldtexte texte = bruchteil::Aufgabentexte(a);
    // Aufgabentexte has to supply both the question and the quantity, as their texts are used
    // directly. The answer is one box without a denominator, unlike the fraction boxes of the
    // other exercises.
    return {
        Uebung::bruchteile,
        a,
        {{Text(*TextVon(texte, f::frage)),
          Bruchzelle(a.zaehler, a.nenner),
          Text(*TextVon(texte, f::menge)),
          {kasten, std::nullopt}}},
        {Loesungszeile(bruchteil::Loesung(a),
                       {{f::loesungZaehlerDerAufgabe, f::loesungNennerDerAufgabe}, {f::loesung}})}};
}

Blattaufgabe Textaufgaben(const textaufgaben::Aufgabe& a) {
    namespace f = textaufgaben::felder;
    const textaufgaben::Rechenweg weg = textaufgaben::Weg(a);
    const Rechenzeichen art2 = textaufgaben::Beschreibung(a.satzNummer).art2;
    // This row is built from the worked calculation, not from solution fields: the two operands in
    // the order Weg gives them, joined by the sentence's second sign. The fields follow as a
    // second row.
    const Zeile arbeit{Bruchzelle(weg.links.zaehler, weg.links.nenner), Zeichen(art2),
                       Bruchzelle(weg.rechts.zaehler, weg.rechts.nenner),
                       Zeichen(Rechenzeichen::gleich),
                       Bruchzelle(weg.ergebnis.zaehler, weg.ergebnis.nenner)};
    // The task takes three rows: the two fractions, the sentence, the answer. "und" is translated
    // while the task is built, so the cells keep the language of that moment; after a change of
    // language Fuer can build them anew from the same task.
    return {Uebung::textaufgaben,
            a,
            {{Bruchzelle(a.zaehler1, a.nenner1), Text(Uebersetzt("Textaufgaben", "und")),
              Bruchzelle(a.zaehler2, a.nenner2)},
             {Text(textaufgaben::Satz(a.satzNummer, a.zahl))},
             {Zeichen(Rechenzeichen::gleich), bruchkasten}},
            {arbeit, Loesungszeile(textaufgaben::Loesung(a),
                                   {{f::loesungUngekuerzterZaehler, f::loesungUngekuerzterNenner},
                                    {f::loesungGleichheitszeichen},
                                    {f::loesungGekuerzterZaehler, f::loesungGekuerzterNenner},
                                    {f::loesungGanzeZahl}})}};
}

// Draws one task and lays it out. Draws rejected here use up the generator as well, so a change to
// the conditions below changes which tasks a sheet's number stands for.
Blattaufgabe Ziehen(Uebung uebung, Zufallsgenerator& generator) {
    switch (uebung) {
    case Uebung::kuerzen:
        return Kuerzen(kuerzen::NeueAufgabe(generator));
    case Uebung::erweitern:
        return Erweitern(erweitern::NeueAufgabe(generator));
    case Uebung::kehrbruch: {
        // On paper a mixed number has a proper fraction beside its whole
        // number ("2 6/5" is drawn again).
        kehrbruch::Aufgabe a = kehrbruch::NeueAufgabe(generator);
        // Only a task with a whole number is held to this; 6/5 standing alone is kept.
        while (a.ganzes != 0 && a.zaehler >= a.nenner) {
            a = kehrbruch::NeueAufgabe(generator);
        }
        return Kehrbruch(a);
    }
    case Uebung::gleicheNenner:
        return Grundrechenart(uebung, grund1::NeueAufgabe(generator));
    case Uebung::verschiedeneNenner: {
        // On paper a task of different denominators has different ones.
        grundrechenarten::Aufgabe a = grund2::NeueAufgabe(generator);
        while (a.nenner1 == a.nenner2) {
            a = grund2::NeueAufgabe(generator);
        }
        return Grundrechenart(uebung, a);
    }
    case Uebung::bruchteile:
        return Bruchteile(bruchteil::NeueAufgabe(generator));
    case Uebung::textaufgaben:
        return Textaufgaben(textaufgaben::NeueAufgabe(generator));
    case Uebung::gemischt:
        // One extra draw picks the kind, even for equal and odd for different denominators, before
        // the task itself is drawn. The result carries the kind picked, not gemischt, so a mixed
        // sheet holds tasks of both kinds.
        return Ziehen(generator.Ziehen() % 2 == 0 ? Uebung::gleicheNenner
                                                  : Uebung::verschiedeneNenner,
                      generator);
    }
    // Reached only by a value outside the cases above.
    return Ziehen(Uebung::kuerzen, generator);
}

// Two tasks count as the same when their printed rows agree, whatever else their data holds; the
// key plays no part. The line feed keeps the rows apart, so that different splits of the same text
// stay different.
std::string Schluessel(const Blattaufgabe& aufgabe) {
    std::string schluessel;
    for (const Zeile& zeile : aufgabe.aufgabe) {
        schluessel += AlsText(zeile) + '\n';
    }
    return schluessel;
}

} // namespace

// Lays out a known task without drawing. The type held in the variant picks the builder; `uebung`
// matters only for the four operations, where both kinds share one type.
Blattaufgabe Fuer(Uebung uebung, const Quelle& quelle) {
    return std::visit(
        [uebung](const auto& a) -> Blattaufgabe {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, kuerzen::Aufgabe>) {
                return Kuerzen(a);
            } else if constexpr (std::is_same_v<A, erweitern::Aufgabe>) {
                return Erweitern(a);
            } else if constexpr (std::is_same_v<A, kehrbruch::Aufgabe>) {
                return Kehrbruch(a);
            } else if constexpr (std::is_same_v<A, grundrechenarten::Aufgabe>) {
                // Everything but gleicheNenner, gemischt among it, is taken as different
                // denominators, so the caller should pass the kind stored with the task and not
                // the sheet's.
                return Grundrechenart(
                    uebung == Uebung::gleicheNenner ? uebung : Uebung::verschiedeneNenner, a);
            } else if constexpr (std::is_same_v<A, bruchteil::Aufgabe>) {
                return Bruchteile(a);
            } else {
                // The last type has no test of its own. Another type added to Quelle would land
                // here and needs its own branch above.
                return Textaufgaben(a);
            }
        },
        quelle);
}

// A number outside the limits is refused here, whereas Erstellen pulls it to the nearer limit.
std::optional<int> AnzahlLesen(std::string_view text) {
    return ZahlLesen<int>(text, minAufgaben, maxAufgaben);
}

// Read as 32 bits without a sign, so 4294967296 is already too large for the type, before the
// limits are looked at.
std::optional<std::uint32_t> NummerLesen(std::string_view text) {
    return ZahlLesen<std::uint32_t>(text, minNummer, maxNummer);
}

// Tasks stand in the order they are drawn, and the count only decides where drawing stops. As long
// as the draws depend on the generator alone, a sheet of 10 tasks is the beginning of a sheet of
// 20 with the same number and exercise.
Blatt Erstellen(Uebung uebung, int anzahl, std::uint32_t nummer) {
    anzahl = std::clamp(anzahl, minAufgaben, maxAufgaben);
    Blatt blatt{uebung, nummer, {}};
    Zufallsgenerator generator(nummer);
    std::set<std::string> gesehen;
    // A task already on the sheet is drawn again; the exercises' pools hold
    // far more tasks than a sheet, so the bound is never reached in practice,
    // and the sheet stays finite if it were.
    constexpr int versucheJeAufgabe = 1000;
    // Each call of Ziehen counts, kept or not: 10 tasks allow 10000 calls. If they ran out, the
    // sheet would hold fewer tasks than asked for, so its size is the number to go by.
    for (int versuche = 0;
         static_cast<int>(blatt.aufgaben.size()) < anzahl && versuche < anzahl * versucheJeAufgabe;
         ++versuche) {
        Blattaufgabe aufgabe = Ziehen(uebung, generator);
        // insert reports true only for a key not seen before. The key is made before the task is
        // moved onto the sheet, since nothing can be read from it reliably afterwards.
        if (gesehen.insert(Schluessel(aufgabe)).second) {
            blatt.aufgaben.push_back(std::move(aufgabe));
        }
    }
    return blatt;
}

// Cells are joined by one space and a fraction's halves by a slash, with "□" for a box: 2/3 =
// □/12. Schluessel builds on this form, so a change here also changes which tasks count as
// repeated.
std::string AlsText(const Zeile& zeile) {
    const auto stelle = [](const Stelle& s) { return s.kasten ? std::string("□") : s.text; };
    std::string text;
    for (const Zelle& zelle : zeile) {
        if (!text.empty()) {
            text += ' ';
        }
        text += stelle(zelle.oben);
        if (zelle.unten) {
            text += '/' + stelle(*zelle.unten);
        }
    }
    return text;
}

} // namespace quorimo::arbeitsblatt
