// The pupil's language at start: the first of the system's languages that the
// program has a translation for, German for any it does not have, and for
// C/POSIX (translation/translation.h then translates into it).
#pragma once

#include <QString>
#include <QStringList>

namespace startup {

// Of `wanted` (best first, as QLocale::uiLanguages gives them: "en-GB", "de",
// "C"), the first that is German or in `available` ("en"); German when none is.
QString ChooseLanguage(const QStringList& wanted, const QStringList& available);

// The user's languages, best first, from LANGUAGE (a list), then LC_ALL,
// LC_MESSAGES or LANG, whichever is set first: "en", "de_DE", "C".
QStringList SystemLanguages();

// translation::UseLanguage(ChooseLanguage(SystemLanguages(), the translations there are)).
void UseSystemLanguage();

} // namespace startup
