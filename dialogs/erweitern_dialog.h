// CErweitern: one half of the expanded fraction is given, the pupil types the
// other. Which answer field is editable changes with every task.
#pragma once

#include "dialogs/uebung_dialog.h"
#include "exercises/erweitern.h"

namespace quorimo {

class CErweitern final : public CUebung {
    Q_OBJECT

public:
    explicit CErweitern(Zufallsgenerator& generator = Laufgenerator());

    Feldtexte Musterantwort() const override;

    erweitern::Aufgabe aufgabe;
    int eingabe = 0; // the typed half: numerator in mode 1, else denominator

protected:
    std::string Kopfzeile() const override;
    Feldtexte NeueAufgabe() override;
    Pruefung AntwortPruefen() override;
    Regelseite Rechenregel() const override;
    bild::Bild Aufgabenbild() const override;
    bild::Bild Loesungsbild() const override;
    int Antwortfeld() const override;
};

} // namespace quorimo
