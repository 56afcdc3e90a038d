#include "qt_test_main.h"

#include "clock.h"

#include "engine/uebersetzung.h"
#include "platform/dialog.h"
#include "platform/toolkit.h"
#include "startup/zoom.h"
#include "translation/translation.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QMetaMethod>
#include <QTest>

#include <iostream>
#include <set>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

std::map<std::string, TestFactory>& TestRegistry() {
    static std::map<std::string, TestFactory> registry;
    return registry;
}

ProgramSettings& Settings() {
    static ProgramSettings settings;
    return settings;
}

namespace {

QtMessageHandler standardHandler = nullptr;

void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen platform says this for every top-level window; it means nothing here.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    standardHandler(type, context, message);
}

} // namespace

// What Qt Test runs as test functions: private slots without parameters, other
// than the fixtures and the data functions.
void ListTestFunctions() {
    static const std::set<QByteArray> fixtures{"initTestCase", "initTestCase_data",
                                               "cleanupTestCase", "init", "cleanup"};
    for (const auto& [name, factory] : testsupport::TestRegistry()) {
        const std::unique_ptr<QObject> test = factory();
        const QMetaObject* meta = test->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QByteArray function = method.name();
            if (method.methodType() == QMetaMethod::Slot &&
                method.access() == QMetaMethod::Private && method.parameterCount() == 0 &&
                !fixtures.count(function) && !function.endsWith("_data")) {
                std::cout << name << ' ' << function.constData() << '\n';
            }
        }
    }
}

void UseTestLanguage() {
    translation::UseLanguage(QStringLiteral("de"));
    if (qEnvironmentVariableIsSet("QUORIMO_TEST_UNTRANSLATED")) {
        quorimo::UebersetzerSetzen({});
    }
}

void EachLanguageAndRulePage() {
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<int>("seite");
    for (const translation::Language& sprache : translation::ChoosableLanguages()) {
        for (int seite = 1; seite <= 5; ++seite) {
            QTest::addRow("%s page %d", qPrintable(sprache.code), seite) << sprache.code << seite;
        }
    }
}

void QuietOffscreenPlatform() {
    standardHandler = qInstallMessageHandler(FilterMessages);
}

} // namespace testsupport

// Usage: dialog_tests [CLASS] [FUNCTION...] [Qt Test options]; without CLASS
// every class runs. dialog_tests --list prints "CLASS FUNCTION" lines.
int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        testsupport::ListTestFunctions();
        return EXIT_SUCCESS;
    }
    const testsupport::ProgramSettings& settings = testsupport::Settings();
    qputenv("QT_QPA_PLATFORM", settings.platform);
    char runtimeDir[] = "/tmp/quorimo-test-XXXXXX"; // mkdtemp makes it 0700
    if (mkdtemp(runtimeDir)) {
        qputenv("XDG_RUNTIME_DIR", runtimeDir);
    }
    testsupport::QuietOffscreenPlatform();

    std::vector<std::string> classes;
    std::vector<char*> qtArguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (testsupport::TestRegistry().count(argument)) {
            classes.push_back(argument);
        } else {
            qtArguments.push_back(argv[i]);
        }
    }
    if (classes.empty()) {
        for (const auto& [name, factory] : testsupport::TestRegistry()) {
            classes.push_back(name);
        }
    }

    int applicationArgc = 1;
    if (settings.zoomPercent != 0) {
        // as `quorimo --zoom`, over no scale factor of the developer's
        qunsetenv("QT_SCALE_FACTOR");
        startup::RequestZoom(settings.zoomPercent);
    }
    QApplication application(applicationArgc, argv);
    if (settings.zoomPercent != 0) {
        startup::ZoomTaken();
    }
    platform::PrepareToolkit();
    // German, whatever the developer's desktop speaks (the tests that want
    // English ask for it).
    testsupport::UseTestLanguage();
    testsupport::UseUnhurriedClock();
    // A control number that a dialog's template lacks is a fault wherever it is asked for.
    platform::SetUnknownControlHandler([](int dialog, int control) {
        const QByteArray message =
            QStringLiteral("dialog %1 has no control %2").arg(dialog).arg(control).toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    });

    int failures = 0;
    for (const std::string& name : classes) {
        const std::unique_ptr<QObject> test = testsupport::TestRegistry().at(name)();
        failures +=
            QTest::qExec(test.get(), static_cast<int>(qtArguments.size()), qtArguments.data());
        // back to the plain handler, filtered, until the next class installs its own
        qInstallMessageHandler(nullptr);
        testsupport::QuietOffscreenPlatform();
    }
    // our own directory, made by mkdtemp: whatever the toolkit left in it goes too
    QDir(QString::fromLocal8Bit(runtimeDir)).removeRecursively();
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
