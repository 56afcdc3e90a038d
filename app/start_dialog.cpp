/*
 * Asks for the pupil's name and lets the language be changed before the main menu goes on.
 * OnInitDialog fills the controls, and OnCommand then handles the language list and the start
 * button and leaves other commands to Dialog. Only an accepted name is stored in Spielername, just
 * before EndDialog, so the caller can read it once DoModal returns.
 */
#include "app/start_dialog.h"

#include "app/menuevorlagen.h"
#include "engine/sitzung.h"

#include "platform/fonts.h"
#include "platform/shell.h"
#include "platform/text_input.h"
#include "translation/translation.h"

namespace quorimo {

using platform::ColourRequest;
using platform::Colours;

CStart::CStart() : Dialog(menuevorlagen::start) {}

bool CStart::OnInitDialog() {
    SetControlFont(aufforderung, platform::DialogFont(16));
    SetControlFont(namensfeld, platform::DialogFont(20));
    TexteZeigen();
    // Typed or pasted, a longer name does not fit the texts that embed it.
    SetLimitText(namensfeld, Sitzung::maxNamenslaenge);
    QStringList namen;
    int gewaehlt = 0;
    for (const translation::Language& sprache : translation::ChoosableLanguages()) {
        if (sprache.code == translation::CurrentLanguage()) {
            // The size before the name is appended is this language's index. If no code matches,
            // the first entry stays chosen.
            gewaehlt = static_cast<int>(namen.size());
        }
        namen << sprache.name;
    }
    SetChoices(sprachwahl, namen);
    SetChoice(sprachwahl, gewaehlt);
    return true;
}

void CStart::TexteZeigen() {
    SetText(aufforderung,
            translation::Translated("Start", "Gib bitte im unteren Feld Deinen Namen ein:"));
}

void CStart::OnCommand(int id) {
    if (id == sprachwahl) {
        // The index fits only while ChoosableLanguages returns the same order as in OnInitDialog.
        const QList<translation::Language> sprachen = translation::ChoosableLanguages();
        const int gewaehlt = Choice(sprachwahl);
        if (gewaehlt >= 0 && gewaehlt < sprachen.size() &&
            sprachen[gewaehlt].code != translation::CurrentLanguage()) {
            translation::UseLanguage(sprachen[gewaehlt].code);
            TranslateAgain();
            // The prompt was set by code, so it is set again in the language chosen above.
            TexteZeigen();
        }
        return;
    }
    if (id != programmstart) {
        Dialog::OnCommand(id);
        return;
    }
    // However it got there: a name of invisible characters is no name.
    const QString name = platform::WithoutInvisibleCharacters(Text(namensfeld));
    if (name.isEmpty()) {
        platform::ErrorMessage(
            this, translation::Translated("Start", "Bitte erst Deinen Namen eingeben!"),
            windowTitle());
        SetFocusTo(namensfeld);
        return;
    }
    Spielername = name.toStdString(); // as typed: blanks stay
    EndDialog(platform::idOk);
}

Colours CStart::OnCtlColor(int, ColourRequest request) const {
    return platform::WhiteDialogColours(request, QColor(0, 0, 128));
}

void CStart::OnActivate() {
    SetFocusTo(namensfeld);
}

} // namespace quorimo
