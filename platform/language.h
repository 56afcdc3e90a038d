// The pupil's language. German is the program's own; a translation is compiled
// in for each other language (":/i18n/quorimo_<code>.qm", from translations/).
// The first of the system's languages that the program has wins, German for
// any it does not have, and for C/POSIX. Nothing but the texts depends on it.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

inline constexpr char16_t sourceLanguage[] = u"de";

// Of `wanted` (best first, as QLocale::uiLanguages gives them: "en-GB", "de",
// "C"), the first that is German or in `available` ("en"); German when none is.
QString ChooseLanguage(const QStringList& wanted, const QStringList& available);

// The languages with a compiled-in translation, German not among them.
QStringList AvailableLanguages();

// Translates from now on into `language` ("de": the German texts as written),
// the core's texts too, and the pictures with text in them. Works before the
// application exists (the command line's help); the application takes the
// translation when it is created (InstallTranslation). False, and German,
// when there is no such translation.
bool UseLanguage(const QString& language);

// The user's languages, best first, from LANGUAGE (a list), then LC_ALL,
// LC_MESSAGES or LANG, whichever is set first: "en", "de_DE", "C".
QStringList SystemLanguages();

// UseLanguage(ChooseLanguage(SystemLanguages(), AvailableLanguages())).
void UseSystemLanguage();

// Qt's own texts (a text field's context menu, the desktop's file and print
// dialogs) in the language in use, where the system has them: loaded before
// the first such menu or dialog opens, not at start. InstallTranslation
// watches for the first context menu.
void UseToolkitTranslation();

// The language in use: "de" or one of AvailableLanguages().
QString CurrentLanguage();

// Hands the translation in use (and Qt's, once loaded) to the application
// (call once it exists).
void InstallTranslation();

// `source` (UTF-8) in the language in use, with or without an application.
QString Translated(const char* context, const char* source);

} // namespace platform
