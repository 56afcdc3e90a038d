// CGrund2: the four operations on two fractions with different denominators.
#pragma once

#include "dialogs/uebung_dialog.h"
#include "exercises/grund2.h"

namespace quorimo {

class CGrund2 final : public CUebung {
    Q_OBJECT

public:
    explicit CGrund2(Zufallsgenerator& generator = Laufgenerator());

    Feldtexte Musterantwort() const override;

    grund2::Aufgabe aufgabe;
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
