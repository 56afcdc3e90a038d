// What a pupil who cannot see the screen gets, through Qt's accessibility
// interface: a German name and a fitting role for every control of every
// dialog, every function within reach of the keyboard in the templates' tab
// order, and after every check the verdict and the next task said once where
// the focus lands.
#include "app/hauptmenue_dialog.h"
#include "app/start_dialog.h"
#include "dialogs/bruchteil_dialog.h"
#include "dialogs/erweitern_dialog.h"
#include "dialogs/grund1_dialog.h"
#include "dialogs/grund2_dialog.h"
#include "dialogs/kehrbruch_dialog.h"
#include "dialogs/kuerzen_dialog.h"
#include "dialogs/textaufgaben_dialog.h"
#include "screens/adressen.h"
#include "screens/auswertung_dialog.h"
#include "screens/hinweis_dialog.h"
#include "screens/info_dialog.h"
#include "screens/regeln_detail_dialog.h"
#include "screens/regeln_dialog.h"
#include "version.h"

#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QUrl>

// Qt's platform interface, with Qt6::GuiPrivate (package qt6-base-private-dev).
#if __has_include(<qpa/qplatformaccessibility.h>)
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
// Defined only when Qt's private headers are there. Without it the file still builds, and the
// tests that listen for events fail with the text in ohneZuhoerer.
#define QUORIMO_PLATTFORMSCHNITTSTELLE 1
#endif

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using namespace quorimo;
using platform::ControlKind;
using platform::ControlTemplate;
using platform::Dialog;

// A string_view need not end in a zero byte, so the length goes along with the pointer.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The offscreen platform passes accessibility events on only while an
// assistive technology is said to listen, and only Qt's platform interface
// can say so.
void ZuhoererDa(bool da) {
#ifdef QUORIMO_PLATTFORMSCHNITTSTELLE
    // A platform may have no accessibility support and return null; then nothing is switched, and
    // the tests notice it through QAccessible::isActive.
    if (QPlatformAccessibility* a =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        a->setActive(da);
    }
#else
    (void)da;
#endif
}

// Shown by the tests that need events. They fail with it instead of passing over the missing part
// in silence.
constexpr const char* ohneZuhoerer =
    "no accessibility events: the offscreen platform sends them only when Qt's platform "
    "interface (Qt6::GuiPrivate, package qt6-base-private-dev) switches them on";

// ---------------------------------------------------------------------------
// Names and roles

constexpr auto Knopf = QAccessible::Button;
// Fields that only display something have this role as well: the task's numbers, the score and the
// headings are listed with it.
constexpr auto Feld = QAccessible::EditableText;
constexpr auto Text = QAccessible::StaticText;
constexpr auto Gruppe = QAccessible::Grouping;
constexpr auto Bild = QAccessible::Graphic;
// Expected for a plain frame, which has no name either.
constexpr auto Rahmen = QAccessible::Border;
constexpr auto Liste = QAccessible::ComboBox;

// One control: its number, or for a control without one its template text.
struct Erwartet {
    // The key of the row: the control's number, or ohne when the template text is the key.
    int nummer;
    std::string_view vorlagentext; // only for controls without a number
    QAccessible::Role rolle;
    // What a screen reader is to say. It may differ from the text on screen where that would be
    // read badly, as with "ggf." or a word divided by a hyphen.
    std::string_view name;
};
using Tabelle = std::vector<Erwartet>;

// Marks a control that its template gives no number.
constexpr int ohne = platform::noId;

// Rows are found by number or text, so their order does not matter. The texts of controls without
// a number must match the template letter for letter, "Bruchteil- rechnung" with its hyphen and
// blank included, while the name beside it is the one to be spoken.
const Tabelle hauptmenueNamen{
    {1, {}, Knopf, "OK"},
    {2, {}, Knopf, "Anwendung beenden"},
    {1004, {}, Knopf, "Rechenregeln"},
    {1005, {}, Knopf, "Grundrechenarten mit gleichem Nenner"},
    {1006, {}, Knopf, "Grundrechenarten mit unterschiedlichen Nennern"},
    {1007, {}, Knopf, "Kürzen"},
    {1008, {}, Knopf, "Kehrbruch"},
    {1009, {}, Knopf, "Erweitern"},
    {1030, {}, Knopf, "Textaufgaben"},
    {1031, {}, Knopf, "Bruchteilrechnung"},
    {1032, {}, Knopf, "Auswertung"},
    {1033, {}, Knopf, "Info"},
    {1064, {}, Knopf, "Bedienungshinweise"},
    {1024, {}, Feld, "Begrüßung"},
    {ohne, "Grundrechenarten für einfache Brüche mit gleichem Nenner", Text,
     "Grundrechenarten für einfache Brüche mit gleichem Nenner"},
    {ohne, "Grundrechenarten für komplexere Brüche mit unterschiedlichen Nennern", Text,
     "Grundrechenarten für komplexere Brüche mit unterschiedlichen Nennern"},
    {ohne, "Brüche kürzen", Text, "Brüche kürzen"},
    {ohne, "Kehrbruch bilden", Text, "Kehrbruch bilden"},
    {ohne,
     "Bitte auf einen Button klicken, um eine Übung zu starten, bzw. um sich die Rechenregeln "
     "anzusehen.",
     Text,
     "Bitte auf einen Button klicken, um eine Übung zu starten, bzw. um sich die Rechenregeln "
     "anzusehen."},
    {ohne, "Textaufgaben", Text, "Textaufgaben"},
    {ohne, "Auswertung anzeigen und ggf. rücksetzen", Text,
     "Auswertung anzeigen und gegebenenfalls rücksetzen"},
    {ohne, "Logo", Bild, "Logo"},
    {ohne, "Quorimo", Text, "Quorimo"},
    {ohne, "", Rahmen, ""},
    {ohne, "Brüche erweitern", Text, "Brüche erweitern"},
    {ohne, "Rechenregeln für das Bruchrechnen", Text, "Rechenregeln für das Bruchrechnen"},
    {ohne, "Bruchteil- rechnung", Text, "Bruchteilrechnung"},
};

// The picture is both found and named by produktUndVersion, so a new version needs no change here.
const Tabelle startNamen{
    {1028, {}, Feld, "Name"},
    {1032, {}, Knopf, "Programmstart!"},
    {1024, {}, Feld, "Aufforderung"},
    {ohne, produktUndVersion, Bild, produktUndVersion},
    // a list is called by the entry it shows, on this desktop: the
    // language's own name, which a pupil who reads no German recognises
    {1033, {}, Liste, "Deutsch"},
};

// What every exercise has, unless its own rows say otherwise.
const Tabelle uebungNamen{
    {platform::idOk, {}, Knopf, "OK"},
    {platform::idCancel, {}, Knopf, "Zurück zum Hauptmenü"},
    {uebung::ergebniszeile, {}, Feld, "Bewertung"},
    {uebung::berechnen, {}, Knopf, "Berechnen"},
    {uebung::kopfzeile, {}, Feld, "Aufgabenstellung"},
    {uebung::Punktefelder[0], {}, Feld, "Richtige Antworten"},
    {uebung::Punktefelder[1], {}, Feld, "Falsche Antworten"},
    {uebung::Punktefelder[2], {}, Feld, "Prozentuale Auswertung"},
    {ohne, "Bruchstrich", Bild, "Bruchstrich"},
    {ohne, "Aufgabe", Gruppe, "Aufgabe"},
    {ohne, "Auswertung", Gruppe, "Auswertung"},
    {ohne, "Richtig", Text, "Richtig"},
    {ohne, "Falsch", Text, "Falsch"},
    {ohne, "Prozentuale Auswertung", Text, "Prozentuale Auswertung"},
};

// Searched together with uebungNamen, which adds the buttons, the score and the task's own
// fraction bar. The names of the solution's fields begin with "Lösung:", so that a listener can
// tell them from the fields of the task with the same content.
const Tabelle kuerzenNamen{
    {kuerzen::felder::zaehlerDerAufgabe, {}, Feld, "Zähler der Aufgabe"},
    {kuerzen::felder::nennerDerAufgabe, {}, Feld, "Nenner der Aufgabe"},
    {kuerzen::felder::gleichheitszeichen, {}, Feld, "Gleichheitszeichen"},
    {kuerzen::felder::zaehler, {}, Feld, "Zähler"},
    {kuerzen::felder::nenner, {}, Feld, "Nenner"},
    {kuerzen::felder::loesungZaehlerDerAufgabe, {}, Feld, "Lösung: Zähler der Aufgabe"},
    {kuerzen::felder::loesungNennerDerAufgabe, {}, Feld, "Lösung: Nenner der Aufgabe"},
    {kuerzen::felder::loesungsbruchstrichAufgabe, {}, Bild, "Bruchstrich"},
    {kuerzen::felder::loesungGleichheitszeichen, {}, Feld, "Lösung: Gleichheitszeichen"},
    {kuerzen::felder::loesungGekuerzterZaehler, {}, Feld, "Lösung: gekürzter Zähler"},
    {kuerzen::felder::loesungGekuerzterNenner, {}, Feld, "Lösung: gekürzter Nenner"},
    {kuerzen::felder::loesungsbruchstrichGekuerzt, {}, Bild, "Bruchstrich"},
    {kuerzen::felder::loesungGanzeZahl, {}, Feld, "Lösung: ganze Zahl"},
    {kuerzen::felder::loesungKuerzungsfaktoren, {}, Feld, "Lösung: Kürzungsfaktoren"},
};

// Both Zähler and Nenner are listed as fields, although one of them is given and cannot be
// changed. Being read-only alters neither role nor name.
const Tabelle erweiternNamen{
    {erweitern::felder::zaehlerDerAufgabe, {}, Feld, "Zähler der Aufgabe"},
    {erweitern::felder::nennerDerAufgabe, {}, Feld, "Nenner der Aufgabe"},
    {erweitern::felder::gleichheitszeichen, {}, Feld, "Gleichheitszeichen"},
    {erweitern::felder::zaehler, {}, Feld, "Zähler"},
    {erweitern::felder::nenner, {}, Feld, "Nenner"},
    {erweitern::felder::loesungZaehlerDerAufgabe, {}, Feld, "Lösung: Zähler der Aufgabe"},
    {erweitern::felder::loesungNennerDerAufgabe, {}, Feld, "Lösung: Nenner der Aufgabe"},
    {erweitern::felder::loesungsbruchstrichAufgabe, {}, Bild, "Bruchstrich"},
    {erweitern::felder::loesungGleichheitszeichen, {}, Feld, "Lösung: Gleichheitszeichen"},
    {erweitern::felder::loesungErweiterterZaehler, {}, Feld, "Lösung: erweiterter Zähler"},
    {erweitern::felder::loesungErweiterterNenner, {}, Feld, "Lösung: erweiterter Nenner"},
    {erweitern::felder::loesungsbruchstrichErweitert, {}, Bild, "Bruchstrich"},
    {erweitern::felder::loesungErweiterungsfaktor, {}, Feld, "Lösung: Erweiterungsfaktor"},
};

// The whole number has a row even though its field is empty in some tasks: a control needs its
// name whatever it shows at the moment.
const Tabelle kehrbruchNamen{
    {kehrbruch::felder::ganzeZahlDerAufgabe, {}, Feld, "Ganze Zahl der Aufgabe"},
    {kehrbruch::felder::zaehlerDerAufgabe, {}, Feld, "Zähler der Aufgabe"},
    {kehrbruch::felder::nennerDerAufgabe, {}, Feld, "Nenner der Aufgabe"},
    {kehrbruch::felder::pfeil, {}, Feld, "Pfeil"},
    {kehrbruch::felder::zaehler, {}, Feld, "Zähler"},
    {kehrbruch::felder::nenner, {}, Feld, "Nenner"},
    {kehrbruch::felder::loesungUnechterZaehler, {}, Feld, "Lösung: unechter Zähler"},
    {kehrbruch::felder::loesungNennerDerAufgabe, {}, Feld, "Lösung: Nenner der Aufgabe"},
    {kehrbruch::felder::loesungsbruchstrichUnecht, {}, Bild, "Bruchstrich"},
    {kehrbruch::felder::loesungPfeil, {}, Feld, "Lösung: Pfeil"},
    {kehrbruch::felder::loesungZaehlerDesKehrbruchs, {}, Feld, "Lösung: Zähler des Kehrbruchs"},
    {kehrbruch::felder::loesungNennerDesKehrbruchs, {}, Feld, "Lösung: Nenner des Kehrbruchs"},
    {kehrbruch::felder::loesungsbruchstrichKehrbruch, {}, Bild, "Bruchstrich"},
    {kehrbruch::felder::loesungGleichheitszeichen, {}, Feld, "Lösung: Gleichheitszeichen"},
    {kehrbruch::felder::loesungGekuerzterZaehler, {}, Feld, "Lösung: gekürzter Zähler"},
    {kehrbruch::felder::loesungGekuerzterNenner, {}, Feld, "Lösung: gekürzter Nenner"},
    {kehrbruch::felder::loesungsbruchstrichGekuerzt, {}, Bild, "Bruchstrich"},
    {kehrbruch::felder::loesungGanzeZahl, {}, Feld, "Lösung: ganze Zahl"},
};

// Serves both exercises in the four operations, with equal and with different denominators, since
// they have the same fields. The two equals signs of the solution share one name.
const Tabelle grundNamen{
    {grundrechenarten::felder::ersterZaehler, {}, Feld, "Erster Zähler"},
    {grundrechenarten::felder::ersterNenner, {}, Feld, "Erster Nenner"},
    {grundrechenarten::felder::rechenzeichen, {}, Feld, "Rechenzeichen"},
    {grundrechenarten::felder::zweiterZaehler, {}, Feld, "Zweiter Zähler"},
    {grundrechenarten::felder::zweiterNenner, {}, Feld, "Zweiter Nenner"},
    {grundrechenarten::felder::gleichheitszeichen, {}, Feld, "Gleichheitszeichen"},
    {grundrechenarten::felder::zaehler, {}, Feld, "Zähler"},
    {grundrechenarten::felder::nenner, {}, Feld, "Nenner"},
    {grundrechenarten::felder::loesungErsterZaehler, {}, Feld, "Lösung: erster Zähler"},
    {grundrechenarten::felder::loesungErsterNenner, {}, Feld, "Lösung: erster Nenner"},
    {grundrechenarten::felder::loesungsbruchstrichErster, {}, Bild, "Bruchstrich"},
    {grundrechenarten::felder::loesungRechenzeichen, {}, Feld, "Lösung: Rechenzeichen"},
    {grundrechenarten::felder::loesungZweiterZaehler, {}, Feld, "Lösung: zweiter Zähler"},
    {grundrechenarten::felder::loesungZweiterNenner, {}, Feld, "Lösung: zweiter Nenner"},
    {grundrechenarten::felder::loesungsbruchstrichZweiter, {}, Bild, "Bruchstrich"},
    {grundrechenarten::felder::loesungGleichheitszeichen, {}, Feld, "Lösung: Gleichheitszeichen"},
    {grundrechenarten::felder::loesungUngekuerzterZaehler, {}, Feld, "Lösung: ungekürzter Zähler"},
    {grundrechenarten::felder::loesungUngekuerzterNenner, {}, Feld, "Lösung: ungekürzter Nenner"},
    {grundrechenarten::felder::loesungsbruchstrichUngekuerzt, {}, Bild, "Bruchstrich"},
    {grundrechenarten::felder::loesungGleichheitszeichenGekuerzt,
     {},
     Feld,
     "Lösung: Gleichheitszeichen"},
    {grundrechenarten::felder::loesungGekuerzterZaehler, {}, Feld, "Lösung: gekürzter Zähler"},
    {grundrechenarten::felder::loesungGekuerzterNenner, {}, Feld, "Lösung: gekürzter Nenner"},
    {grundrechenarten::felder::loesungsbruchstrichGekuerzt, {}, Bild, "Bruchstrich"},
    {grundrechenarten::felder::loesungGanzeZahl, {}, Feld, "Lösung: ganze Zahl"},
};

// The one exercise with a single answer field, which is why its focus has no second place to go
// to.
const Tabelle bruchteilNamen{
    {bruchteil::felder::frage, {}, Feld, "Frage"},
    {bruchteil::felder::zaehlerDerAufgabe, {}, Feld, "Zähler der Aufgabe"},
    {bruchteil::felder::nennerDerAufgabe, {}, Feld, "Nenner der Aufgabe"},
    {bruchteil::felder::menge, {}, Feld, "Menge"},
    {bruchteil::felder::antwort, {}, Feld, "Antwort"},
    {bruchteil::felder::loesungZaehlerDerAufgabe, {}, Feld, "Lösung: Zähler der Aufgabe"},
    {bruchteil::felder::loesungNennerDerAufgabe, {}, Feld, "Lösung: Nenner der Aufgabe"},
    {bruchteil::felder::loesungsbruchstrich, {}, Bild, "Bruchstrich"},
    {bruchteil::felder::loesung, {}, Feld, "Lösung"},
};

// Its task takes the numbers of the others' score panel.
const Tabelle textaufgabenNamen{
    {textaufgaben::felder::einleitung, {}, Feld, "Einleitung"},
    {textaufgaben::felder::ersterZaehler, {}, Feld, "Erster Zähler"},
    {textaufgaben::felder::ersterNenner, {}, Feld, "Erster Nenner"},
    {textaufgaben::felder::und, {}, Feld, "und"},
    {textaufgaben::felder::zweiterZaehler, {}, Feld, "Zweiter Zähler"},
    {textaufgaben::felder::zweiterNenner, {}, Feld, "Zweiter Nenner"},
    {textaufgaben::felder::punkt, {}, Feld, "Punkt"},
    {textaufgaben::felder::anweisung, {}, Feld, "Anweisung"},
    {textaufgaben::felder::gleichheitszeichen, {}, Feld, "Gleichheitszeichen"},
    {textaufgaben::felder::zaehler, {}, Feld, "Zähler"},
    {textaufgaben::felder::nenner, {}, Feld, "Nenner"},
    {textaufgaben::felder::naechsteAufgabe, {}, Knopf, "Nächste Aufgabe"},
    {textaufgaben::felder::loesungUngekuerzterZaehler, {}, Feld, "Lösung: ungekürzter Zähler"},
    {textaufgaben::felder::loesungUngekuerzterNenner, {}, Feld, "Lösung: ungekürzter Nenner"},
    {textaufgaben::felder::loesungsbruchstrichUngekuerzt, {}, Bild, "Bruchstrich"},
    {textaufgaben::felder::loesungGleichheitszeichen, {}, Feld, "Lösung: Gleichheitszeichen"},
    {textaufgaben::felder::loesungGekuerzterZaehler, {}, Feld, "Lösung: gekürzter Zähler"},
    {textaufgaben::felder::loesungGekuerzterNenner, {}, Feld, "Lösung: gekürzter Nenner"},
    {textaufgaben::felder::loesungsbruchstrichGekuerzt, {}, Bild, "Bruchstrich"},
    {textaufgaben::felder::loesungGanzeZahl, {}, Feld, "Lösung: ganze Zahl"},
    {textaufgaben::felder::Punktefelder[0], {}, Feld, "Richtige Antworten"},
    {textaufgaben::felder::Punktefelder[1], {}, Feld, "Falsche Antworten"},
    {textaufgaben::felder::Punktefelder[2], {}, Feld, "Prozentuale Auswertung"},
};

// Twenty-four counters look alike once the screen is gone, so each name gives its group and its
// column, such as "Kürzen falsch". The group boxes are named in full words too: no slash, and no
// capitals throughout.
const Tabelle auswertungNamen{
    {2, {}, Knopf, "Zurück zum Hauptmenü"},
    {1058, {}, Knopf, "Auswertung rücksetzen"},
    {1024, {}, Feld, "Überschrift"},
    {1028, {}, Feld, "Kürzen richtig"},
    {1042, {}, Feld, "Kürzen falsch"},
    {1043, {}, Feld, "Kürzen gesamt"},
    {1029, {}, Feld, "Erweitern richtig"},
    {1044, {}, Feld, "Erweitern falsch"},
    {1045, {}, Feld, "Erweitern gesamt"},
    {1030, {}, Feld, "Kehrbruch richtig"},
    {1046, {}, Feld, "Kehrbruch falsch"},
    {1047, {}, Feld, "Kehrbruch gesamt"},
    {1031, {}, Feld, "Gleiche Nenner richtig"},
    {1048, {}, Feld, "Gleiche Nenner falsch"},
    {1049, {}, Feld, "Gleiche Nenner gesamt"},
    {1032, {}, Feld, "Verschiedene Nenner richtig"},
    {1050, {}, Feld, "Verschiedene Nenner falsch"},
    {1051, {}, Feld, "Verschiedene Nenner gesamt"},
    {1033, {}, Feld, "Bruchteilrechnung richtig"},
    {1052, {}, Feld, "Bruchteilrechnung falsch"},
    {1053, {}, Feld, "Bruchteilrechnung gesamt"},
    {1034, {}, Feld, "Textaufgaben richtig"},
    {1054, {}, Feld, "Textaufgaben falsch"},
    {1055, {}, Feld, "Textaufgaben gesamt"},
    {1035, {}, Feld, "Gesamtauswertung richtig"},
    {1056, {}, Feld, "Gesamtauswertung falsch"},
    {1057, {}, Feld, "Gesamtauswertung gesamt"},
    {ohne, "Richtig", Text, "Richtig"},
    {ohne, "Falsch", Text, "Falsch"},
    {ohne, "Gesamt", Text, "Gesamt"},
    {ohne, "Kürzen", Gruppe, "Kürzen"},
    {ohne, "Erweitern", Gruppe, "Erweitern"},
    {ohne, "Kehrbruch", Gruppe, "Kehrbruch"},
    {ohne, "Grundrechenarten / gleiche Nenner", Gruppe, "Grundrechenarten mit gleichem Nenner"},
    {ohne, "Grundrechenarten / verschiedene Nenner", Gruppe,
     "Grundrechenarten mit verschiedenen Nennern"},
    {ohne, "Bruchteilrechnung", Gruppe, "Bruchteilrechnung"},
    {ohne, "Textaufgaben", Gruppe, "Textaufgaben"},
    {ohne, "GESAMTAUSWERTUNG", Gruppe, "Gesamtauswertung"},
};

// Button 1 has a row because it is in the template, although Tab does not stop there.
const Tabelle regelnNamen{
    {1, {}, Knopf, "OK"},
    {2, {}, Knopf, "Zurück zum Hauptmenü"},
    {1032, {}, Knopf, "Grundlagen des Bruchrechnens"},
    {1034, {}, Knopf, "Addition und Subtraktion von Brüchen"},
    {1035, {}, Knopf, "Multiplikation von Brüchen"},
    {1036, {}, Knopf, "Division von Brüchen"},
    {1037, {}, Knopf, "Kürzen und Erweitern von Brüchen"},
};

// Just the two buttons: the template of a rule page has no other controls to be named.
const Tabelle regelseiteNamen{
    {1, {}, Knopf, "OK"},
    {2, {}, Knopf, "Zurück zu den Rechenregeln"},
};

// Tells the hints apart by number; their wording is not part of the name.
const Tabelle hinweisNamen{
    {2, {}, Knopf, "Zurück zum Hauptmenü"}, {1024, {}, Feld, "Überschrift"},
    {1028, {}, Feld, "Hinweis 1"},          {1029, {}, Feld, "Hinweis 2"},
    {1030, {}, Feld, "Hinweis 3"},          {1031, {}, Feld, "Hinweis 4"},
    {1032, {}, Feld, "Hinweis 5"},
};

// The two link buttons are named by the addresses they show, taken from the same constants as the
// program's, so a changed address needs no new row.
const Tabelle infoNamen{
    {1, {}, Knopf, "Zurück zum Hauptmenü"},
    {1032, {}, Knopf, feedbackAdresse},
    {1065, {}, Knopf, homepage},
    {ohne, "Programmsymbol", Bild, "Programmsymbol"},
    {ohne, produktUndVersion, Text, produktUndVersion},
    {ohne, "Logo", Bild, "Logo"},
    {ohne, "Feedback bitte an:", Text, "Feedback bitte an:"},
    {ohne, "Homepage:", Text, "Homepage:"},
};

// The widget of a control without a number: the one of its kind at the
// control's place.
QWidget* OhneNummer(const Dialog& dialog, const ControlTemplate& c) {
    // A control without a number cannot be asked for, but it has the same parent as the numbered
    // ones. The first of those leads to the parent whose children are searched.
    const QWidget* nachbar = nullptr;
    for (const ControlTemplate& e : dialog.Template().controls) {
        if (e.id != ohne) {
            nachbar = dialog.Control(e.id);
            break;
        }
    }
    // Without a numbered control to start from there is nothing to search, and the caller reports
    // the control as not found.
    if (!nachbar || !nachbar->parentWidget()) {
        return nullptr;
    }
    // Template positions are in dialog units; the platform's own conversion gives the pixels, so
    // the comparison below can be exact.
    const QPoint ort(platform::DialogUnitsToPixelsX(c.x), platform::DialogUnitsToPixelsY(c.y));
    for (QWidget* w : nachbar->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool passt = false;
        // The widget class must fit the kind as well, since a position alone could also be that of
        // another sort of control.
        switch (c.kind) {
        case ControlKind::Label:
            passt = qobject_cast<QLabel*>(w) != nullptr;
            break;
        case ControlKind::GroupBox:
            passt = qobject_cast<QGroupBox*>(w) != nullptr;
            break;
        case ControlKind::Picture:
        case ControlKind::Icon:
            // Asked by class name, so the name here has to follow if the class is renamed.
            passt = w->inherits("platform::PictureView");
            break;
        case ControlKind::BlackFrame:
            // A QLabel is a QFrame too, so labels have to be ruled out for the plain frame.
            passt = qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w);
            break;
        // For any other kind passt stays false: a template that holds, say, a button without a
        // number ends in "not found".
        default:
            break;
        }
        // Numbered widgets carry their number as object name and are left out. An empty name or
        // one that is no number gives 0 and passes.
        if (passt && w->pos() == ort && w->objectName().toInt() <= 0) {
            return w;
        }
    }
    return nullptr;
}

// Every control of the dialog has a row, and Qt's accessibility interface
// gives it that row's role and name.
void NamenPruefen(const Dialog& dialog, const std::vector<const Tabelle*>& tabellen) {
    // Goes from the template to the tables, so a control added to a template fails until it gets a
    // row. A row without a control is not noticed. A failed check leaves this function and marks
    // the test as failed.
    for (const ControlTemplate& c : dialog.Template().controls) {
        const Erwartet* zeile = nullptr;
        // The first table with a fitting row wins, so a dialog's own table must stand before
        // uebungNamen. In the word problems this decides the numbers that both tables use: there
        // they belong to the task and not to the score.
        for (const Tabelle* t : tabellen) {
            for (const Erwartet& e : *t) {
                // Controls without a number are compared by template text, the others by number
                // alone.
                if (c.id == ohne ? e.nummer == ohne && e.vorlagentext == c.text
                                 : e.nummer == c.id) {
                    zeile = &e;
                    break;
                }
            }
            if (zeile) {
                break;
            }
        }
        // Names the control in the messages: the number, or the template text in quotes.
        const QString was =
            c.id == ohne ? QStringLiteral("\"%1\"").arg(Q(c.text)) : QString::number(c.id);
        QVERIFY2(zeile, qPrintable(QStringLiteral("no row for control %1").arg(was)));
        QWidget* widget = c.id == ohne ? OhneNummer(dialog, c) : dialog.Control(c.id);
        QVERIFY2(widget, qPrintable(QStringLiteral("control %1 not found").arg(was)));
        // Qt owns the interface and keeps it for the widget, so it must not be deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(a, qPrintable(was));
        // The control is put in front on both sides, so that a failed comparison also says which
        // one it was.
        QCOMPARE(QStringLiteral("%1: %2").arg(was, a->text(QAccessible::Name)),
                 QStringLiteral("%1: %2").arg(was, Q(zeile->name)));
        // Roles are printed in base 16, the way Qt's own list of them is written.
        QCOMPARE(QStringLiteral("%1: role %2").arg(was).arg(a->role(), 0, 16),
                 QStringLiteral("%1: role %2").arg(was).arg(zeile->rolle, 0, 16));
    }
}

// Shows the main menu, its start dialog answered with a name.
std::unique_ptr<CHauptmenue> Hauptmenue() {
    // The handler for the start dialog must be ready before show, which runs that dialog inside
    // and comes back only when it has closed.
    auto menue = std::make_unique<CHauptmenue>();
    const testsupport::OnNextModal start([](QWidget* modal) {
        auto* dialog = qobject_cast<CStart*>(modal);
        QVERIFY(dialog);
        // Set directly, as typing the name is not what these tests are about.
        qobject_cast<QLineEdit*>(dialog->Control(CStart::namensfeld))
            ->setText(QStringLiteral("Ada"));
        QTest::keyClick(dialog->Control(CStart::namensfeld), Qt::Key_Return);
    });
    menue->show();
    // Null when no dialog came up; the callers check for it before they use the menu.
    if (!start.ran()) {
        return nullptr;
    }
    return menue;
}

// Shows the dialog without blocking and passes it on as its base class, so the table below can
// treat them alike. The caller owns it.
template <typename D> std::unique_ptr<Dialog> Zeigen(std::unique_ptr<D> dialog) {
    dialog->show();
    return dialog;
}

// One dialog with all that the name test and the tab test need to know of it.
struct Fall {
    const char* name;
    // Builds and shows a new dialog on each call, so no test sees what another has left behind.
    std::function<std::unique_ptr<Dialog>()> oeffnen;
    // In the order in which they are searched, the dialog's own rows first.
    std::vector<const Tabelle*> namen;
    // An empty list takes the dialog out of the tab test.
    std::vector<int> tabfolge; // from the first focus round to it again
};

// The page has to be chosen before the dialog is shown.
std::unique_ptr<Dialog> Regelseite() {
    auto seite = std::make_unique<CRegeln_Detail>();
    seite->Seite = 2;
    return Zeigen(std::move(seite));
}

// Built once and kept for the whole run; the test rows hold only an index into it. A tab order
// repeats its first stop at the end to show that the round closes, so a dialog with one stop lists
// it twice. Expanding has none here, because its first stop depends on the task; it has a test of
// its own.
const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle{
        {"Hauptmenue",
         [] { return std::unique_ptr<Dialog>(Hauptmenue()); },
         {&hauptmenueNamen},
         // row by row as the buttons stand, then the three at the bottom
         {2, 1004, 1007, 1009, 1008, 1005, 1006, 1031, 1030, 1032, 1064, 1033, 2}},
        {"Start",
         [] { return Zeigen(std::make_unique<CStart>()); },
         {&startNamen},
         {1028, 1032, 1033, 1028}},
        {"Kuerzen",
         [] { return Zeigen(std::make_unique<CKuerzen>()); },
         {&kuerzenNamen, &uebungNamen},
         {kuerzen::felder::zaehler, kuerzen::felder::nenner, kuerzen::felder::zaehler}},
        {"Erweitern",
         [] { return Zeigen(std::make_unique<CErweitern>()); },
         {&erweiternNamen, &uebungNamen},
         {}},
        {"Kehrbruch",
         [] { return Zeigen(std::make_unique<CKehrbruch>()); },
         {&kehrbruchNamen, &uebungNamen},
         {kehrbruch::felder::zaehler, kehrbruch::felder::nenner, kehrbruch::felder::zaehler}},
        {"Grund1",
         [] { return Zeigen(std::make_unique<CGrund1>()); },
         {&grundNamen, &uebungNamen},
         {grundrechenarten::felder::zaehler, grundrechenarten::felder::nenner,
          grundrechenarten::felder::zaehler}},
        {"Grund2",
         [] { return Zeigen(std::make_unique<CGrund2>()); },
         {&grundNamen, &uebungNamen},
         {grundrechenarten::felder::zaehler, grundrechenarten::felder::nenner,
          grundrechenarten::felder::zaehler}},
        {"Bruchteil",
         [] { return Zeigen(std::make_unique<CBruchteil>()); },
         {&bruchteilNamen, &uebungNamen},
         {bruchteil::felder::antwort, bruchteil::felder::antwort}},
        {"Textaufgaben",
         [] { return Zeigen(std::make_unique<CTextaufgaben>()); },
         {&textaufgabenNamen, &uebungNamen},
         {textaufgaben::felder::zaehler, textaufgaben::felder::nenner,
          textaufgaben::felder::zaehler}},
        {"Auswertung",
         [] { return Zeigen(std::make_unique<CAuswertung>()); },
         {&auswertungNamen},
         {2, 1058, 2}},
        {"Regeln",
         [] { return Zeigen(std::make_unique<CRegeln>()); },
         {&regelnNamen},
         {2, 1032, 1037, 1034, 1035, 1036, 2}}, // the page buttons top to bottom
        {"Regelseite", Regelseite, {&regelseiteNamen}, {2, 2}},
        {"Hinweis", [] { return Zeigen(std::make_unique<CHinweis>()); }, {&hinweisNamen}, {2, 2}},
        {"Info",
         [] { return Zeigen(std::make_unique<CInfo>()); },
         {&infoNamen},
         {1, 1032, 1065, 1}},
    };
    return faelle;
}

// ---------------------------------------------------------------------------
// What a screen reader says, by the rules of the common Linux one: on a focus
// change the new focus's description; a focus event for the object that has
// the focus already changes nothing. A changed description of the focused
// object it cannot say: Qt's bridge sends the object instead of the new text.

struct Leser {
    // The reader knows where the focus is when it starts listening.
    QPointer<QObject> fokus = QApplication::focusWidget();
    // The spoken texts in order, so that a test can see repeats as well as gaps.
    QStringList gesagt;

    // Only focus events are of interest. Because an event for the same object is passed over, a
    // dialog with one answer field is heard again only if the focus was reported elsewhere in
    // between.
    void Hoeren(QAccessibleEvent* ereignis) {
        // An event whose object has no interface has nothing to say.
        QAccessibleInterface* a = ereignis->accessibleInterface();
        if (!a) {
            return;
        }
        if (ereignis->type() == QAccessible::Focus) {
            if (ereignis->object() == fokus) {
                return;
            }
            // Remembered even when the new focus has no description, so that coming back from it
            // counts as a change.
            fokus = ereignis->object();
            if (const QString text = a->text(QAccessible::Description); !text.isEmpty()) {
                gesagt << text;
            }
        }
    }
};

// Qt takes a plain function as its handler, with no place for an object, so the reader is reached
// through this pointer. While it is null, events are dropped: tests use that to type an answer
// unheard.
Leser* aktiverLeser = nullptr;

// Stays installed from initTestCase to cleanupTestCase; the pointer decides who listens.
void Weitergeben(QAccessibleEvent* ereignis) {
    if (aktiverLeser) {
        aktiverLeser->Hoeren(ereignis);
    }
}

// A sign alone is read badly or not at all, so the word is expected. A sign missing from the map
// gives "?", and the comparison then fails visibly.
QString Zeichenwort(const QString& zeichen) {
    static const std::map<QString, QString> woerter{
        {QStringLiteral("+"), QStringLiteral("plus")},
        {QStringLiteral("-"), QStringLiteral("minus")},
        {QStringLiteral("*"), QStringLiteral("mal")},
        {QStringLiteral("/"), QStringLiteral("geteilt durch")}};
    const auto w = woerter.find(zeichen);
    return w == woerter.end() ? QStringLiteral("?") : w->second;
}

// The task on screen as it is to be said, read off the dialog's fields.
using Aufgabentext = std::function<QString(const CUebung&)>;

// For 6/8: "Zähler der Aufgabe 6, Nenner der Aufgabe 8". The caller adds what stands around it.
QString EinBruch(const CUebung& d, int zaehler, int nenner) {
    return QStringLiteral("Zähler der Aufgabe %1, Nenner der Aufgabe %2")
        .arg(d.Text(zaehler), d.Text(nenner));
}

// For the word problems, where no sign stands between the two fractions.
QString ZweiBrueche(const CUebung& d, int z1, int n1, int z2, int n2) {
    return QStringLiteral("Erster Zähler %1, Erster Nenner %2, ").arg(d.Text(z1), d.Text(n1)) +
           QStringLiteral("Zweiter Zähler %1, Zweiter Nenner %2").arg(d.Text(z2), d.Text(n2));
}

// The answer fields as they are said, by number.
using Antwortnamen = std::map<int, QString>;

// An answer typed as a numerator and a denominator.
Antwortnamen ZaehlerUndNenner(std::array<int, 2> antwortfelder) {
    // Relies on the order of the pair: the numerator's field first, then the denominator's.
    return {{antwortfelder[0], QStringLiteral("Zähler")},
            {antwortfelder[1], QStringLiteral("Nenner")}};
}

// "Falsch. Richtig wäre: Zähler 3, Nenner 4." for the task still on screen.
QString Falschansage(const CUebung& d, const Antwortnamen& antwortnamen) {
    // Reads the solution of the task on screen, so it must be called before the check brings the
    // next one. at() throws for an answer field that has no spoken name, which points to a gap in
    // the table.
    QStringList teile;
    for (const Feldtext& t : d.Musterantwort()) {
        teile << antwortnamen.at(t.feld) + u' ' + QString::fromStdString(t.text);
    }
    return QStringLiteral("Falsch. Richtig wäre: ") + teile.join(QStringLiteral(", ")) + u'.';
}

// One exercise with what it has to say.
struct Uebungsfall {
    const char* name;
    // Makes the dialog but does not show it, so that a test can begin to listen first. The dialog
    // goes on drawing from the generator it was given, which therefore has to outlive it.
    std::function<std::unique_ptr<CUebung>(Zufallsgenerator&)> oeffnen;
    // Reads the fields at the moment of the call: before a check it gives the old task, afterwards
    // the new one.
    Aufgabentext aufgabe;
    // Used for the correct answer in the verdict.
    Antwortnamen antwortnamen;
};

// Built once, like the list of dialogs. The task texts are put together here from the fields on
// screen and not taken from the dialog's description, so that the two can be compared.
const std::vector<Uebungsfall>& Uebungsfaelle() {
    static const std::vector<Uebungsfall> faelle{
        {"Kuerzen", [](Zufallsgenerator& g) { return std::make_unique<CKuerzen>(g); },
         [](const CUebung& d) {
             using namespace kuerzen::felder;
             // With 6/8 on screen: "Aufgabe: Zähler der Aufgabe 6, Nenner der Aufgabe 8."
             return QStringLiteral("Aufgabe: %1.")
                 .arg(EinBruch(d, zaehlerDerAufgabe, nennerDerAufgabe));
         },
         ZaehlerUndNenner(kuerzen::Antwortfelder)},
        {"Erweitern", [](Zufallsgenerator& g) { return std::make_unique<CErweitern>(g); },
         [](const CUebung& d) {
             using namespace erweitern::felder;
             // the given half of the answer belongs to the task
             const auto* zaehlerfeld = qobject_cast<const QLineEdit*>(d.Control(zaehler));
             // The read-only field is the given half. For 2/3 with 12 as the given denominator,
             // the task ends in "Nenner 12".
             const QString gegeben = zaehlerfeld->isReadOnly()
                                         ? QStringLiteral("Zähler ") + d.Text(zaehler)
                                         : QStringLiteral("Nenner ") + d.Text(nenner);
             return QStringLiteral("Aufgabe: %1, %2.")
                 .arg(EinBruch(d, zaehlerDerAufgabe, nennerDerAufgabe), gegeben);
         },
         ZaehlerUndNenner(erweitern::Antwortfelder)},
        {"Kehrbruch", [](Zufallsgenerator& g) { return std::make_unique<CKehrbruch>(g); },
         [](const CUebung& d) {
             using namespace kehrbruch::felder;
             // An empty field is left out with its label; otherwise the listener would hear a
             // whole number without a value.
             const QString ganze = d.Text(ganzeZahlDerAufgabe).isEmpty()
                                       ? QString()
                                       : QStringLiteral("Ganze Zahl der Aufgabe %1, ")
                                             .arg(d.Text(ganzeZahlDerAufgabe));
             return QStringLiteral("Aufgabe: %1%2.")
                 .arg(ganze, EinBruch(d, zaehlerDerAufgabe, nennerDerAufgabe));
         },
         ZaehlerUndNenner(kehrbruch::Antwortfelder)},
        {"Grund1", [](Zufallsgenerator& g) { return std::make_unique<CGrund1>(g); },
         [](const CUebung& d) {
             using namespace grundrechenarten::felder;
             // The sign stands between the fractions as a word: for 1/5 + 2/5, "Erster Zähler 1,
             // Erster Nenner 5, plus, Zweiter Zähler 2, Zweiter Nenner 5." follows "Aufgabe: ".
             return QStringLiteral("Aufgabe: Erster Zähler %1, Erster Nenner %2, %3, ")
                        .arg(d.Text(ersterZaehler), d.Text(ersterNenner),
                             Zeichenwort(d.Text(rechenzeichen))) +
                    QStringLiteral("Zweiter Zähler %1, Zweiter Nenner %2.")
                        .arg(d.Text(zweiterZaehler), d.Text(zweiterNenner));
         },
         ZaehlerUndNenner(grundrechenarten::Antwortfelder)},
        {"Grund2", [](Zufallsgenerator& g) { return std::make_unique<CGrund2>(g); },
         [](const CUebung& d) {
             using namespace grundrechenarten::felder;
             // The same sentence as for equal denominators, since both dialogs use the same
             // fields.
             return QStringLiteral("Aufgabe: Erster Zähler %1, Erster Nenner %2, %3, ")
                        .arg(d.Text(ersterZaehler), d.Text(ersterNenner),
                             Zeichenwort(d.Text(rechenzeichen))) +
                    QStringLiteral("Zweiter Zähler %1, Zweiter Nenner %2.")
                        .arg(d.Text(zweiterZaehler), d.Text(zweiterNenner));
         },
         ZaehlerUndNenner(grundrechenarten::Antwortfelder)},
        {"Bruchteil",
         [](Zufallsgenerator& g) { return std::make_unique<CBruchteil>(g); },
         [](const CUebung& d) {
             using namespace bruchteil::felder;
             // No full stop is added here, unlike in the other exercises: the sentence ends as the
             // last field does.
             return QStringLiteral("Aufgabe: %1, %2, %3")
                 .arg(d.Text(frage), EinBruch(d, zaehlerDerAufgabe, nennerDerAufgabe),
                      d.Text(menge));
         },
         {{bruchteil::felder::antwort, QStringLiteral("Antwort")}}},
        {"Textaufgaben", [](Zufallsgenerator& g) { return std::make_unique<CTextaufgaben>(g); },
         [](const CUebung& d) {
             using namespace textaufgaben::felder;
             // The instruction comes before the fractions; the introduction on screen is not part
             // of what is said.
             return QStringLiteral("Aufgabe: %1 %2.")
                 .arg(d.Text(anweisung),
                      ZweiBrueche(d, ersterZaehler, ersterNenner, zweiterZaehler, zweiterNenner));
         },
         ZaehlerUndNenner(textaufgaben::Antwortfelder)},
    };
    return faelle;
}

// For tests that deal with one exercise. An unknown name gives the first entry, so the name in the
// call must be spelled as in the table.
const Uebungsfall& UebungsfallNamens(std::string_view name) {
    for (const Uebungsfall& f : Uebungsfaelle()) {
        if (name == f.name) {
            return f;
        }
    }
    return Uebungsfaelle().front();
}

// Types the answer the way a pupil does: field by field, the last one keeps the focus.
void Eingeben(CUebung& d, bool richtig) {
    // Types into the fields without clearing them, so they must be empty, as they are for a new
    // task. The wrong variant turns an answer of 3 and 4 into 4 and 4.
    Feldtexte antwort = d.Musterantwort();
    if (!richtig) {
        // one more in the first field: another value, never an accepted form
        antwort.front().text = std::to_string(std::stoll(antwort.front().text) + 1);
    }
    for (const Feldtext& t : antwort) {
        // The focus is moved by hand, as the order of Tab is tested elsewhere. After the loop it
        // is on the last field, where the tests send Return.
        d.Control(t.feld)->setFocus();
        QTest::keyClicks(d.Control(t.feld), QString::fromStdString(t.text));
    }
}

// Catches the links that the About box opens.
class Linkempfaenger : public QObject {
    Q_OBJECT

public:
    // Holds the schemes in the order in which the links were opened.
    QStringList geoeffnet;

public slots:
    // Only the scheme is kept, so the test does not depend on the addresses themselves.
    void Oeffnen(const QUrl& url) { geoeffnet << url.scheme(); }
};

// The first tests check names, roles and keyboard paths on the finished dialogs. The later ones
// put a Leser behind the update handler and compare what it heard with texts built from the fields
// on screen.
class BarrierefreiheitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::QuietOffscreenPlatform();
        // The handler is in place before the events are switched on.
        QAccessible::installUpdateHandler(Weitergeben);
        ZuhoererDa(true);
    }
    void cleanupTestCase() {
        // Undone in the reverse order of initTestCase.
        ZuhoererDa(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    void everyControlHasAGermanNameAndARole_data() {
        QTest::addColumn<int>("fall");
        // A row carries the index, as the table entry itself is no type that Qt's test data knows.
        for (int i = 0; i < int(Faelle().size()); ++i) {
            QTest::newRow(Faelle()[static_cast<std::size_t>(i)].name) << i;
        }
    }
    void everyControlHasAGermanNameAndARole() {
        QFETCH(int, fall);
        const Fall& f = Faelle()[static_cast<std::size_t>(fall)];
        // A new dialog for each row; it is null only if the main menu's start dialog never came
        // up.
        const std::unique_ptr<Dialog> dialog = f.oeffnen();
        QVERIFY(dialog);
        NamenPruefen(*dialog, f.namen);
        // the dialog itself is a dialog, named by its caption
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog.get());
        QCOMPARE(a->role(), QAccessible::Dialog);
        // Compared with the template, so a changed caption needs no change here.
        QCOMPARE(a->text(QAccessible::Name), Q(dialog->Template().caption));
    }

    void tabReachesEveryTabStopInReadingOrder_data() {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < int(Faelle().size()); ++i) {
            // Dialogs without a fixed order get no row.
            if (!Faelle()[static_cast<std::size_t>(i)].tabfolge.empty()) {
                QTest::newRow(Faelle()[static_cast<std::size_t>(i)].name) << i;
            }
        }
    }
    void tabReachesEveryTabStopInReadingOrder() {
        QFETCH(int, fall);
        const Fall& f = Faelle()[static_cast<std::size_t>(fall)];
        const std::unique_ptr<Dialog> dialog = f.oeffnen();
        QVERIFY(dialog);
        // Focus and key presses count only in the active window, so the test waits for it first.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // The first entry is where the focus stands before any key. Object names are the control
        // numbers as text.
        QStringList folge{dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString()};
        // One Tab less than there are entries: for 2, 1058, 2 it is pressed twice, and the last
        // entry shows that the round has closed.
        for (std::size_t i = 1; i < f.tabfolge.size(); ++i) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            folge << dialog->focusWidget()->objectName();
        }
        QStringList erwartet;
        for (const int nummer : f.tabfolge) {
            erwartet << QString::number(nummer);
        }
        QCOMPARE(folge, erwartet);
    }

    // Expanding gives one half of the answer: Tab skips nothing, it only cannot
    // type into the given half.
    void expandingTabsThroughBothHalves() {
        // The task is drawn at random, so either half may be the given one.
        CErweitern dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString erstes = dialog.focusWidget()->objectName();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        const QString zweites = dialog.focusWidget()->objectName();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        const QString zaehler = QString::number(erweitern::felder::zaehler);
        const QString nenner = QString::number(erweitern::felder::nenner);
        // Whichever half has the focus first, the next Tab must lead to the other. The start is
        // taken as it comes; only the pair has to be complete.
        QCOMPARE(QStringList({erstes, zweites}), erstes == zaehler
                                                     ? QStringList({zaehler, nenner})
                                                     : QStringList({nenner, zaehler}));
        // The second Tab must come back to the start, so there is no third stop.
        QCOMPARE(dialog.focusWidget()->objectName(), erstes);
    }

    // Every button of the main menu and of the screens it opens, pressed with
    // Tab and the space bar alone, does what a click does.
    void everyMainMenuButtonWorksFromTheKeyboard_data() {
        // Each row gives a button and the class its press must open, with the namespace, as the
        // meta object reports it.
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("oeffnet");
        QTest::newRow("Rechenregeln") << 1004 << QStringLiteral("quorimo::CRegeln");
        QTest::newRow("Gleicher Nenner") << 1005 << QStringLiteral("quorimo::CGrund1");
        QTest::newRow("Unterschiedliche Nenner") << 1006 << QStringLiteral("quorimo::CGrund2");
        QTest::newRow("Kuerzen") << 1007 << QStringLiteral("quorimo::CKuerzen");
        QTest::newRow("Kehrbruch") << 1008 << QStringLiteral("quorimo::CKehrbruch");
        QTest::newRow("Erweitern") << 1009 << QStringLiteral("quorimo::CErweitern");
        QTest::newRow("Textaufgaben") << 1030 << QStringLiteral("quorimo::CTextaufgaben");
        QTest::newRow("Bruchteil") << 1031 << QStringLiteral("quorimo::CBruchteil");
        QTest::newRow("Auswertung") << 1032 << QStringLiteral("quorimo::CAuswertung");
        QTest::newRow("Info") << 1033 << QStringLiteral("quorimo::CInfo");
        QTest::newRow("Bedienungshinweise") << 1064 << QStringLiteral("quorimo::CHinweis");
    }
    void everyMainMenuButtonWorksFromTheKeyboard() {
        QFETCH(int, knopf);
        QFETCH(QString, oeffnet);
        const std::unique_ptr<CHauptmenue> menue = Hauptmenue();
        QVERIFY(menue);
        QVERIFY(QTest::qWaitForWindowActive(menue.get()));
        QWidget* ziel = menue->Control(knopf);
        // The menu has 12 tab stops, so 20 presses are enough for a full round from any of them.
        // The limit ends the loop for a button out of reach, and the comparison below then fails.
        for (int i = 0; i < 20 && menue->focusWidget() != ziel; ++i) {
            QTest::keyClick(menue->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(menue->focusWidget(), ziel);
        QString geoeffnet;
        // Has to be ready before the space bar is pressed, because that call returns only when the
        // opened dialog has closed. The handler notes the class and closes it with Escape.
        const testsupport::OnNextModal offen([&geoeffnet](QWidget* modal) {
            geoeffnet = QString::fromUtf8(modal->metaObject()->className());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::keyClick(ziel, Qt::Key_Space);
        // Fails when the press opened nothing.
        QVERIFY(offen.ran());
        QCOMPARE(geoeffnet, oeffnet);
    }

    void theEvaluationResetsFromTheKeyboard() {
        CAuswertung auswertung;
        // Two right, one wrong, three in all: set before the dialog is shown, and not empty, so
        // that the reset has something to clear.
        auswertung.ergebnisse[Uebungsart::Kuerzen] = {2, 1, 3};
        auswertung.show();
        QVERIFY(QTest::qWaitForWindowActive(&auswertung));
        // The focus begins on the way back to the main menu; the reset is one Tab further.
        QTest::keyClick(auswertung.focusWidget(), Qt::Key_Tab);
        QCOMPARE(auswertung.focusWidget(), auswertung.Control(CAuswertung::ruecksetzen));
        QTest::keyClick(auswertung.focusWidget(), Qt::Key_Space);
        QCOMPARE(auswertung.ergebnisse, Ergebnisse{});
    }

    void rulePagesAndLinksOpenFromTheKeyboard() {
        CRegeln regeln;
        regeln.show();
        QVERIFY(QTest::qWaitForWindowActive(&regeln));
        QTest::keyClick(regeln.focusWidget(), Qt::Key_Tab); // 1032, the first page
        int seite = 0;
        // Takes the page number and leaves by the space bar alone. Any other dialog would give -1
        // and fail the comparison.
        const testsupport::OnNextModal offen([&seite](QWidget* modal) {
            auto* detail = qobject_cast<CRegeln_Detail*>(modal);
            seite = detail ? detail->Seite : -1;
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space); // "Zurück zu den Rechenregeln"
        });
        QTest::keyClick(regeln.focusWidget(), Qt::Key_Space);
        QVERIFY(offen.ran());
        // Pages count from 1, and the first button opens the first.
        QCOMPARE(seite, 1);

        Linkempfaenger empfaenger;
        // Both schemes go to the catcher, so no mail program or browser is started.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &empfaenger, "Oeffnen");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &empfaenger, "Oeffnen");
        CInfo info;
        info.show();
        QVERIFY(QTest::qWaitForWindowActive(&info));
        // The focus begins on the button that closes Info. One Tab leads to the feedback link, the
        // next to the homepage, and the space bar opens each.
        QTest::keyClick(info.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(info.focusWidget(), Qt::Key_Space);
        QTest::keyClick(info.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(info.focusWidget(), Qt::Key_Space);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The order shows that each press opened the link the focus was on.
        QCOMPARE(empfaenger.geoeffnet,
                 QStringList({QStringLiteral("mailto"), QStringLiteral("https")}));
    }

    // ---------------------------------------------------------------------------
    // Said on a check

    void theTaskIsSaidWhenTheExerciseOpens_data() { UebungsZeilen(); }
    void theTaskIsSaidWhenTheExerciseOpens() {
        // Without events the reader would hear nothing and the later comparison would only show an
        // empty list; this names the cause.
        QVERIFY2(QAccessible::isActive(), ohneZuhoerer);
        QFETCH(int, fall);
        const Uebungsfall& f = Uebungsfaelle()[static_cast<std::size_t>(fall)];
        // A fixed seed, so the same task is drawn in every run.
        Zufallsgenerator generator(7);
        const auto dialog = f.oeffnen(generator);
        // Created before the dialog is shown, so the first focus in it is a change for the reader.
        Leser leser;
        aktiverLeser = &leser;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        aktiverLeser = nullptr;
        // One entry exactly: a task said twice on opening fails as well as one not said.
        QCOMPARE(leser.gesagt, QStringList{f.aufgabe(*dialog)});
    }

    void aCheckSaysTheVerdictAndTheNextTaskOnce_data() {
        QTest::addColumn<int>("fall");
        QTest::addColumn<bool>("richtig");
        // Two rows for each exercise, as a right and a wrong answer lead to different texts.
        for (int i = 0; i < int(Uebungsfaelle().size()); ++i) {
            const char* name = Uebungsfaelle()[static_cast<std::size_t>(i)].name;
            QTest::addRow("%s, right", name) << i << true;
            QTest::addRow("%s, wrong", name) << i << false;
        }
    }
    void aCheckSaysTheVerdictAndTheNextTaskOnce() {
        QVERIFY2(QAccessible::isActive(), ohneZuhoerer);
        QFETCH(int, fall);
        QFETCH(bool, richtig);
        const Uebungsfall& f = Uebungsfaelle()[static_cast<std::size_t>(fall)];
        // Five seeds for more than one shape of task, since some texts depend on it: the half that
        // is given, or a whole number that may be missing.
        for (const std::uint32_t saat : {1u, 2u, 3u, 4u, 5u}) {
            Zufallsgenerator generator(saat);
            const auto dialog = f.oeffnen(generator);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
            // Has to be put together now, while the task is still on screen; after Return the
            // dialog may already show the next one.
            const QString falsch = Falschansage(*dialog, f.antwortnamen);
            Eingeben(*dialog, richtig);

            // The reader starts after the typing and so knows the last answer field as the focus.
            // What it hears comes from the check alone.
            Leser leser;
            aktiverLeser = &leser;
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            aktiverLeser = nullptr;

            auto* text = qobject_cast<CTextaufgaben*>(dialog.get());
            // The word problems take a wrong answer in two steps, the verdict first and the next
            // task on request.
            if (text && !richtig) {
                // the task stays beside its solution; the next follows on request
                QCOMPARE(leser.gesagt, QStringList{falsch});
                // The focus has to be on this button, so that Return goes on without any
                // searching.
                QCOMPARE(dialog->focusWidget(),
                         dialog->Control(textaufgaben::felder::naechsteAufgabe));
                aktiverLeser = &leser;
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                aktiverLeser = nullptr;
                // The reader is the same as before, so its list holds the verdict and then the new
                // task.
                QCOMPARE(leser.gesagt, QStringList({falsch, f.aufgabe(*dialog)}));
            } else {
                const QString urteil = richtig ? QStringLiteral("Richtig!") : falsch;
                // Verdict and task must come as one text. Two separate ones could cut each other
                // off, and the list would have two entries. The task is read after the check, so
                // it is the new one.
                QCOMPARE(leser.gesagt, QStringList{urteil + u' ' + f.aufgabe(*dialog)});
            }
            // kept where the pupil types next, for a second hearing
            QAccessibleInterface* fokus =
                QAccessible::queryAccessibleInterface(dialog->focusWidget());
            // Only the end is compared, because the verdict may stand before the task in the same
            // description.
            QVERIFY(fokus->text(QAccessible::Description).endsWith(f.aufgabe(*dialog)));
        }
    }

    // The other answer field, reached with Tab, describes the task without the verdict.
    void theOtherAnswerFieldDescribesTheTask() {
        QVERIFY2(QAccessible::isActive(), ohneZuhoerer);
        Zufallsgenerator generator(11);
        CKuerzen dialog(generator);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Eingeben(dialog, true);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        // Read after Return, so it is the task that followed the right answer.
        const QString aufgabe = UebungsfallNamens("Kuerzen").aufgabe(dialog);
        Leser leser;
        aktiverLeser = &leser;
        // The check has put the focus on the numerator; Tab moves on to the denominator, whose
        // description must do without "Richtig!".
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        aktiverLeser = nullptr;
        QCOMPARE(dialog.focusWidget(), dialog.Control(kuerzen::felder::nenner));
        QCOMPARE(leser.gesagt, QStringList{aufgabe});
    }

    // With one answer field the focus has nowhere else to go, and still every
    // check is said, the same words twice (the same task drawn again) too.
    void theSameTaskAgainIsSaidAgain() {
        QVERIFY2(QAccessible::isActive(), ohneZuhoerer);
        Zufallsgenerator generator(3);
        // A copy of the state before the dialog draws its first task.
        const Zufallsgenerator zustand = generator;
        CBruchteil dialog(generator);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Leser leser;
        for (int i = 0; i < 2; ++i) {
            // The dialog draws from this very object, so putting the state back makes the check
            // bring the first task again.
            generator = zustand; // the next task is the first once more
            Eingeben(dialog, true);
            // Listening begins only after the answer is typed, so each round adds just what its
            // check says.
            aktiverLeser = &leser;
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            aktiverLeser = nullptr;
        }
        // The task on screen is the same after both rounds, so one text serves for the two.
        const QString ansage =
            QStringLiteral("Richtig! ") + UebungsfallNamens("Bruchteil").aufgabe(dialog);
        // Two equal entries show that the focus was reported anew each time: the reader passes
        // over an event for the object it already knows.
        QCOMPARE(leser.gesagt, QStringList({ansage, ansage}));
        // Two right, none wrong, two in all: both rounds were real checks.
        QCOMPARE(dialog.punkte, (Punktestand{2, 0, 2}));
    }

private:
    // Fills the rows for a test that runs once per exercise. It is not a slot, so Qt does not take
    // it for a test.
    static void UebungsZeilen() {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < int(Uebungsfaelle().size()); ++i) {
            QTest::newRow(Uebungsfaelle()[static_cast<std::size_t>(i)].name) << i;
        }
    }
};

QUORIMO_TEST(BarrierefreiheitTest);

} // namespace

#include "barrierefreiheit_test.moc"
