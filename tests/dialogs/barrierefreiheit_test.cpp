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
#define QUORIMO_PLATTFORMSCHNITTSTELLE 1
#endif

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

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The offscreen platform passes accessibility events on only while an
// assistive technology is said to listen, and only Qt's platform interface
// can say so.
void ZuhoererDa(bool da) {
#ifdef QUORIMO_PLATTFORMSCHNITTSTELLE
    if (QPlatformAccessibility* a =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        a->setActive(da);
    }
#else
    (void)da;
#endif
}

constexpr const char* ohneZuhoerer =
    "no accessibility events: the offscreen platform sends them only when Qt's platform "
    "interface (Qt6::GuiPrivate, package qt6-base-private-dev) switches them on";

// ---------------------------------------------------------------------------
// Names and roles

constexpr auto Knopf = QAccessible::Button;
constexpr auto Feld = QAccessible::EditableText;
constexpr auto Text = QAccessible::StaticText;
constexpr auto Gruppe = QAccessible::Grouping;
constexpr auto Bild = QAccessible::Graphic;
constexpr auto Rahmen = QAccessible::Border;

// One control: its number, or for a control without one its template text.
struct Erwartet {
    int nummer;
    std::string_view vorlagentext; // only for controls without a number
    QAccessible::Role rolle;
    std::string_view name;
};
using Tabelle = std::vector<Erwartet>;

constexpr int ohne = platform::noId;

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

const Tabelle startNamen{
    {1028, {}, Feld, "Name"},
    {1032, {}, Knopf, "Programmstart!"},
    {1024, {}, Feld, "Aufforderung"},
    {ohne, produktUndVersion, Bild, produktUndVersion},
};

// What every exercise has, unless its own rows say otherwise.
const Tabelle uebungNamen{
    {1, {}, Knopf, "OK"},
    {2, {}, Knopf, "Zurück zum Hauptmenü"},
    {1013, {}, Feld, "Bewertung"},
    {1016, {}, Feld, "Zähler"},
    {1017, {}, Feld, "Nenner"},
    {1018, {}, Knopf, "Berechnen"},
    {1022, {}, Bild, "Bruchstrich"},
    {1023, {}, Bild, "Bruchstrich"},
    {1024, {}, Feld, "Aufgabenstellung"},
    {1025, {}, Feld, "Richtige Antworten"},
    {1026, {}, Feld, "Falsche Antworten"},
    {1027, {}, Feld, "Prozentuale Auswertung"},
    {ohne, "Bruchstrich", Bild, "Bruchstrich"},
    {ohne, "Aufgabe", Gruppe, "Aufgabe"},
    {ohne, "Auswertung", Gruppe, "Auswertung"},
    {ohne, "Richtig", Text, "Richtig"},
    {ohne, "Falsch", Text, "Falsch"},
    {ohne, "Prozentuale Auswertung", Text, "Prozentuale Auswertung"},
};

const Tabelle kuerzenNamen{
    {1009, {}, Feld, "Zähler der Aufgabe"},         {1010, {}, Feld, "Nenner der Aufgabe"},
    {1011, {}, Feld, "Gleichheitszeichen"},         {1012, {}, Feld, "Lösung: Kürzungsfaktoren"},
    {1014, {}, Feld, "Lösung: gekürzter Zähler"},   {1015, {}, Feld, "Lösung: gekürzter Nenner"},
    {1019, {}, Feld, "Lösung: Zähler der Aufgabe"}, {1020, {}, Feld, "Lösung: Nenner der Aufgabe"},
    {1021, {}, Feld, "Lösung: Gleichheitszeichen"}, {1028, {}, Feld, "Lösung: ganze Zahl"},
};

const Tabelle erweiternNamen{
    {1009, {}, Feld, "Zähler der Aufgabe"},         {1010, {}, Feld, "Nenner der Aufgabe"},
    {1011, {}, Feld, "Gleichheitszeichen"},         {1012, {}, Feld, "Lösung: Erweiterungsfaktor"},
    {1014, {}, Feld, "Lösung: erweiterter Zähler"}, {1015, {}, Feld, "Lösung: erweiterter Nenner"},
    {1019, {}, Feld, "Lösung: Zähler der Aufgabe"}, {1020, {}, Feld, "Lösung: Nenner der Aufgabe"},
    {1021, {}, Feld, "Lösung: Gleichheitszeichen"},
};

const Tabelle kehrbruchNamen{
    {1009, {}, Feld, "Zähler der Aufgabe"},
    {1010, {}, Feld, "Nenner der Aufgabe"},
    {1011, {}, Feld, "Pfeil"},
    {1014, {}, Feld, "Lösung: Zähler des Kehrbruchs"},
    {1015, {}, Feld, "Lösung: Nenner des Kehrbruchs"},
    {1019, {}, Feld, "Lösung: unechter Zähler"},
    {1020, {}, Feld, "Lösung: Nenner der Aufgabe"},
    {1021, {}, Feld, "Lösung: Pfeil"},
    {1028, {}, Feld, "Lösung: ganze Zahl"},
    {1029, {}, Feld, "Ganze Zahl der Aufgabe"},
    {1033, {}, Bild, "Bruchstrich"},
    {1035, {}, Feld, "Lösung: gekürzter Zähler"},
    {1036, {}, Feld, "Lösung: gekürzter Nenner"},
    {1037, {}, Feld, "Lösung: Gleichheitszeichen"},
};

const Tabelle grundNamen{
    {1009, {}, Feld, "Erster Zähler"},
    {1010, {}, Feld, "Erster Nenner"},
    {1011, {}, Feld, "Gleichheitszeichen"},
    {1014, {}, Feld, "Lösung: ungekürzter Zähler"},
    {1015, {}, Feld, "Lösung: ungekürzter Nenner"},
    {1019, {}, Feld, "Lösung: erster Zähler"},
    {1020, {}, Feld, "Lösung: erster Nenner"},
    {1021, {}, Feld, "Lösung: Gleichheitszeichen"},
    {1028, {}, Feld, "Zweiter Zähler"},
    {1029, {}, Feld, "Zweiter Nenner"},
    {1030, {}, Feld, "Rechenzeichen"},
    {1031, {}, Feld, "Lösung: zweiter Zähler"},
    {1032, {}, Feld, "Lösung: zweiter Nenner"},
    {1033, {}, Bild, "Bruchstrich"},
    {1034, {}, Feld, "Lösung: Rechenzeichen"},
    {1035, {}, Feld, "Lösung: gekürzter Zähler"},
    {1036, {}, Feld, "Lösung: gekürzter Nenner"},
    {1037, {}, Feld, "Lösung: Gleichheitszeichen"},
    {1038, {}, Bild, "Bruchstrich"},
    {1039, {}, Feld, "Lösung: ganze Zahl"},
};

const Tabelle bruchteilNamen{
    {1009, {}, Feld, "Zähler der Aufgabe"},
    {1010, {}, Feld, "Nenner der Aufgabe"},
    {1019, {}, Feld, "Lösung: Zähler der Aufgabe"},
    {1020, {}, Feld, "Lösung: Nenner der Aufgabe"},
    {1060, {}, Feld, "Frage"},
    {1061, {}, Feld, "Menge"},
    {1062, {}, Feld, "Lösung"},
    {1063, {}, Feld, "Antwort"},
};

const Tabelle textaufgabenNamen{
    {1014, {}, Feld, "Lösung: ungekürzter Zähler"},
    {1015, {}, Feld, "Lösung: ungekürzter Nenner"},
    {1019, {}, Feld, "Zweiter Zähler"},
    {1020, {}, Feld, "Zweiter Nenner"},
    {1025, {}, Feld, "Einleitung"},
    {1026, {}, Feld, "und"},
    {1027, {}, Feld, "Punkt"},
    {1028, {}, Feld, "Anweisung"},
    {1029, {}, Feld, "Gleichheitszeichen"},
    {1030, {}, Feld, "Richtige Antworten"},
    {1031, {}, Feld, "Falsche Antworten"},
    {1032, {}, Feld, "Prozentuale Auswertung"},
    {1035, {}, Feld, "Lösung: gekürzter Zähler"},
    {1036, {}, Feld, "Lösung: gekürzter Nenner"},
    {1037, {}, Feld, "Lösung: Gleichheitszeichen"},
    {1038, {}, Feld, "Erster Zähler"},
    {1039, {}, Feld, "Erster Nenner"},
    {1040, {}, Feld, "Lösung: ganze Zahl"},
    {1041, {}, Knopf, "Nächste Aufgabe"},
};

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

const Tabelle regelnNamen{
    {1, {}, Knopf, "OK"},
    {2, {}, Knopf, "Zurück zum Hauptmenü"},
    {1032, {}, Knopf, "Grundlagen des Bruchrechnens"},
    {1034, {}, Knopf, "Addition und Subtraktion von Brüchen"},
    {1035, {}, Knopf, "Multiplikation von Brüchen"},
    {1036, {}, Knopf, "Division von Brüchen"},
    {1037, {}, Knopf, "Kürzen und Erweitern von Brüchen"},
};

const Tabelle regelseiteNamen{
    {1, {}, Knopf, "OK"},
    {2, {}, Knopf, "Zurück zu den Rechenregeln"},
};

const Tabelle hinweisNamen{
    {2, {}, Knopf, "Zurück zum Hauptmenü"}, {1024, {}, Feld, "Überschrift"},
    {1028, {}, Feld, "Hinweis 1"},          {1029, {}, Feld, "Hinweis 2"},
    {1030, {}, Feld, "Hinweis 3"},          {1031, {}, Feld, "Hinweis 4"},
};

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
    const QWidget* nachbar = nullptr;
    for (const ControlTemplate& e : dialog.Template().controls) {
        if (e.id != ohne) {
            nachbar = dialog.Control(e.id);
            break;
        }
    }
    if (!nachbar || !nachbar->parentWidget()) {
        return nullptr;
    }
    const QPoint ort(platform::DialogUnitsToPixelsX(c.x), platform::DialogUnitsToPixelsY(c.y));
    for (QWidget* w : nachbar->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool passt = false;
        switch (c.kind) {
        case ControlKind::Label:
            passt = qobject_cast<QLabel*>(w) != nullptr;
            break;
        case ControlKind::GroupBox:
            passt = qobject_cast<QGroupBox*>(w) != nullptr;
            break;
        case ControlKind::Picture:
        case ControlKind::Icon:
            passt = w->inherits("platform::PictureView");
            break;
        case ControlKind::BlackFrame:
            passt = qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w);
            break;
        default:
            break;
        }
        if (passt && w->pos() == ort && w->objectName().toInt() <= 0) {
            return w;
        }
    }
    return nullptr;
}

// Every control of the dialog has a row, and Qt's accessibility interface
// gives it that row's role and name.
void NamenPruefen(const Dialog& dialog, const std::vector<const Tabelle*>& tabellen) {
    for (const ControlTemplate& c : dialog.Template().controls) {
        const Erwartet* zeile = nullptr;
        for (const Tabelle* t : tabellen) {
            for (const Erwartet& e : *t) {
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
        const QString was =
            c.id == ohne ? QStringLiteral("\"%1\"").arg(Q(c.text)) : QString::number(c.id);
        QVERIFY2(zeile, qPrintable(QStringLiteral("no row for control %1").arg(was)));
        QWidget* widget = c.id == ohne ? OhneNummer(dialog, c) : dialog.Control(c.id);
        QVERIFY2(widget, qPrintable(QStringLiteral("control %1 not found").arg(was)));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(a, qPrintable(was));
        QCOMPARE(QStringLiteral("%1: %2").arg(was, a->text(QAccessible::Name)),
                 QStringLiteral("%1: %2").arg(was, Q(zeile->name)));
        QCOMPARE(QStringLiteral("%1: role %2").arg(was).arg(a->role(), 0, 16),
                 QStringLiteral("%1: role %2").arg(was).arg(zeile->rolle, 0, 16));
    }
}

// Shows the main menu, its start dialog answered with a name.
std::unique_ptr<CHauptmenue> Hauptmenue() {
    auto menue = std::make_unique<CHauptmenue>();
    const testsupport::OnNextModal start([](QWidget* modal) {
        auto* dialog = qobject_cast<CStart*>(modal);
        QVERIFY(dialog);
        qobject_cast<QLineEdit*>(dialog->Control(CStart::namensfeld))
            ->setText(QStringLiteral("Ada"));
        QTest::keyClick(dialog->Control(CStart::namensfeld), Qt::Key_Return);
    });
    menue->show();
    if (!start.ran()) {
        return nullptr;
    }
    return menue;
}

template <typename D> std::unique_ptr<Dialog> Zeigen(std::unique_ptr<D> dialog) {
    dialog->show();
    return dialog;
}

struct Fall {
    const char* name;
    std::function<std::unique_ptr<Dialog>()> oeffnen;
    std::vector<const Tabelle*> namen;
    std::vector<int> tabfolge; // from the first focus round to it again
};

std::unique_ptr<Dialog> Regelseite() {
    auto seite = std::make_unique<CRegeln_Detail>();
    seite->Seite = 2;
    return Zeigen(std::move(seite));
}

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
         {1028, 1032, 1028}},
        {"Kuerzen",
         [] { return Zeigen(std::make_unique<CKuerzen>()); },
         {&kuerzenNamen, &uebungNamen},
         {1016, 1017, 1016}},
        {"Erweitern",
         [] { return Zeigen(std::make_unique<CErweitern>()); },
         {&erweiternNamen, &uebungNamen},
         {}},
        {"Kehrbruch",
         [] { return Zeigen(std::make_unique<CKehrbruch>()); },
         {&kehrbruchNamen, &uebungNamen},
         {1016, 1017, 1016}},
        {"Grund1",
         [] { return Zeigen(std::make_unique<CGrund1>()); },
         {&grundNamen, &uebungNamen},
         {1016, 1017, 1016}},
        {"Grund2",
         [] { return Zeigen(std::make_unique<CGrund2>()); },
         {&grundNamen, &uebungNamen},
         {1016, 1017, 1016}},
        {"Bruchteil",
         [] { return Zeigen(std::make_unique<CBruchteil>()); },
         {&bruchteilNamen, &uebungNamen},
         {1063, 1063}},
        {"Textaufgaben",
         [] { return Zeigen(std::make_unique<CTextaufgaben>()); },
         {&textaufgabenNamen, &uebungNamen},
         {1016, 1017, 1016}},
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
    QStringList gesagt;

    void Hoeren(QAccessibleEvent* ereignis) {
        QAccessibleInterface* a = ereignis->accessibleInterface();
        if (!a) {
            return;
        }
        if (ereignis->type() == QAccessible::Focus) {
            if (ereignis->object() == fokus) {
                return;
            }
            fokus = ereignis->object();
            if (const QString text = a->text(QAccessible::Description); !text.isEmpty()) {
                gesagt << text;
            }
        }
    }
};

Leser* aktiverLeser = nullptr;

void Weitergeben(QAccessibleEvent* ereignis) {
    if (aktiverLeser) {
        aktiverLeser->Hoeren(ereignis);
    }
}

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

QString EinBruch(const CUebung& d) {
    return QStringLiteral("Zähler der Aufgabe %1, Nenner der Aufgabe %2")
        .arg(d.Text(1009), d.Text(1010));
}

QString ZweiBrueche(const CUebung& d, int z1, int n1, int z2, int n2) {
    return QStringLiteral("Erster Zähler %1, Erster Nenner %2, ").arg(d.Text(z1), d.Text(n1)) +
           QStringLiteral("Zweiter Zähler %1, Zweiter Nenner %2").arg(d.Text(z2), d.Text(n2));
}

const std::map<QString, QString> antwortnamen{
    {QStringLiteral("1016"), QStringLiteral("Zähler")},
    {QStringLiteral("1017"), QStringLiteral("Nenner")},
    {QStringLiteral("1063"), QStringLiteral("Antwort")},
};

// "Falsch. Richtig wäre: Zähler 3, Nenner 4." for the task still on screen.
QString Falschansage(const CUebung& d) {
    QStringList teile;
    for (const Feldtext& t : d.Musterantwort()) {
        teile << antwortnamen.at(QString::number(t.feld)) + u' ' + QString::fromStdString(t.text);
    }
    return QStringLiteral("Falsch. Richtig wäre: ") + teile.join(QStringLiteral(", ")) + u'.';
}

struct Uebungsfall {
    const char* name;
    std::function<std::unique_ptr<CUebung>(Zufallsgenerator&)> oeffnen;
    Aufgabentext aufgabe;
};

const std::vector<Uebungsfall>& Uebungsfaelle() {
    static const std::vector<Uebungsfall> faelle{
        {"Kuerzen", [](Zufallsgenerator& g) { return std::make_unique<CKuerzen>(g); },
         [](const CUebung& d) { return QStringLiteral("Aufgabe: %1.").arg(EinBruch(d)); }},
        {"Erweitern", [](Zufallsgenerator& g) { return std::make_unique<CErweitern>(g); },
         [](const CUebung& d) {
             // the given half of the answer belongs to the task
             const auto* zaehler = qobject_cast<const QLineEdit*>(d.Control(1016));
             const QString gegeben = zaehler->isReadOnly()
                                         ? QStringLiteral("Zähler ") + d.Text(1016)
                                         : QStringLiteral("Nenner ") + d.Text(1017);
             return QStringLiteral("Aufgabe: %1, %2.").arg(EinBruch(d), gegeben);
         }},
        {"Kehrbruch", [](Zufallsgenerator& g) { return std::make_unique<CKehrbruch>(g); },
         [](const CUebung& d) {
             const QString ganze =
                 d.Text(1029).isEmpty()
                     ? QString()
                     : QStringLiteral("Ganze Zahl der Aufgabe %1, ").arg(d.Text(1029));
             return QStringLiteral("Aufgabe: %1%2.").arg(ganze, EinBruch(d));
         }},
        {"Grund1", [](Zufallsgenerator& g) { return std::make_unique<CGrund1>(g); },
         [](const CUebung& d) {
             return QStringLiteral("Aufgabe: Erster Zähler %1, Erster Nenner %2, %3, ")
                        .arg(d.Text(1009), d.Text(1010), Zeichenwort(d.Text(1030))) +
                    QStringLiteral("Zweiter Zähler %1, Zweiter Nenner %2.")
                        .arg(d.Text(1028), d.Text(1029));
         }},
        {"Grund2", [](Zufallsgenerator& g) { return std::make_unique<CGrund2>(g); },
         [](const CUebung& d) {
             return QStringLiteral("Aufgabe: Erster Zähler %1, Erster Nenner %2, %3, ")
                        .arg(d.Text(1009), d.Text(1010), Zeichenwort(d.Text(1030))) +
                    QStringLiteral("Zweiter Zähler %1, Zweiter Nenner %2.")
                        .arg(d.Text(1028), d.Text(1029));
         }},
        {"Bruchteil", [](Zufallsgenerator& g) { return std::make_unique<CBruchteil>(g); },
         [](const CUebung& d) {
             return QStringLiteral("Aufgabe: %1, %2, %3")
                 .arg(d.Text(1060), EinBruch(d), d.Text(1061));
         }},
        {"Textaufgaben", [](Zufallsgenerator& g) { return std::make_unique<CTextaufgaben>(g); },
         [](const CUebung& d) {
             return QStringLiteral("Aufgabe: %1 %2.")
                 .arg(d.Text(1028), ZweiBrueche(d, 1038, 1039, 1019, 1020));
         }},
    };
    return faelle;
}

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
    Feldtexte antwort = d.Musterantwort();
    if (!richtig) {
        // one more in the first field: another value, never an accepted form
        antwort.front().text = std::to_string(std::stoll(antwort.front().text) + 1);
    }
    for (const Feldtext& t : antwort) {
        d.Control(t.feld)->setFocus();
        QTest::keyClicks(d.Control(t.feld), QString::fromStdString(t.text));
    }
}

// Catches the links that the About box opens.
class Linkempfaenger : public QObject {
    Q_OBJECT

public:
    QStringList geoeffnet;

public slots:
    void Oeffnen(const QUrl& url) { geoeffnet << url.scheme(); }
};

class BarrierefreiheitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testsupport::QuietOffscreenPlatform();
        QAccessible::installUpdateHandler(Weitergeben);
        ZuhoererDa(true);
    }
    void cleanupTestCase() {
        ZuhoererDa(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    void everyControlHasAGermanNameAndARole_data() {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < int(Faelle().size()); ++i) {
            QTest::newRow(Faelle()[static_cast<std::size_t>(i)].name) << i;
        }
    }
    void everyControlHasAGermanNameAndARole() {
        QFETCH(int, fall);
        const Fall& f = Faelle()[static_cast<std::size_t>(fall)];
        const std::unique_ptr<Dialog> dialog = f.oeffnen();
        QVERIFY(dialog);
        NamenPruefen(*dialog, f.namen);
        // the dialog itself is a dialog, named by its caption
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog.get());
        QCOMPARE(a->role(), QAccessible::Dialog);
        QCOMPARE(a->text(QAccessible::Name), Q(dialog->Template().caption));
    }

    void tabReachesEveryTabStopInReadingOrder_data() {
        QTest::addColumn<int>("fall");
        for (int i = 0; i < int(Faelle().size()); ++i) {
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
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QStringList folge{dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString()};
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
        CErweitern dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QString erstes = dialog.focusWidget()->objectName();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        const QString zweites = dialog.focusWidget()->objectName();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QCOMPARE(QStringList({erstes, zweites}).join(u','), erstes == QStringLiteral("1016")
                                                                ? QStringLiteral("1016,1017")
                                                                : QStringLiteral("1017,1016"));
        QCOMPARE(dialog.focusWidget()->objectName(), erstes);
    }

    // Every button of the main menu and of the screens it opens, pressed with
    // Tab and the space bar alone, does what a click does.
    void everyMainMenuButtonWorksFromTheKeyboard_data() {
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
        for (int i = 0; i < 20 && menue->focusWidget() != ziel; ++i) {
            QTest::keyClick(menue->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(menue->focusWidget(), ziel);
        QString geoeffnet;
        const testsupport::OnNextModal offen([&geoeffnet](QWidget* modal) {
            geoeffnet = QString::fromUtf8(modal->metaObject()->className());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::keyClick(ziel, Qt::Key_Space);
        QVERIFY(offen.ran());
        QCOMPARE(geoeffnet, oeffnet);
    }

    void theEvaluationResetsFromTheKeyboard() {
        CAuswertung auswertung;
        auswertung.ergebnisse[Uebungsart::Kuerzen] = {2, 1, 3};
        auswertung.show();
        QVERIFY(QTest::qWaitForWindowActive(&auswertung));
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
        const testsupport::OnNextModal offen([&seite](QWidget* modal) {
            auto* detail = qobject_cast<CRegeln_Detail*>(modal);
            seite = detail ? detail->Seite : -1;
            QTest::keyClick(modal->focusWidget(), Qt::Key_Space); // "Zurück zu den Rechenregeln"
        });
        QTest::keyClick(regeln.focusWidget(), Qt::Key_Space);
        QVERIFY(offen.ran());
        QCOMPARE(seite, 1);

        Linkempfaenger empfaenger;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &empfaenger, "Oeffnen");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &empfaenger, "Oeffnen");
        CInfo info;
        info.show();
        QVERIFY(QTest::qWaitForWindowActive(&info));
        QTest::keyClick(info.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(info.focusWidget(), Qt::Key_Space);
        QTest::keyClick(info.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(info.focusWidget(), Qt::Key_Space);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(empfaenger.geoeffnet,
                 QStringList({QStringLiteral("mailto"), QStringLiteral("https")}));
    }

    // ---------------------------------------------------------------------------
    // Said on a check

    void theTaskIsSaidWhenTheExerciseOpens_data() { UebungsZeilen(); }
    void theTaskIsSaidWhenTheExerciseOpens() {
        QVERIFY2(QAccessible::isActive(), ohneZuhoerer);
        QFETCH(int, fall);
        const Uebungsfall& f = Uebungsfaelle()[static_cast<std::size_t>(fall)];
        Zufallsgenerator generator(7);
        const auto dialog = f.oeffnen(generator);
        Leser leser;
        aktiverLeser = &leser;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        aktiverLeser = nullptr;
        QCOMPARE(leser.gesagt, QStringList{f.aufgabe(*dialog)});
    }

    void aCheckSaysTheVerdictAndTheNextTaskOnce_data() {
        QTest::addColumn<int>("fall");
        QTest::addColumn<bool>("richtig");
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
        for (const std::uint32_t saat : {1u, 2u, 3u, 4u, 5u}) {
            Zufallsgenerator generator(saat);
            const auto dialog = f.oeffnen(generator);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
            const QString falsch = Falschansage(*dialog);
            Eingeben(*dialog, richtig);

            Leser leser;
            aktiverLeser = &leser;
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            aktiverLeser = nullptr;

            auto* text = qobject_cast<CTextaufgaben*>(dialog.get());
            if (text && !richtig) {
                // the task stays beside its solution; the next follows on request
                QCOMPARE(leser.gesagt, QStringList{falsch});
                QCOMPARE(dialog->focusWidget(), dialog->Control(CTextaufgaben::naechsteAufgabe));
                aktiverLeser = &leser;
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                aktiverLeser = nullptr;
                QCOMPARE(leser.gesagt, QStringList({falsch, f.aufgabe(*dialog)}));
            } else {
                const QString urteil = richtig ? QStringLiteral("Richtig!") : falsch;
                QCOMPARE(leser.gesagt, QStringList{urteil + u' ' + f.aufgabe(*dialog)});
            }
            // kept where the pupil types next, for a second hearing
            QAccessibleInterface* fokus =
                QAccessible::queryAccessibleInterface(dialog->focusWidget());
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
        const QString aufgabe = UebungsfallNamens("Kuerzen").aufgabe(dialog);
        Leser leser;
        aktiverLeser = &leser;
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        aktiverLeser = nullptr;
        QCOMPARE(dialog.focusWidget(), dialog.Control(1017));
        QCOMPARE(leser.gesagt, QStringList{aufgabe});
    }

    // With one answer field the focus has nowhere else to go, and still every
    // check is said, the same words twice (the same task drawn again) too.
    void theSameTaskAgainIsSaidAgain() {
        QVERIFY2(QAccessible::isActive(), ohneZuhoerer);
        Zufallsgenerator generator(3);
        const Zufallsgenerator zustand = generator;
        CBruchteil dialog(generator);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Leser leser;
        for (int i = 0; i < 2; ++i) {
            generator = zustand; // the next task is the first once more
            Eingeben(dialog, true);
            aktiverLeser = &leser;
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            aktiverLeser = nullptr;
        }
        const QString ansage =
            QStringLiteral("Richtig! ") + UebungsfallNamens("Bruchteil").aufgabe(dialog);
        QCOMPARE(leser.gesagt, QStringList({ansage, ansage}));
        QCOMPARE(dialog.punkte, (Punktestand{2, 0, 2}));
    }

private:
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
