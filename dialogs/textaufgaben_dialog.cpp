/*
 * Runs the exercise in which a sentence names the operation, and adds a waiting state to CUebung's
 * check cycle. A right answer leads straight to the next task, as in the base class; after a wrong
 * one the answer is locked and the dialog waits until naechsteAufgabe arrives in OnCommand.
 * loesungGezeigt_ carries that state: it decides where the focus goes and whether berechnen is let
 * through, and Sperren is the one method that changes it.
 */
#include "dialogs/textaufgaben_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "exercises/rechenzeichen.h"
#include "illustration/bild_zu.h"
#include "translation/translation.h"

namespace quorimo {

namespace {

using namespace textaufgaben::felder;

constexpr std::array aufgabenfont{ersterZaehler,      ersterNenner, zweiterZaehler, zweiterNenner,
                                  gleichheitszeichen, zaehler,      nenner};
constexpr std::array loesungsfont{einleitung,
                                  und,
                                  punkt,
                                  anweisung,
                                  uebung::ergebniszeile,
                                  loesungGleichheitszeichen,
                                  loesungUngekuerzterZaehler,
                                  loesungUngekuerzterNenner,
                                  loesungGekuerzterZaehler,
                                  loesungGekuerzterNenner,
                                  loesungGanzeZahl};
// Emptied when the pupil moves on: the verdict and the solution.
constexpr std::array loesungsfelder{uebung::ergebniszeile,     loesungUngekuerzterZaehler,
                                    loesungUngekuerzterNenner, loesungGekuerzterZaehler,
                                    loesungGekuerzterNenner,   loesungGleichheitszeichen,
                                    loesungGanzeZahl};

} // namespace

// With zeichen empty the base class writes no sign, and OnInitDialog fills gleichheitszeichen
// instead. falschText is only marked for translation here; Berechnen translates it when it is
// shown.
CTextaufgaben::CTextaufgaben(Zufallsgenerator& generator)
    : CUebung({.vorlage = uebungsvorlagen::textaufgaben,
               .gesicht = {10, 230},
               .antwortfelder = textaufgaben::Antwortfelder,
               .loesungsbruchstriche = textaufgaben::Loesungsbruchstriche,
               .aufgabenfont = aufgabenfont,
               .loesungsfont = loesungsfont,
               .punktefelder = Punktefelder,
               .zeichen = std::nullopt,
               .falschText = QT_TRANSLATE_NOOP("Uebungen", "Falsch, richtig ist:")},
              generator) {
    // Moving on is guarded with the check: a Return pressed twice after a wrong
    // answer neither skips its solution nor judges the next task unanswered.
    GuardAgainstBounce(naechsteAufgabe);
}

// The base call comes last because it ends by setting the focus, and its return value reports
// that.
bool CTextaufgaben::OnInitDialog() {
    SetText(einleitung,
            translation::Translated("Textaufgaben", "Gegeben sind die beiden folgenden Brüche:"));
    SetText(und, translation::Translated("Textaufgaben", "und"));
    SetText(punkt, Gezeigt(Rechenzeichen::punkt));
    SetText(gleichheitszeichen, Gezeigt(Rechenzeichen::gleich));
    return CUebung::OnInitDialog();
}

void CTextaufgaben::OnCommand(int id) {
    if (id == naechsteAufgabe) {
        OnNaechsteAufgabe();
        return;
    }
    // "Berechnen" is disabled while a solution is shown, so a task counts once
    // however the command comes.
    if (id == uebung::berechnen && loesungGezeigt_) {
        return;
    }
    CUebung::OnCommand(id);
}

Feldtexte CTextaufgaben::Musterantwort() const {
    return textaufgaben::Musterantwort(aufgabe);
}

std::string CTextaufgaben::Kopfzeile() const {
    return textaufgaben::Kopfzeile(Spielername);
}

Feldtexte CTextaufgaben::NeueAufgabe() {
    aufgabe = textaufgaben::NeueAufgabe(generator);
    return textaufgaben::Aufgabentexte(aufgabe);
}

Pruefung CTextaufgaben::AntwortPruefen() {
    eingabeZaehler = GanzzahlAus(zaehler);
    eingabeNenner = GanzzahlAus(nenner);
    ergebnis = textaufgaben::Ergebnis(aufgabe);
    return textaufgaben::AntwortPruefen(aufgabe, eingabeZaehler, eingabeNenner);
}

int CTextaufgaben::Fokusfeld() const {
    // Ansagen puts the verdict on this control. While the answer fields are disabled it has to be
    // the button, since a disabled field cannot take the focus.
    return loesungGezeigt_ ? naechsteAufgabe : Antwortfeld();
}

// No new task is drawn here, so aufgabenZaehler_ stays the same: Berechnen then speaks the verdict
// alone and does not head the solution picture as the last task's.
void CTextaufgaben::NachFalscherAntwort() {
    // The task stays beside its solution until the pupil moves on.
    Sperren(true);
}

void CTextaufgaben::OnNaechsteAufgabe() {
    // This runs outside the check cycle, so AufgabeZeigen also renews the descriptions of the
    // answer fields at once.
    AufgabeZeigen();
    for (const int feld : loesungsfelder) {
        SetText(feld, "");
    }
    for (const int feld : textaufgaben::Antwortfelder) {
        SetText(feld, "");
    }
    LoesungsbruchstricheZeigen(false);
    LoesungsbildVergessen();
    // Unlocking comes before the focus: Fokusfeld reads loesungGezeigt_ and would otherwise still
    // name the button that is about to disappear.
    Sperren(false);
    SetFocusTo(Fokusfeld());
}

void CTextaufgaben::Sperren(bool gesperrt) {
    loesungGezeigt_ = gesperrt;
    for (const int feld : textaufgaben::Antwortfelder) {
        Enable(feld, !gesperrt);
    }
    Enable(uebung::berechnen, !gesperrt);
    Show(naechsteAufgabe, gesperrt);
}

Regelseite CTextaufgaben::Rechenregel() const {
    return RegelseiteFuer(aufgabe);
}

bild::Bild CTextaufgaben::Aufgabenbild() const {
    return bild::BildZu(aufgabe, bild::Stand::aufgabe);
}

bild::Bild CTextaufgaben::Loesungsbild() const {
    return bild::BildZu(aufgabe, bild::Stand::loesung);
}

} // namespace quorimo
