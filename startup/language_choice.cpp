#include "startup/language_choice.h"

#include "translation/translation.h"

namespace startup {

namespace {

// "en-GB" → "en", "pt_BR" → "pt"
QString Primary(const QString& language) {
    return language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QString ChooseLanguage(const QStringList& wanted, const QStringList& available) {
    const QString german = QString::fromUtf16(translation::sourceLanguage);
    for (const QString& language : wanted) {
        const QString primary = Primary(language);
        if (primary == german) {
            return german;
        }
        for (const QString& code : {language, primary}) {
            if (available.contains(code)) {
                return code;
            }
        }
    }
    return german;
}

QStringList SystemLanguages() {
    // As the C library and Qt read them for messages: the list in LANGUAGE,
    // then the first of LC_ALL, LC_MESSAGES and LANG. Read here rather than
    // through the system locale, which costs the start half a megabyte.
    QStringList languages;
    const QString list = qEnvironmentVariable("LANGUAGE");
    for (const QString& language : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        languages << language;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QString locale = qEnvironmentVariable(variable); !locale.isEmpty()) {
            // "en_GB.UTF-8@euro" → "en_GB"
            languages << locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
            break;
        }
    }
    return languages;
}

void UseSystemLanguage() {
    // Only the languages asked for are looked up: listing the translations
    // would cost the start a megabyte.
    const QStringList wanted = SystemLanguages();
    QStringList available;
    for (const QString& language : wanted) {
        for (const QString& code : {language, Primary(language)}) {
            if (translation::HasTranslation(code)) {
                available << code;
            }
        }
    }
    translation::UseLanguage(ChooseLanguage(wanted, available));
}

} // namespace startup
