/*
 * Chooses the language of the program's texts, loads its translation and answers lookups. One
 * shared state holds the language in use and its translators: UseLanguage replaces it,
 * InstallTranslation hands the translators to the application, and Translated reads it directly,
 * so lookups work without an application. A language chosen before the application exists takes
 * effect in Qt's own lookups once InstallTranslation is called again.
 */
#include "platform/language.h"

#include "engine/uebersetzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

const QString translationFolder = QStringLiteral(":/i18n");

struct Translation {
    QString language = QString::fromUtf16(sourceLanguage);
    std::unique_ptr<QTranslator> translator; // ours; none for German
    // Qt's own, for the texts of the desktop's dialogs (file, print); where the
    // system has it installed.
    std::unique_ptr<QTranslator> toolkit;
};

Translation& Current() {
    static Translation current;
    return current;
}

// "en-GB" → "en", "pt_BR" → "pt"
QString Primary(const QString& language) {
    return language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QString ChooseLanguage(const QStringList& wanted, const QStringList& available) {
    const QString german = QString::fromUtf16(sourceLanguage);
    // The order of `wanted` decides: for fr, then en, with only en available, the result is en.
    // German ends the search at once, as it needs no file.
    for (const QString& language : wanted) {
        const QString primary = Primary(language);
        if (primary == german) {
            return german;
        }
        // The full code goes first, so a regional translation wins over the general one: pt_BR is
        // tried before pt.
        for (const QString& code : {language, primary}) {
            if (available.contains(code)) {
                return code;
            }
        }
    }
    return german;
}

QStringList AvailableLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(translationFolder).entryList({QStringLiteral("quorimo_*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // 8 is the length of the prefix, 3 that of the ending: quorimo_en.qm has 13 characters,
        // which leaves the 2 of "en".
        languages << file.mid(8, file.size() - 8 - 3); // quorimo_<code>.qm
    }
    return languages;
}

bool UseLanguage(const QString& language) {
    Translation& current = Current();
    if (QCoreApplication::instance()) {
        // Taken out while they still exist; the assignment below deletes them.
        for (QTranslator* old : {current.translator.get(), current.toolkit.get()}) {
            if (old) {
                QCoreApplication::removeTranslator(old);
            }
        }
    }
    // Back to German first, so a failed load leaves German in use and returns false.
    current = Translation{};
    bool found = language == QString::fromUtf16(sourceLanguage);
    if (!found) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("quorimo_") + language, translationFolder)) {
            current.language = language;
            current.translator = std::move(translator);
            found = true;
        }
    }
    // Goes by the language now in use, not the one asked for, so it matches after a failed load
    // too.
    if (auto toolkit = std::make_unique<QTranslator>();
        toolkit->load(QStringLiteral("qtbase_") + current.language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        current.toolkit = std::move(toolkit);
    }
    // German too: the core's texts take the same way as the layer's.
    quorimo::UebersetzerSetzen([](const char* context, const char* source) {
        return Translated(context, source).toStdString();
    });
    InstallTranslation();
    return found;
}

void UseSystemLanguage() {
    UseLanguage(ChooseLanguage(QLocale::system().uiLanguages(), AvailableLanguages()));
}

QString CurrentLanguage() {
    return Current().language;
}

void InstallTranslation() {
    if (!QCoreApplication::instance()) {
        return;
    }
    Translation& current = Current();
    // Qt asks the translator installed last first, so ours comes second here and wins over Qt's
    // own.
    for (QTranslator* translator : {current.toolkit.get(), current.translator.get()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator); // installed once
            QCoreApplication::installTranslator(translator);
        }
    }
}

QString Translated(const char* context, const char* source) {
    if (const QTranslator* translator = Current().translator.get()) {
        // Null means there is no entry; the source text then stands in.
        if (QString text = translator->translate(context, source); !text.isNull()) {
            return text;
        }
    }
    return QString::fromUtf8(source);
}

} // namespace platform
