// CKehrbruch: the reciprocal of a fraction or a mixed number.
#pragma once

#include "dialogs/uebung_dialog.h"
#include "exercises/kehrbruch.h"

namespace quorimo {

class CKehrbruch final : public CUebung {
    Q_OBJECT

public:
    // CUebung keeps the generator as a reference, so one passed in has to outlive the dialog.
    explicit CKehrbruch(Zufallsgenerator& generator = Laufgenerator());

    Feldtexte Musterantwort() const override;

    kehrbruch::Aufgabe aufgabe;
    int eingabeZaehler = 0;
    int eingabeNenner = 0;

protected:
    std::string Kopfzeile() const override;
    // AufgabeZeigen in CUebung calls this and writes the returned texts into the controls by their
    // numbers.
    Feldtexte NeueAufgabe() override;
    Pruefung AntwortPruefen() override;
    Regelseite Rechenregel() const override;
    bild::Bild Aufgabenbild() const override;
    bild::Bild Loesungsbild() const override;
};

} // namespace quorimo
