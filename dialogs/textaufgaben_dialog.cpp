#include "dialogs/textaufgaben_dialog.h"

#include "dialogs/uebungsvorlagen.h"
#include "exercises/rechenzeichen.h"
#include "illustration/bild_zu.h"
#include "translation/translation.h"

namespace quorimo {

namespace {

constexpr std::array aufgabenfont{1038, 1039, 1019, 1020, 1029, 1016, 1017};
constexpr std::array loesungsfont{1025, 1026, 1027, 1028, 1013, 1037, 1014, 1015, 1035, 1036, 1040};
// Emptied when the pupil moves on: the verdict and the solution.
constexpr std::array loesungsfelder{1013, 1014, 1015, 1035, 1036, 1037, 1040};

} // namespace

CTextaufgaben::CTextaufgaben(Zufallsgenerator& generator)
    : CUebung({.vorlage = uebungsvorlagen::textaufgaben,
               .gesicht = {10, 230},
               .antwortfelder = textaufgaben::Antwortfelder,
               .loesungsbruchstriche = textaufgaben::Loesungsbruchstriche,
               .aufgabenfont = aufgabenfont,
               .loesungsfont = loesungsfont,
               .auswertungsfeld = {1030, 1031, 1032},
               .zeichen = std::nullopt,
               .falschText = QT_TRANSLATE_NOOP("Uebungen", "Falsch, richtig ist:")},
              generator) {
    // Moving on is guarded with the check: a Return pressed twice after a wrong
    // answer neither skips its solution nor judges the next task unanswered.
    GuardAgainstBounce(naechsteAufgabe);
}

bool CTextaufgaben::OnInitDialog() {
    SetText(1025,
            translation::Translated("Textaufgaben", "Gegeben sind die beiden folgenden Brüche:"));
    SetText(1026, translation::Translated("Textaufgaben", "und"));
    SetText(1027, Gezeigt(Rechenzeichen::punkt));
    SetText(1029, Gezeigt(Rechenzeichen::gleich));
    return CUebung::OnInitDialog();
}

void CTextaufgaben::OnCommand(int id) {
    if (id == naechsteAufgabe) {
        OnNaechsteAufgabe();
        return;
    }
    // "Berechnen" is disabled while a solution is shown, so a task counts once
    // however the command comes.
    if (id == berechnen && loesungGezeigt_) {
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
    eingabeZaehler = GanzzahlAus(1016);
    eingabeNenner = GanzzahlAus(1017);
    ergebnis = textaufgaben::Ergebnis(aufgabe);
    return textaufgaben::AntwortPruefen(aufgabe, eingabeZaehler, eingabeNenner);
}

int CTextaufgaben::Fokusfeld() const {
    return loesungGezeigt_ ? naechsteAufgabe : Antwortfeld();
}

void CTextaufgaben::NachFalscherAntwort() {
    // The task stays beside its solution until the pupil moves on.
    Sperren(true);
}

void CTextaufgaben::OnNaechsteAufgabe() {
    AufgabeZeigen();
    for (const int feld : loesungsfelder) {
        SetText(feld, "");
    }
    for (const int feld : textaufgaben::Antwortfelder) {
        SetText(feld, "");
    }
    LoesungsbruchstricheZeigen(false);
    LoesungsbildVergessen();
    Sperren(false);
    SetFocusTo(Fokusfeld());
}

void CTextaufgaben::Sperren(bool gesperrt) {
    loesungGezeigt_ = gesperrt;
    for (const int feld : textaufgaben::Antwortfelder) {
        Enable(feld, !gesperrt);
    }
    Enable(berechnen, !gesperrt);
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
