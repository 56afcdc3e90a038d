// CUebung: what the seven exercise dialogs share. The header line with the
// pupil's name, the score panel, the check cycle behind "Berechnen" and Return,
// the face, the coloured verdict, the two fonts and the solution shown or
// hidden. Each exercise adds its template, its task and its check; the task
// logic itself lives in exercises/ and the dialogs only write its texts.
//
// For a pupil who cannot see the screen, the answer fields describe the task
// in words (their accessible description), and the field the focus lands on
// after a check says the verdict first. A screen reader reads the description
// when the focus arrives, and after a check it always arrives. The sentences
// themselves come from screenreader/vorlesen.h.
#pragma once

#include "engine/sitzung.h"
#include "engine/zufall.h"
#include "exercises/feldtexte.h"
#include "exercises/rechenzeichen.h"
#include "exercises/regelseite.h"
#include "exercises/uebung.h"
#include "illustration/bild.h"
#include "platform/dialog.h"
#include "screenreader/vorlesen.h"

#include <QFont>
#include <QPoint>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace quorimo {

// Where the template's numbered fields stand and what they are called, in the
// pupil's language: what the screen reader's sentences are read from.
Feldlagen FeldlagenAus(const platform::DialogTemplate& vorlage);

class CUebung : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int laechelndesGesicht = 132;
    static constexpr int traurigesGesicht = 133;

    // Handed in by the main menu before the dialog runs and taken back after.
    std::string Spielername;
    Punktestand punkte;
    // Share of right answers in percent, from the counters; never handed back.
    double prozent = 0;
    // The last judged answer was right; false whenever the dialog opens.
    bool antwortRichtig = false;
    // Runs rule page 1 to 5 modally; handed in by the main menu. F1 and the
    // context-menu entry show the page of the task on screen with it.
    std::function<void(int seite)> regelseiteZeigen;

    // What a pupil who knows the answer to the task on screen types, by field
    // (for tools and tests that work through tasks).
    virtual Feldtexte Musterantwort() const = 0;

    // What F2 shows: while the worked solution of a wrong answer is on screen,
    // that solution as a picture (headed as the last task's where the next one
    // is already on screen, with a button to the new task's picture); otherwise
    // the task on screen, without its answer.
    bild::Bild BildZurAufgabe() const;

    // Where the face is drawn, in pixels of the client area.
    QPoint Gesichtsposition() const { return aufbau_.gesicht; }

protected:
    // What an exercise's dialog differs in.
    struct Aufbau {
        platform::DialogTemplate vorlage;
        QPoint gesicht;
        std::span<const int> antwortfelder;
        std::span<const int> loesungsbruchstriche; // numbered pictures, shown with the solution
        std::span<const int> aufgabenfont;         // Arial, cell height 26
        std::span<const int> loesungsfont;         // Arial, cell height 16
        std::array<int, 3> punktefelder = uebung::Punktefelder;
        std::optional<Rechenzeichen> zeichen; // the sign in uebung::zeichenfeld, if any
        const char* falschText = QT_TRANSLATE_NOOP("Uebungen", "Falsch:");
    };

    CUebung(const Aufbau& aufbau, Zufallsgenerator& generator);

    virtual std::string Kopfzeile() const = 0;
    // Draws the next task and returns the texts that show it.
    virtual Feldtexte NeueAufgabe() = 0;
    // Reads the answer fields and judges what they hold.
    virtual Pruefung AntwortPruefen() = 0;
    // The rule page that explains the task on screen.
    virtual Regelseite Rechenregel() const = 0;
    // The picture of the task on screen, and of the task just judged with its
    // solution (asked for right after a wrong answer, before the next task).
    virtual bild::Bild Aufgabenbild() const = 0;
    virtual bild::Bild Loesungsbild() const = 0;
    // The field the pupil types the answer into.
    virtual int Antwortfeld() const { return aufbau_.antwortfelder.front(); }
    // The control that has the focus while the dialog waits for the pupil.
    virtual int Fokusfeld() const { return Antwortfeld(); }
    // After a wrong answer the next task follows at once, unless an exercise
    // waits for the pupil.
    virtual void NachFalscherAntwort() { AufgabeZeigen(); }

    void AufgabeZeigen();
    // The fraction bars of the solution rows (numbered pictures), shown with
    // the worked solution.
    void LoesungsbruchstricheZeigen(bool zeigen);
    // F2 shows the task again, no longer the solution of the last one.
    void LoesungsbildVergessen();
    // The first nine characters of an answer field, as the check reads them.
    std::string Antworttext(int feld) const;
    int GanzzahlAus(int feld) const;

    Zufallsgenerator& generator;

    bool OnInitDialog() override;
    void OnCommand(int id) override;
    platform::Colours OnCtlColor(int id, platform::ColourRequest request) const override;
    void OnActivate() override;
    void OnHelp() override;
    void OnIllustration() override;

private:
    void Berechnen();
    void PunktestandZeigen();
    // After a check: the verdict and the task on the field that gets the focus,
    // the task alone on the other answer fields once the focus has left them.
    void Ansagen(const std::string& ansage);

    Aufbau aufbau_;
    Feldlagen feldlagen_; // where the template's fields stand, for reading them out
    QFont aufgabenfont_;
    QFont loesungsfont_;
    std::string aufgabeVorgelesen_; // the task on screen, in words
    int aufgabenZaehler_ = 0;       // tasks shown so far
    bool imPruefen_ = false;        // inside the check cycle, which speaks once at its end
    // The solution's picture while the solution is on screen.
    std::optional<bild::Bild> loesungsbild_;
};

} // namespace quorimo
