// CBruchteil: a fraction of a quantity, answered with one number.
#pragma once

#include "dialogs/uebung_dialog.h"
#include "exercises/bruchteil.h"

namespace quorimo {

class CBruchteil final : public CUebung {
    Q_OBJECT

public:
    explicit CBruchteil(Zufallsgenerator& generator = Laufgenerator());

    Feldtexte Musterantwort() const override;

    bruchteil::Aufgabe aufgabe;
    double eingabeAnteil = 0;
    double anteil = 0; // expected, from the last check

protected:
    std::string Kopfzeile() const override;
    Feldtexte NeueAufgabe() override;
    Pruefung AntwortPruefen() override;
    Regelseite Rechenregel() const override;
    bild::Bild Aufgabenbild() const override;
    bild::Bild Loesungsbild() const override;
};

} // namespace quorimo
