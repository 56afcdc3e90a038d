#include "translation/translation.h"

#include "engine/uebersetzung.h"
#include "languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QResource>
#include <QTranslator>

#include <memory>
#include <string>

namespace translation {

namespace {

const QString translationFolder = QStringLiteral(":/i18n");
const QString translationPrefix = QStringLiteral("quorimo_");
const QString translationSuffix = QStringLiteral(".qm");

struct Translation {
    QString language = QString::fromUtf16(sourceLanguage);
    // Ours, looked up by Translated alone; none for German.
    std::unique_ptr<QTranslator> translator;
    // Qt's own, for the texts of Qt's menus and the desktop's dialogs (file,
    // print), installed in the application; where the system has it.
    std::unique_ptr<QTranslator> toolkit;
};

Translation& Current() {
    static Translation current;
    return current;
}

// Loads Qt's own texts before the first context menu opens: a text field's
// (Undo, Cut, Copy, Paste, Select All) is Qt's, built when it opens. Loading
// them at start would cost every start for a menu most runs never open.
class ToolkitTextsBeforeFirstMenu : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            UseToolkitTranslation();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

// `source`'s text in the language in use, in its form for `count` where the
// translation has forms for counts (-1: a text without a count); the source
// where the translation has none. %n stays.
QString Looked(const char* context, std::string_view source, const char* disambiguation,
               int count) {
    if (source.empty()) {
        return {};
    }
    if (const QTranslator* translator = Current().translator.get()) {
        // A template's text is a view; the look-up wants it terminated.
        const std::string terminated(source);
        if (QString text =
                translator->translate(context, terminated.c_str(), disambiguation, count);
            !text.isNull()) {
            return text;
        }
    }
    return QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
}

// Watches for the first context menu while Qt's texts are not loaded.
void LoadToolkitTextsBeforeFirstMenu() {
    static QPointer<ToolkitTextsBeforeFirstMenu> watching;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || Current().toolkit || watching) {
        return;
    }
    watching = new ToolkitTextsBeforeFirstMenu(application);
    application->installEventFilter(watching);
}

} // namespace

QStringList AvailableLanguages() {
    QStringList languages;
    for (const generated::LanguageEntry* t = generated::translations; t->code; ++t) {
        languages << QString::fromUtf16(t->code);
    }
    return languages;
}

QList<Language> ChoosableLanguages() {
    //: The name of this translation's language in itself and its own script,
    //: as a pupil looks for it in a list of languages: "English", "Українська".
    QList<Language> languages{{QString::fromUtf16(sourceLanguage),
                               QString::fromUtf8(QT_TRANSLATE_NOOP("Sprache", "Deutsch"))}};
    for (const generated::LanguageEntry* t = generated::translations; t->code; ++t) {
        languages.append({QString::fromUtf16(t->code), QString::fromUtf16(t->name)});
    }
    return languages;
}

bool UseLanguage(const QString& language) {
    Translation& current = Current();
    if (current.toolkit && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(current.toolkit.get());
    }
    current = Translation{};
    bool found = language == QString::fromUtf16(sourceLanguage);
    if (!found) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(translationPrefix + language, translationFolder)) {
            current.language = language;
            current.translator = std::move(translator);
            found = true;
        }
    }
    // German too: the core's texts take the same way as the layer's.
    quorimo::UebersetzerSetzen(
        [](const char* context, const char* source, const char* disambiguation, int count) {
            return Looked(context, source, disambiguation, count).toStdString();
        });
    InstallTranslation();
    return found;
}

bool HasTranslation(const QString& language) {
    return QResource(translationFolder + u'/' + translationPrefix + language + translationSuffix)
        .isValid();
}

void UseToolkitTranslation() {
    Translation& current = Current();
    if (current.toolkit || !QCoreApplication::instance()) {
        return;
    }
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QStringLiteral("qtbase_") + current.language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        current.toolkit = std::move(toolkit);
        QCoreApplication::installTranslator(current.toolkit.get());
    }
}

QString CurrentLanguage() {
    return Current().language;
}

void InstallTranslation() {
    if (!QCoreApplication::instance()) {
        return;
    }
    if (QTranslator* toolkit = Current().toolkit.get()) {
        QCoreApplication::removeTranslator(toolkit); // installed once
        QCoreApplication::installTranslator(toolkit);
    }
    LoadToolkitTextsBeforeFirstMenu();
}

QString Translated(const char* context, std::string_view source) {
    return Looked(context, source, nullptr, -1);
}

QString Translated(const char* context, const char* source, const char* disambiguation, int count) {
    return QString::fromStdString(quorimo::AnzahlEingesetzt(
        Looked(context, source, disambiguation, count).toStdString(), count));
}

} // namespace translation

#include "translation.moc"
