// The one way to the pupil's language. Every text is written in German and
// translated here, with the context it is marked in (QT_TRANSLATE_NOOP in the
// Qt layers, UEBERSETZBAR in the plain C++): templates, dialogs, the report,
// the command line, and the core's texts through Uebersetzt, which this sets
// up to come here, texts with a count among them. One look-up: the
// compiled-in translation of the language in use (":/i18n/quorimo_<code>.qm",
// from translations/). Qt's own texts (a field's context menu, the desktop's
// file and print dialogs) are the only ones the application looks up itself.
//
// Which language is chosen at start is startup/language_choice.h's business.
// Nothing but the texts depends on it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>

namespace translation {

// The context the templates' texts are marked in: the captions and accessible
// names of every dialog, and the words the evaluation and the report share.
inline constexpr char templates[] = "Vorlagen";

// `source` (UTF-8, as marked in `context`) in the language in use; the German
// text where the translation has none. Works with or without an application.
QString Translated(const char* context, std::string_view source);

// A text with a count, as quorimo::UebersetztAnzahl (engine/uebersetzung.h):
// `source` holds %n, the German text for every count it is used for; the
// form the language in use has for `count`, every %n replaced by the count.
// lupdate reads the third argument as the disambiguation (nullptr where
// none) and the fourth as the count.
QString Translated(const char* context, const char* source, const char* disambiguation, int count);

inline constexpr char16_t sourceLanguage[] = u"de";

// The languages with a compiled-in translation, German not among them.
QStringList AvailableLanguages();

// A language the pupil can choose: its code ("uk") and its own name in its
// own script ("Українська").
struct Language {
    QString code;
    QString name;
};

// German first, then every compiled-in translation.
QList<Language> ChoosableLanguages();

// Whether a translation into `language` ("en") is compiled in. Asks for that
// one only: listing them all would cost the start a megabyte.
bool HasTranslation(const QString& language);

// Translates from now on into `language` ("de": the German texts as written),
// the core's texts and the pictures with text in them too. Works before the
// application exists (the command line's help). False, and German, when there
// is no such translation.
bool UseLanguage(const QString& language);

// The language in use: "de" or one of AvailableLanguages().
QString CurrentLanguage();

// Qt's own texts in the language in use, where the system has them: loaded
// before the first context menu or desktop dialog opens, not at start.
void UseToolkitTranslation();

// Lets the application find Qt's own texts once it exists: installs them if
// loaded, else watches for the first context menu to load them.
void InstallTranslation();

} // namespace translation
