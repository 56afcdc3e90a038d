/*
 * Fills and colours the box of operating hints. HinweiseZeigen builds a CHinweis on the stack and
 * runs it modally; OnInitDialog puts the translated heading and the table's lines into the
 * template's controls, and OnCtlColor colours them.
 */
#include "screens/hinweis_dialog.h"

#include "platform/fonts.h"
#include "screens/bildschirmvorlagen.h"
#include "translation/translation.h"

#include <array>
#include <string_view>
#include <utility>

namespace quorimo {

using platform::ColourRequest;
using platform::Colours;

namespace {

// Control id and German text. QT_TRANSLATE_NOOP only marks the text for the translators;
// OnInitDialog looks it up at run time, so both places have to name the same context, "Hinweise".
constexpr std::array<std::pair<int, const char*>, 5> hinweise{{
    {1028, QT_TRANSLATE_NOOP(
               "Hinweise",
               "- Zwischen den Eingabefeldern für den Zähler und Nenner wechselt man am besten mit "
               "der TABULATOR-Taste")},
    {1029, QT_TRANSLATE_NOOP(
               "Hinweise",
               "- Nach Eingabe der Ziffern kann einfach auf RETURN gedrückt werden, anstatt des "
               "Mausklicks auf Berechnen")},
    {1030, QT_TRANSLATE_NOOP(
               "Hinweise",
               "- Werte können gekürzt oder ungekürzt eingegeben werden (Ausnahme: Trainingsoption "
               "Kürzen)")},
    {1031,
     QT_TRANSLATE_NOOP(
         "Hinweise",
         "- Ergibt sich als Ergebnis eine ganze Zahl, so ist die Eingabe der 1 im Nenner nicht "
         "notwendig (außer beim Kehrbruch)")},
    {1032, QT_TRANSLATE_NOOP(
               "Hinweise",
               "- In einer Übung zeigt F1 die Rechenregel zur Aufgabe, F2 das Bild zur Aufgabe; "
               "im Hauptmenü druckt Strg+P ein Arbeitsblatt")},
}};

} // namespace

CHinweis::CHinweis() : Dialog(bildschirmvorlagen::hinweis) {}

bool CHinweis::OnInitDialog() {
    SetText(ueberschrift, translation::Translated("Hinweise", "Bedienungshinweise zu Quorimo:"));
    SetControlFont(ueberschrift, platform::DialogFont(22));
    const QFont zeilenfont = platform::DialogFont(14);
    for (const auto& [feld, text] : hinweise) {
        SetText(feld, translation::Translated("Hinweise", text));
        SetControlFont(feld, zeilenfont);
    }
    // True because no focus was set here; CInfo, which sets its own, returns false.
    return true;
}

void HinweiseZeigen() {
    CHinweis hinweis;
    hinweis.DoModal();
}

Colours CHinweis::OnCtlColor(int id, ColourRequest request) const {
    // The heading leaves early with colours of its own; other controls get navy on the shared
    // white scheme.
    if (id == ueberschrift) {
        return {QColor(215, 56, 53), std::nullopt, QColor(255, 255, 255)};
    }
    return platform::WhiteDialogColours(request, QColor(0, 0, 128));
}

} // namespace quorimo
