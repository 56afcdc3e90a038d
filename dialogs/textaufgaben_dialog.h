// CTextaufgaben: two fractions and a sentence that says what to do with them.
// After a wrong answer the solution stays beside its task, the answer is
// locked, and the pupil moves on with "Nächste Aufgabe".
#pragma once

#include "dialogs/uebung_dialog.h"
#include "exercises/textaufgaben.h"

namespace quorimo {

class CTextaufgaben final : public CUebung {
    Q_OBJECT

public:
    explicit CTextaufgaben(Zufallsgenerator& generator = Laufgenerator());

    Feldtexte Musterantwort() const override;

    textaufgaben::Aufgabe aufgabe;
    int eingabeZaehler = 0;
    int eingabeNenner = 0;
    Bruch ergebnis; // unreduced, from the last check

    // The solution of a wrong answer is shown and the answer locked.
    bool LoesungGezeigt() const { return loesungGezeigt_; }

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    std::string Kopfzeile() const override;
    Feldtexte NeueAufgabe() override;
    Pruefung AntwortPruefen() override;
    Regelseite Rechenregel() const override;
    bild::Bild Aufgabenbild() const override;
    bild::Bild Loesungsbild() const override;
    int Fokusfeld() const override;
    void NachFalscherAntwort() override;

private:
    void OnNaechsteAufgabe();
    void Sperren(bool gesperrt);

    bool loesungGezeigt_ = false;
};

} // namespace quorimo
