// The dialog tests' program: an offscreen QApplication prepared as the real
// program prepares it, and a registry of Qt Test classes, so that CTest can
// run each class as a test of its own. Built once for every such program: a
// program that runs its classes otherwise (zoom_tests: as `quorimo --zoom`
// does, on a projector's screens) says so in its ProgramSettings.
#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace testsupport {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

std::map<std::string, TestFactory>& TestRegistry();

// Qt Test installs its own message handler for each test class; call this in
// initTestCase to drop the offscreen platform's notice about size hints.
void QuietOffscreenPlatform();

struct RegisterTest {
    RegisterTest(const char* name, TestFactory factory) {
        TestRegistry().emplace(name, std::move(factory));
    }
};

// What the program sets before its QApplication exists. A program changes them
// while it starts, as its classes register, before main runs.
struct ProgramSettings {
    QByteArray platform = "offscreen"; // QT_QPA_PLATFORM
    int zoomPercent = 0;               // 0: no zoom requested
};

ProgramSettings& Settings();

} // namespace testsupport

namespace testsupport {

// German, as the tests expect it: through the program's translation (the
// core's texts through the layer's hook), or, with QUORIMO_TEST_UNTRANSLATED
// set, with no translation in the way at all. Tests that change the
// language call it when they are done.
void UseTestLanguage();

// The rows of a test that goes through every rule page in every language:
// the columns "sprache" (its code) and "seite" (1 to 5).
void EachLanguageAndRulePage();

} // namespace testsupport

// Registers a QObject test class under its own name.
#define QUORIMO_TEST(Class)                                                                        \
    static const testsupport::RegisterTest registered##Class(                                      \
        #Class, [] { return std::unique_ptr<QObject>(new Class); })
