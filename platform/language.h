// The pupil's language. German is the program's own; a translation is compiled
// in for each other language (":/i18n/quorimo_<code>.qm", from translations/).
// Which one is chosen at start is startup/language_choice.h's business. Nothing
// but the texts depends on it.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

inline constexpr char16_t sourceLanguage[] = u"de";

// The languages with a compiled-in translation, German not among them.
QStringList AvailableLanguages();

// Whether a translation into `language` ("en") is compiled in. Asks for that
// one only: listing them all would cost the start a megabyte.
bool HasTranslation(const QString& language);

// Translates from now on into `language` ("de": the German texts as written),
// the core's texts too, and the pictures with text in them. Works before the
// application exists (the command line's help); the application takes the
// translation when it is created (InstallTranslation). False, and German,
// when there is no such translation.
bool UseLanguage(const QString& language);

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
