// CKuerzen: reduce a fraction as far as it goes.
#pragma once

#include "dialogs/uebung_dialog.h"
#include "exercises/kuerzen.h"

namespace quorimo {

class CKuerzen final : public CUebung {
    Q_OBJECT

public:
    explicit CKuerzen(Zufallsgenerator& generator = Laufgenerator());

    Feldtexte Musterantwort() const override;

    kuerzen::Aufgabe aufgabe;
    int eingabeZaehler = 0;
    int eingabeNenner = 0;
    Bruch ergebnis; // the task until it is checked, then the reduced pair

protected:
    std::string Kopfzeile() const override;
    Feldtexte NeueAufgabe() override;
    Pruefung AntwortPruefen() override;
    Regelseite Rechenregel() const override;
    bild::Bild Aufgabenbild() const override;
    bild::Bild Loesungsbild() const override;
};

} // namespace quorimo
