#include "dialogs/uebung.h"

#include "engine/zahlen.h"

namespace quorimo {

static_assert(platform::maxAnswerDigits == maxAntwortZeichen,
              "answer fields take as many digits as the check reads");

CUebung::CUebung(const Aufbau& aufbau, Zufallsgenerator& generator)
    : Dialog(aufbau.vorlage), generator(generator), aufbau_(aufbau),
      aufgabenfont_(FontWithCellHeight(QStringLiteral("Arial"), 26, 670)),
      loesungsfont_(FontWithCellHeight(QStringLiteral("Arial"), 16, 670)) {}

bool CUebung::OnInitDialog() {
    LoesungsbilderZeigen(false);
    SetText(kopfzeile, Kopfzeile());
    antwortRichtig = false;
    AuswertungZeigen();
    AufgabeZeigen();
    if (!aufbau_.zeichen.empty()) {
        SetText(zeichenfeld, aufbau_.zeichen);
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
    if (id == berechnen) {
        Berechnen();
        return;
    }
    Dialog::OnCommand(id);
}

void CUebung::Berechnen() {
    const Pruefung pruefung = AntwortPruefen();
    punkte.Zaehlen(pruefung.richtig);
    antwortRichtig = pruefung.richtig;

    if (pruefung.richtig) {
        DrawPicture(laechelndesGesicht, aufbau_.gesicht, u"Lächelndes Gesicht: richtig");
        SetText(ergebniszeile, "Richtig!");
    } else {
        DrawPicture(traurigesGesicht, aufbau_.gesicht, u"Trauriges Gesicht: falsch");
        SetText(ergebniszeile, aufbau_.falschText);
    }
    // Filled after a wrong answer, emptied after a right one.
    for (const Feldtext& t : pruefung.loesung) {
        SetText(t.feld, t.text);
    }
    for (const int feld : aufbau_.antwortfelder) {
        SetText(feld, "");
    }
    LoesungsbilderZeigen(!pruefung.richtig);
    AuswertungZeigen();

    if (pruefung.richtig) {
        AufgabeZeigen();
    } else {
        NachFalscherAntwort();
    }
    SetFocusTo(Fokusfeld());
}

void CUebung::AuswertungZeigen() {
    const auto& [richtigFeld, falschFeld, prozentFeld] = aufbau_.auswertungsfeld;
    prozent = Prozent(punkte.richtig, punkte.gesamt);
    SetText(richtigFeld, GerundetText(punkte.richtig));
    SetText(falschFeld, GerundetText(punkte.falsch));
    SetText(prozentFeld, ProzentText(prozent));
}

void CUebung::AufgabeZeigen() {
    for (const Feldtext& t : NeueAufgabe()) {
        SetText(t.feld, t.text);
    }
}

void CUebung::LoesungsbilderZeigen(bool zeigen) {
    for (const int bild : aufbau_.loesungsbilder) {
        Show(bild, zeigen);
    }
}

std::string CUebung::Antworttext(int feld) const {
    return GetText(feld, static_cast<int>(maxAntwortZeichen) + 1);
}

int CUebung::GanzzahlAus(int feld) const {
    return AntwortAlsGanzzahl(Antworttext(feld));
}

platform::Colours CUebung::OnCtlColor(int id, platform::ColourRequest request) const {
    if (id == ergebniszeile) {
        return {antwortRichtig ? gruen : rot, std::nullopt, QColor(255, 255, 255)};
    }
    return platform::WhiteDialogColours(request, QColor(0, 0, 0));
}

void CUebung::OnActivate() {
    SetFocusTo(Fokusfeld());
}

} // namespace quorimo
