#include "qt_test_main.h"

#include "platform/application.h"

#include <QApplication>
#include <QByteArray>
#include <QTest>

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

void QuietOffscreenPlatform() { standardHandler = qInstallMessageHandler(FilterMessages); }

} // namespace testsupport

// Usage: dialog_tests CLASS [Qt Test options]; without CLASS every class runs.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
    QApplication application(applicationArgc, argv);
    platform::PrepareToolkit();

    int failures = 0;
    for (const std::string& name : classes) {
        const std::unique_ptr<QObject> test = testsupport::TestRegistry().at(name)();
        failures += QTest::qExec(test.get(), static_cast<int>(qtArguments.size()),
                                 qtArguments.data());
        // back to the plain handler, filtered, until the next class installs its own
        qInstallMessageHandler(nullptr);
        testsupport::QuietOffscreenPlatform();
    }
    rmdir(runtimeDir);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
