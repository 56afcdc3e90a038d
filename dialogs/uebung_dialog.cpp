#include "dialogs/uebung_dialog.h"

#include "dialogs/bild_dialog.h"
#include "engine/zahlen.h"
#include "exercises/rechenzeichen.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "translation/translation.h"

#include <string>

namespace quorimo {

Feldlagen FeldlagenAus(const platform::DialogTemplate& vorlage) {
    Feldlagen lagen;
    for (const platform::ControlTemplate& c : vorlage.controls) {
        if (c.id != platform::noId) {
            // in the pupil's language, as the control itself is named
            lagen.push_back(
                {c.id, c.x, c.y,
                 translation::Translated(translation::templates,
                                         c.accessibleName.empty() ? c.text : c.accessibleName)
                     .toStdString()});
        }
    }
    return lagen;
}

static_assert(platform::maxAnswerDigits == maxAntwortStellen,
              "answer fields take as many digits as the check reads");

CUebung::CUebung(const Aufbau& aufbau, Zufallsgenerator& generator)
    : Dialog(aufbau.vorlage), generator(generator), aufbau_(aufbau),
      feldlagen_(FeldlagenAus(aufbau.vorlage)), aufgabenfont_(platform::DialogFont(26)),
      loesungsfont_(platform::DialogFont(16)) {
    // A double click or a Return pressed twice judges one answer, not the
    // emptied fields after it.
    GuardAgainstBounce(uebung::berechnen);
    AddHelpMenuItem(translation::Translated("Uebungen", "Rechenregel zu dieser Aufgabe\tF1"));
    AddIllustrationMenuItem(translation::Translated("Uebungen", "Bild zur Aufgabe\tF2"));
}

bool CUebung::OnInitDialog() {
    LoesungsbruchstricheZeigen(false);
    LoesungsbildVergessen();
    SetText(uebung::kopfzeile, Kopfzeile());
    antwortRichtig = false;
    PunktestandZeigen();
    AufgabeZeigen();
    if (aufbau_.zeichen) {
        SetText(uebung::zeichenfeld, Gezeigt(*aufbau_.zeichen));
    }
    for (const int feld : aufbau_.aufgabenfont) {
        SetControlFont(feld, aufgabenfont_);
    }
    for (const int feld : aufbau_.loesungsfont) {
        SetControlFont(feld, loesungsfont_);
    }
    SetFocusTo(Fokusfeld());
    return false; // the focus is set
}

void CUebung::OnCommand(int id) {
    if (id == uebung::berechnen) {
        Berechnen();
        return;
    }
    Dialog::OnCommand(id);
}

void CUebung::Berechnen() {
    const Pruefung pruefung = AntwortPruefen();
    // In words before the next task replaces the one just judged.
    const std::string urteil = UrteilVorgelesen(pruefung.richtig, Musterantwort(), feldlagen_);
    punkte.Zaehlen(pruefung.richtig);
    antwortRichtig = pruefung.richtig;

    if (pruefung.richtig) {
        DrawPicture(laechelndesGesicht, aufbau_.gesicht,
                    translation::Translated("Uebungen", "Lächelndes Gesicht: richtig"));
        SetText(uebung::ergebniszeile, translation::Translated("Uebungen", "Richtig!"));
    } else {
        DrawPicture(traurigesGesicht, aufbau_.gesicht,
                    translation::Translated("Uebungen", "Trauriges Gesicht: falsch"));
        SetText(uebung::ergebniszeile, translation::Translated("Uebungen", aufbau_.falschText));
    }
    if (pruefung.richtig) {
        LoesungsbildVergessen();
    } else {
        loesungsbild_ = Loesungsbild(); // while the task is still the one judged
    }
    // Filled after a wrong answer, emptied after a right one.
    for (const Feldtext& t : pruefung.loesung) {
        SetText(t.feld, t.text);
    }
    for (const int feld : aufbau_.antwortfelder) {
        SetText(feld, "");
    }
    LoesungsbruchstricheZeigen(!pruefung.richtig);
    PunktestandZeigen();

    const int aufgabenVorher = aufgabenZaehler_;
    imPruefen_ = true;
    if (pruefung.richtig) {
        AufgabeZeigen();
    } else {
        NachFalscherAntwort();
    }
    imPruefen_ = false;
    if (loesungsbild_ && aufgabenZaehler_ != aufgabenVorher) {
        // the next task is on screen beside this solution
        bild::AlsLetzteAufgabe(*loesungsbild_);
    }
    Ansagen(aufgabenZaehler_ == aufgabenVorher ? urteil : urteil + ' ' + aufgabeVorgelesen_);
}

void CUebung::PunktestandZeigen() {
    const auto& [richtigFeld, falschFeld, prozentFeld] = aufbau_.punktefelder;
    prozent = Prozent(punkte.richtig, punkte.gesamt);
    SetText(richtigFeld, GerundetText(punkte.richtig));
    SetText(falschFeld, GerundetText(punkte.falsch));
    SetText(prozentFeld, ProzentText(prozent));
}

void CUebung::AufgabeZeigen() {
    const Feldtexte texte = NeueAufgabe();
    for (const Feldtext& t : texte) {
        SetText(t.feld, t.text);
    }
    ++aufgabenZaehler_;
    aufgabeVorgelesen_ = AufgabeVorgelesen(texte, feldlagen_);
    if (!imPruefen_) {
        for (const int feld : aufbau_.antwortfelder) {
            SetDescription(feld, aufgabeVorgelesen_);
        }
    }
}

void CUebung::Ansagen(const std::string& ansage) {
    const int ziel = Fokusfeld();
    // A screen reader reads a description when the focus arrives. It cannot
    // read a changed one where the focus already is: Qt's bridge to it sends
    // the object instead of the new text. So the focus arrives anew each time,
    // by way of the result line, and the field is described before it does.
    if (HasFocus(ziel)) {
        SetFocusTo(uebung::ergebniszeile);
    }
    SetDescription(ziel, ansage);
    SetFocusTo(ziel);
    for (const int feld : aufbau_.antwortfelder) {
        if (feld != ziel) {
            SetDescription(feld, aufgabeVorgelesen_);
        }
    }
}

void CUebung::LoesungsbruchstricheZeigen(bool zeigen) {
    for (const int strich : aufbau_.loesungsbruchstriche) {
        Show(strich, zeigen);
    }
}

void CUebung::LoesungsbildVergessen() {
    loesungsbild_.reset();
}

std::string CUebung::Antworttext(int feld) const {
    return GetText(feld, static_cast<int>(maxAntwortStellen) + 1);
}

int CUebung::GanzzahlAus(int feld) const {
    return AntwortAlsGanzzahl(Antworttext(feld));
}

platform::Colours CUebung::OnCtlColor(int id, platform::ColourRequest request) const {
    if (id == uebung::ergebniszeile) {
        return {antwortRichtig ? platform::verdictRight : platform::verdictWrong, std::nullopt,
                QColor(255, 255, 255)};
    }
    return platform::WhiteDialogColours(request, QColor(0, 0, 0));
}

void CUebung::OnActivate() {
    SetFocusTo(Fokusfeld());
}

bild::Bild CUebung::BildZurAufgabe() const {
    return loesungsbild_ ? *loesungsbild_ : Aufgabenbild();
}

void CUebung::OnIllustration() {
    CBild fenster(BildZurAufgabe());
    if (fenster.DoModal() == CBild::neueAufgabe) {
        CBild neu(Aufgabenbild());
        neu.DoModal();
    }
}

void CUebung::OnHelp() {
    if (regelseiteZeigen) {
        regelseiteZeigen(Rechenregel());
    }
}

} // namespace quorimo
