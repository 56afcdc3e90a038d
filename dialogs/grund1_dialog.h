// CGrund1: the four operations on two fractions with a common denominator.
#pragma once

#include "dialogs/uebung_dialog.h"
#include "exercises/grund1.h"

namespace quorimo {

class CGrund1 final : public CUebung {
    Q_OBJECT

public:
    explicit CGrund1(Zufallsgenerator& generator = Laufgenerator());

    Feldtexte Musterantwort() const override;

    grund1::Aufgabe aufgabe;
    int eingabeZaehler = 0;
    int eingabeNenner = 0;
    Bruch ergebnis; // unreduced, from the last check

protected:
    std::string Kopfzeile() const override;
    Feldtexte NeueAufgabe() override;
    Pruefung AntwortPruefen() override;
    Regelseite Rechenregel() const override;
    bild::Bild Aufgabenbild() const override;
    bild::Bild Loesungsbild() const override;
};

} // namespace quorimo
