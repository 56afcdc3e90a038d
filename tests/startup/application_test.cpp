// The program as it is started: the built binary, run in a process of its own,
// since its start-up prepares the toolkit once per process; and the
// application layer alone (application_probe) for how a run ends.
#include "../support/qt_test_main.h"

#include "translation/translation.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Found from the folder of the test binary and not from the working directory, so the tests may be
// started from anywhere: build/tests/.. leads to build, where quorimo lies.
QString ProgramPath() {
    // build/tests/dialog_tests beside build/quorimo
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
        .absoluteFilePath(QStringLiteral("quorimo"));
}

QString ProbePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/application_probe");
}

// The environment the tests start programs in, with no settings of the
// developer's that change what Qt says.
QProcessEnvironment QuietEnvironment(const QString& runtimeDirectory) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // and in the program's own language, whatever the developer's desktop speaks
    for (const char* name : {"QT_DEBUG_PLUGINS", "QT_LOGGING_RULES", "QT_MESSAGE_PATTERN",
                             "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG"}) {
        // Left in place, these would alter what the tests compare: the debug and logging variables
        // add or drop lines, the message pattern rewrites them, the plugin paths change where Qt
        // looks, and the last four choose the language.
        environment.remove(QString::fromLatin1(name));
    }
    // Without this folder Qt writes a warning to stderr, which several tests compare in full. The
    // caller keeps the folder alive until the program has ended.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory);
    return environment;
}

const QString noDisplay = QStringLiteral("Quorimo: kein Bildschirm gefunden. Das Programm braucht "
                                         "eine grafische Oberfläche (X11 oder Wayland).");

// Hidden and System bring in dot files, sockets and broken links as well, so an empty list means
// that the folder holds nothing.
QStringList Entries(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot);
}

// A wrong command line: its one line on stderr.
QString Falsch(const QString& was) {
    return QStringLiteral("Quorimo: %1 Siehe quorimo --help.\n").arg(was);
}

QString FalscherZoom(const QString& wert) {
    const QString gebraucht =
        QStringLiteral("--zoom braucht eine ganze Zahl von 100 bis 300 (Prozent)");
    // Null and empty differ here. A null string stands for --zoom without a value and ends the
    // sentence at once; an empty one counts as a value and is quoted. FalscherZoom({}) takes the
    // first branch.
    return Falsch(wert.isNull() ? gebraucht + u'.'
                                : QStringLiteral("%1, nicht „%2“.").arg(gebraucht, wert));
}

// A process ends with 0 to 255, so -1 cannot be mistaken for an exit status.
constexpr int laeuft = -1; // still running a second after the start

// Apart from initTestCase, the tests work on separate processes and judge them by their exit
// status, their output and the files they leave. The environment is complete before the program is
// started, because a running process no longer sees changes to it.
class ApplicationTest : public QObject {
    Q_OBJECT

    // A platform plugin that is there but cannot be loaded, as when a library
    // it needs is missing: a copy of the minimal plugin under the key
    // "fehlend", needing a Qt library that does not exist.
    QTemporaryDir brokenPlugins;

private slots:
    void initTestCase() {
        // The plugin is taken from the Qt installation in use, so that apart from the two names
        // replaced below it fits this Qt.
        QFile minimal(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                      QStringLiteral("/platforms/libqminimal.so"));
        QVERIFY2(minimal.open(QIODevice::ReadOnly), qPrintable(minimal.fileName()));
        QByteArray plugin = minimal.readAll();
        // same lengths, so nothing else in the file moves
        const QByteArray key("\x81gminimal"); // the metadata's list of one key
        const QByteArray library("libQt6Gui.so.6");
        // Exactly one hit each, or the replacement could change some other part of the file and
        // the plugin would fail for a different reason than the test wants.
        QCOMPARE(plugin.count(key), 1);
        QCOMPARE(plugin.count(library), 1);
        // minimal and fehlend both have seven letters, and the library name changes in one letter.
        // The g behind \x81 is no hexadecimal digit, so it ends the escape in both literals.
        plugin.replace(key, QByteArray("\x81gfehlend")).replace(library, "libQt6Gux.so.6");
        QFile broken(brokenPlugins.filePath(QStringLiteral("libqfehlend.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // A short write would leave a damaged plugin. The file is closed by the destructor of
        // broken when the function ends, before the first test uses it.
        QCOMPARE(broken.write(plugin), plugin.size());
    }

    // A start that fails ends with 1 and says first, in one German line, what
    // failed. When all that failed is the display, that line is all; otherwise
    // Qt's own lines follow it.
    void failedStartSaysWhatFailed_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=value sets, NAME alone removes
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("fromQt"); // a line of Qt's that follows; empty: none

        // Names without an equals sign, so failedStartSaysWhatFailed removes all three and Qt gets
        // no hint of any display.
        const QStringList noneGiven{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                    QStringLiteral("QT_QPA_PLATFORM")};
        const QString notFound =
            QStringLiteral("Quorimo: Das Qt-Plattform-Modul „doesnotexist“ wurde nicht gefunden.");
        const QString qtNotFound = QStringLiteral(
            "qt.qpa.plugin: Could not find the Qt platform plugin \"doesnotexist\" in \"\"");
        QTest::newRow("no display given") << noneGiven << QStringList() << noDisplay << QString();
        // The number stands for a display that has no server, so xcb is found and loaded and fails
        // at connecting.
        QTest::newRow("X display cannot be opened")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:65000")}
            << QStringList() << noDisplay << QString();
        QTest::newRow("xcb without a display")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY")}
            << QStringList() << noDisplay << QString();
        QTest::newRow("unknown platform plugin")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=doesnotexist")} << QStringList()
            << notFound << qtNotFound;
        QTest::newRow("unknown platform plugin as an argument, no display")
            << noneGiven << QStringList{QStringLiteral("-platform"), QStringLiteral("doesnotexist")}
            << notFound << qtNotFound;
        // Qt tries the names between semicolons in turn. Here the first fails at the display and
        // the second is not found, so more than the display failed and Qt's own lines must follow.
        QTest::newRow("X display cannot be opened, next plugin unknown")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb;doesnotexist"),
                           QStringLiteral("DISPLAY=:65000")}
            << QStringList() << notFound
            << QStringLiteral("qt.qpa.xcb: could not connect to display :65000");
        // The row uses brokenPlugins, which initTestCase has filled before Qt Test asks for any
        // rows.
        QTest::newRow("plugin whose library is missing")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=fehlend"),
                           QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH=") + brokenPlugins.path()}
            << QStringList()
            << QStringLiteral("Quorimo: Das Qt-Plattform-Modul „fehlend“ ließ sich nicht laden "
                              "(fehlt eine Bibliothek? QT_DEBUG_PLUGINS=1 nennt den Grund).")
            << QStringLiteral("qt.qpa.plugin: Could not load the Qt platform plugin \"fehlend\" "
                              "in \"%1\" even though it was found.")
                   .arg(brokenPlugins.path());
    }
    void failedStartSaysWhatFailed() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        QFETCH(QString, fromQt);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // The quiet environment comes first and the row's settings on top, since it removes
        // QT_QPA_PLATFORM_PLUGIN_PATH, which one row needs set.
        QProcessEnvironment started = QuietEnvironment(runtime.path());
        for (const QString& setting : environment) {
            // Splits at the first equals sign, so a value may contain more of them.
            // QT_QPA_PLATFORM=xcb has it at 15: left(15) gives the name, mid(16) the value xcb.
            const qsizetype equals = setting.indexOf(u'=');
            if (equals < 0) {
                started.remove(setting);
            } else {
                started.insert(setting.left(equals), setting.mid(equals + 1));
            }
        }

        QProcess quorimo;
        quorimo.setProcessEnvironment(started);
        quorimo.start(ProgramPath(), arguments);
        // A program that starts after all would wait for input, so this fails after ten seconds in
        // place of hanging.
        QVERIFY(quorimo.waitForFinished(10000));

        const QString said = QString::fromUtf8(quorimo.readAllStandardError());
        // Comes before the exit code, which has no meaning after a crash.
        QCOMPARE(quorimo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quorimo.exitCode(), 1);
        if (fromQt.isEmpty()) {
            // Equality over all of stderr also proves that no line of Qt's was let through.
            QCOMPARE(said, line + u'\n');
        } else {
            const QStringList lines = said.split(u'\n');
            // The order counts: the program's line first, Qt's line anywhere behind it.
            QCOMPARE(lines.constFirst(), line);
            QVERIFY2(lines.contains(fromQt), qPrintable(said));
        }
    }

    // When Qt starts the next plugin on its list, its lines about the one that
    // failed are still passed on.
    void startWithTheNextPluginPassesOnQtsLines() {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QuietEnvironment(runtime.path());
        // Qt tries xcb, which cannot reach display :65000, and then starts with offscreen.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb;offscreen"));
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65000"));

        QProcess quorimo;
        quorimo.setProcessEnvironment(environment);
        quorimo.start(ProgramPath(), {});
        QVERIFY(quorimo.waitForStarted());
        // Nothing tells from outside that the start is complete, so the test gives it time and
        // then requires that it still runs.
        QTest::qWait(1500);
        QCOMPARE(quorimo.state(), QProcess::Running);
        quorimo.terminate();
        QVERIFY(quorimo.waitForFinished(10000));

        // The output ends with a line break, so split gives an empty last element, which the
        // expected list holds too. Comparing whole lists leaves no room for a further line.
        QCOMPARE(QString::fromUtf8(quorimo.readAllStandardError()).split(u'\n'),
                 QStringList({QStringLiteral("qt.qpa.xcb: could not connect to display :65000"),
                              QStringLiteral("qt.qpa.plugin: Could not load the Qt platform "
                                             "plugin \"xcb\" in \"\" even though it was found."),
                              QString()}));
    }

    // Qt's -display names the X display, where no DISPLAY is set (a teacher
    // starting Quorimo on the projector's screen from a terminal).
    void displayOptionStartsOnThatDisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("-display") << QStringLiteral("-display");
        QTest::newRow("--display") << QStringLiteral("--display");
    }
    void displayOptionStartsOnThatDisplay() {
        QFETCH(QString, option);
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        QVERIFY2(!xvfb.isEmpty(), "Xvfb is missing (xvfb)");
        QProcess server;
        // With -displayfd the server picks a free number itself and writes it to the given
        // descriptor, here 1, its stdout, once it is ready. A fixed number could clash with a
        // display in use.
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(server.waitForReadyRead(10000));
        // The server writes the bare number and a line break: 99 becomes :99.
        const QString display = u':' + QString::fromLatin1(server.readLine()).trimmed();
        QVERIFY2(display.size() > 1, qPrintable(display));

        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QuietEnvironment(runtime.path());
        // QuietEnvironment keeps these three. They must go, so that the option is the one thing
        // that names a display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        QProcess quorimo;
        quorimo.setProcessEnvironment(environment);
        quorimo.start(ProgramPath(), {option, display});
        QVERIFY(quorimo.waitForStarted());
        // Without a display it ends at once with its one line; with one, it
        // waits at the start dialog.
        const bool ended = quorimo.waitForFinished(2500);
        // Read before terminate, so the message holds what the program said by itself.
        const QString said = QString::fromUtf8(quorimo.readAllStandardError());
        quorimo.terminate();
        quorimo.waitForFinished(10000);
        // The server goes last, since taking the display away from a running program would make it
        // fail on its own account.
        server.terminate();
        server.waitForFinished(10000);
        // Judged after both processes have been ended: a failed check returns at once and would
        // skip the ending.
        QVERIFY2(!ended, qPrintable(said));
    }

    // Run returns the status the run ended with: 0 after the main dialog, the
    // event loop's when the program goes on in it.
    void runEndsWithTheStatusOfTheRun_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("main dialog, then the end") << QStringList{QStringLiteral("dialog")} << 0;
        QTest::newRow("event loop ended with 0")
            << QStringList{QStringLiteral("loop"), QStringLiteral("0")} << 0;
        // A status other than 0 shows that the loop's result is really handed on and not replaced
        // by a fixed 0.
        QTest::newRow("event loop ended with 3")
            << QStringList{QStringLiteral("loop"), QStringLiteral("3")} << 3;
    }
    void runEndsWithTheStatusOfTheRun() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = QuietEnvironment(runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(ProbePath(), arguments);
        QVERIFY2(probe.waitForFinished(10000), qPrintable(probe.errorString()));

        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), status);
        QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardError()), QString());
    }

    // As root outside a desktop session: no XDG_RUNTIME_DIR. Qt would warn and
    // use a shared directory in the temporary folder; the program makes a
    // private one there, and removes it when it is ended.
    void startsQuietlyWhateverTheRuntimeDirectory_data() {
        // set and value are apart because a variable that is missing and one that is present but
        // empty are different cases for the program.
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("value");
        QTest::newRow("unset") << false << QString();
        QTest::newRow("empty") << true << QString();
        // The word is a mark that says not empty; the path put in its place is that of session,
        // which exists once the test runs.
        QTest::newRow("given by the session") << true << QStringLiteral("given");
    }
    void startsQuietlyWhateverTheRuntimeDirectory() {
        QFETCH(bool, set);
        QFETCH(QString, value);
        const QString program = ProgramPath();
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + " is not built"));

        QTemporaryDir temp;
        QTemporaryDir session;
        QVERIFY(temp.isValid() && session.isValid());
        // Not QuietEnvironment, which would set XDG_RUNTIME_DIR: here the rows decide about that
        // variable.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Points the temporary folder at an empty one of the test's own, so everything the program
        // puts there can be counted.
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (set) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                               value.isEmpty() ? value : session.path());
        }

        QProcess quorimo;
        quorimo.setProcessEnvironment(environment);
        quorimo.start(program, {});
        QVERIFY(quorimo.waitForStarted());
        // True for the unset row and the empty row: in both the program has to make its own
        // folder.
        if (value.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(Entries(temp.path()).size(), 1, 10000);
            const QString name = Entries(temp.path()).constFirst();
            QVERIFY2(name.startsWith(QStringLiteral("quorimo-")), qPrintable(name));
            const QString own = temp.filePath(name);
            struct stat status {};
            // lstat does not follow a link, so a symbolic link to a folder fails the next check.
            QCOMPARE(lstat(QFile::encodeName(own).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            // The mask drops the file type and keeps the permissions with the setuid, setgid and
            // sticky bits. What remains must be access for the owner alone.
            QCOMPARE(status.st_mode & 07777, mode_t(0700));
            QCOMPARE(status.st_uid, geteuid());
        }
        // the toolkit warns while it starts, if at all
        QTest::qWait(1500);
        QCOMPARE(quorimo.state(), QProcess::Running);
        quorimo.terminate();
        // The folder is removed while the program ends, so it must have ended before temp is
        // listed again.
        QVERIFY(quorimo.waitForFinished(10000));

        QCOMPARE(QString::fromLocal8Bit(quorimo.readAllStandardError()), QString());
        QCOMPARE(Entries(temp.path()), QStringList()); // its own is gone, and nothing else came
        QVERIFY(QFileInfo(session.path()).isDir());    // the session's stays
    }

    // What the program prints where, and how it ends. What ends at once needs
    // no display, so those rows run without one. stdout is a pattern that
    // must match whole, stderr is compared as it stands.
    void commandLine_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("bildschirm");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("fehler");
        // Each (.*\n)* stands for any number of whole lines, so the help may grow in those places.
        // Square brackets are escaped because the column is read as a pattern.
        const QString hilfe =
            QStringLiteral("Aufruf: quorimo \\[OPTIONEN\\]\n(.*\n)*  --zoom PROZENT .+\n(.*\n)*"
                           "  -h, --help .+\n  -v, --version .+\n\n"
                           "Ein Arbeitsblatt als PDF schreiben, ohne Fenster:\n"
                           "  --worksheet ÜBUNG  die Übung: kuerzen, erweitern, kehrbruch, "
                           "gleiche-nenner, verschiedene-nenner, bruchteile, textaufgaben, "
                           "gemischt\n(.*\n)*");
        // Escaped, or each dot in the version would match any character.
        const QString version = QRegularExpression::escape(
            QStringLiteral("Quorimo %1\n")
                .arg(QString::fromUtf8(quorimo::version.data(),
                                       static_cast<qsizetype>(quorimo::version.size()))));
        const QString keinBildschirm = QStringLiteral(
            "Quorimo: kein Bildschirm gefunden. Das Programm braucht eine grafische Oberfläche "
            "(X11 oder Wayland).\n");
        // Must keep the order of the columns above, since the values are streamed one after
        // another.
        const auto zeile = [](const char* name, QStringList argumente, bool bildschirm, int status,
                              const QString& ausgabe, const QString& fehler) {
            QTest::newRow(name) << argumente << bildschirm << status << ausgabe << fehler;
        };
        zeile("--help", {"--help"}, false, 0, hilfe, {});
        zeile("-h", {"-h"}, false, 0, hilfe, {});
        zeile("--help after a zoom", {"--zoom", "150", "--help"}, false, 0, hilfe, {});
        zeile("--version", {"--version"}, false, 0, version, {});
        zeile("-v", {"-v"}, false, 0, version, {});
        zeile("--zoom abc", {"--zoom", "abc"}, false, 2, {}, FalscherZoom("abc"));
        zeile("--zoom 5000", {"--zoom", "5000"}, false, 2, {}, FalscherZoom("5000"));
        // 99 and 301 lie directly outside the range; --zoom 100 and --zoom=300 further down test
        // its ends from inside.
        zeile("--zoom 99", {"--zoom", "99"}, false, 2, {}, FalscherZoom("99"));
        zeile("--zoom 301", {"--zoom", "301"}, false, 2, {}, FalscherZoom("301"));
        zeile("--zoom 1.5", {"--zoom", "1.5"}, false, 2, {}, FalscherZoom("1.5"));
        // The value starts with a dash and still belongs to --zoom; it must not be reported as an
        // unknown option.
        zeile("--zoom -150", {"--zoom", "-150"}, false, 2, {}, FalscherZoom("-150"));
        // Too large for a 32-bit int, which ends at 2147483647, so a number that cannot be
        // converted must also lead to the ordinary message.
        zeile("--zoom 99999999999", {"--zoom", "99999999999"}, false, 2, {},
              FalscherZoom("99999999999"));
        zeile("--zoom=", {"--zoom="}, false, 2, {}, FalscherZoom(""));
        zeile("--zoom without a value", {"--zoom"}, false, 2, {}, FalscherZoom({}));
        zeile("a wrong --zoom after a good one", {"--zoom", "150", "--zoom", "abc"}, false, 2, {},
              FalscherZoom("abc"));
        // The line break becomes a question mark, so the message stays one line long.
        zeile("a line break stays out of the message", {"--zoom", "15\n0"}, false, 2, {},
              FalscherZoom("15?0"));
        zeile("unknown option", {"--zomm", "150"}, false, 2, {},
              Falsch(QStringLiteral("unbekannte Option „--zomm“.")));
        zeile("unknown short option", {"-x"}, false, 2, {},
              Falsch(QStringLiteral("unbekannte Option „-x“.")));
        zeile("an argument", {"aufgaben.txt"}, false, 2, {},
              Falsch(QStringLiteral("unerwartetes Argument „aufgaben.txt“.")));
        // 1 and not 2: the command line is right, and the start fails for want of a display.
        zeile("a good zoom, no display", {"--zoom", "150"}, false, 1, {}, keinBildschirm);
        const QString uebungen = QStringLiteral("kuerzen, erweitern, kehrbruch, gleiche-nenner, "
                                                "verschiedene-nenner, bruchteile, textaufgaben, "
                                                "gemischt");
        zeile("a worksheet of no such exercise", {"--worksheet", "bruch", "--output", "a.pdf"},
              false, 2, {},
              Falsch(QStringLiteral("--worksheet braucht eine dieser Übungen: %1; nicht „bruch“.")
                         .arg(uebungen)));
        zeile("a worksheet without its exercise", {"--output", "a.pdf", "--worksheet"}, false, 2,
              {},
              Falsch(QStringLiteral("--worksheet braucht eine dieser Übungen: %1; nicht „“.")
                         .arg(uebungen)));
        zeile("a worksheet of 0 tasks", {"--worksheet", "kuerzen", "--tasks", "0"}, false, 2, {},
              Falsch(QStringLiteral("--tasks braucht eine ganze Zahl von 1 bis 30, nicht „0“.")));
        // 31 is one above the limit, as the 0 before is one below; this row also covers the
        // spelling with an equals sign.
        zeile("a worksheet of 31 tasks", {"--worksheet=kuerzen", "--tasks=31"}, false, 2, {},
              Falsch(QStringLiteral("--tasks braucht eine ganze Zahl von 1 bis 30, nicht „31“.")));
        zeile("a sheet number that is none", {"--worksheet", "kuerzen", "--sheet", "12a"}, false, 2,
              {},
              Falsch(QStringLiteral("--sheet braucht eine Nummer von 1 bis 999999, nicht „12a“.")));
        zeile("a sheet number too large", {"--worksheet", "kuerzen", "--sheet", "1000000"}, false,
              2, {},
              Falsch(QStringLiteral(
                  "--sheet braucht eine Nummer von 1 bis 999999, nicht „1000000“.")));
        zeile("a worksheet without a file", {"--worksheet", "kuerzen"}, false, 2, {},
              Falsch(QStringLiteral("--worksheet braucht --output DATEI.pdf.")));
        zeile("an empty file name", {"--worksheet", "kuerzen", "--output="}, false, 2, {},
              Falsch(QStringLiteral("--output braucht den Namen einer Datei.")));
        zeile("the sheet's options without a sheet", {"--tasks", "8"}, false, 2, {},
              Falsch(QStringLiteral("--tasks gilt nur mit --worksheet.")));
        zeile("no key without a sheet", {"--no-key"}, false, 2, {},
              Falsch(QStringLiteral("--no-key gilt nur mit --worksheet.")));
        // the language, wherever it stands: the help and the messages come in it
        const QString englischeHilfe = QStringLiteral(
            "Usage: quorimo \\[OPTIONS\\]\n(.*\n)*  --language CODE .*de, en.*\n(.*\n)*");
        zeile("--language en --help", {"--language", "en", "--help"}, false, 0, englischeHilfe, {});
        // The language stands after --help, so the whole command line must be read before anything
        // is printed.
        zeile("--help --language=en", {"--help", "--language=en"}, false, 0, englischeHilfe, {});
        zeile("--language de on a German desktop", {"--language", "de", "--help"}, false, 0, hilfe,
              {});
        zeile("a wrong zoom in English", {"--zoom", "abc", "--language", "en"}, false, 2, {},
              QStringLiteral("Quorimo: --zoom needs a whole number from 100 to 300 (percent), not "
                             "“abc”. See quorimo --help.\n"));
        // Built from the program's own list, so a new language needs no change in these messages.
        QStringList sprachen;
        for (const translation::Language& sprache : translation::ChoosableLanguages()) {
            sprachen << sprache.code;
        }
        const auto falscheSprache = [&sprachen](const QString& wert) {
            return Falsch(QStringLiteral("--language braucht eine dieser Sprachen: %1; nicht „%2“.")
                              .arg(sprachen.join(QStringLiteral(", ")), wert));
        };
        zeile("a language there is none of", {"--language", "fr"}, false, 2, {},
              falscheSprache(QStringLiteral("fr")));
        zeile("a language in capitals", {"--language=EN"}, false, 2, {},
              falscheSprache(QStringLiteral("EN")));
        // Unlike --zoom, a missing value is quoted here as an empty one: arg puts nothing between
        // the marks.
        zeile("--language without a value", {"--language"}, false, 2, {}, falscheSprache({}));
        zeile("--language en, no display", {"--language", "en"}, false, 1, {},
              QStringLiteral("Quorimo: no display found. The program needs a graphical desktop "
                             "(X11 or Wayland).\n"));
        // The empty braces for the output are an empty pattern, which matches nothing but empty
        // output. A running program must therefore keep stdout and stderr silent.
        zeile("nothing", {}, true, laeuft, {}, {});
        zeile("--language en", {"--language", "en"}, true, laeuft, {}, {});
        zeile("--zoom 150", {"--zoom", "150"}, true, laeuft, {}, {});
        zeile("--zoom=300", {"--zoom=300"}, true, laeuft, {}, {});
        zeile("--zoom 100", {"--zoom", "100"}, true, laeuft, {}, {});
        zeile("--zoom 125%", {"--zoom", "125%"}, true, laeuft, {}, {});
        // -platform and -reverse belong to Qt and must not be refused as unknown, even with --zoom
        // between them.
        zeile("the toolkit's options are passed on",
              {"-platform", "offscreen", "--zoom", "200", "-reverse"}, true, laeuft, {}, {});
    }
    void commandLine() {
        QFETCH(QStringList, argumente);
        QFETCH(bool, bildschirm);
        QFETCH(int, status);
        QFETCH(QString, ausgabe);
        QFETCH(QString, fehler);
        QTemporaryDir laufzeit;
        QVERIFY(laufzeit.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        // Without this variable and the three removed above, Qt has no display to go to, as the
        // rows with exit status 1 require.
        if (bildschirm) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());

        QProcess quorimo;
        quorimo.setProcessEnvironment(environment);
        quorimo.start(ProgramPath(), argumente);
        QVERIFY(quorimo.waitForStarted());
        if (status == laeuft) {
            // Here a timeout is the success: false means that the program still runs after a
            // second.
            QVERIFY2(!quorimo.waitForFinished(1000),
                     qPrintable(QString::fromLocal8Bit(quorimo.readAllStandardError())));
            quorimo.terminate();
            QVERIFY(quorimo.waitForFinished(10000));
        } else {
            QVERIFY(quorimo.waitForFinished(10000));
            QCOMPARE(quorimo.exitStatus(), QProcess::NormalExit);
            QCOMPARE(quorimo.exitCode(), status);
        }
        const QString gedruckt = QString::fromUtf8(quorimo.readAllStandardOutput());
        // anchoredPattern binds the pattern to both ends, so text before or after a match makes it
        // fail.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(ausgabe))
                     .match(gedruckt)
                     .hasMatch(),
                 qPrintable(gedruckt));
        QCOMPARE(QString::fromUtf8(quorimo.readAllStandardError()), fehler);
    }

    // A worksheet written without a window or a display: the number printed,
    // the same number the same pages, a random one when none is given; a
    // file that cannot be written is said, with 1, and nothing is left.
    void worksheetWithoutAWindow() {
        QTemporaryDir ordner;
        QProcessEnvironment environment = QuietEnvironment(ordner.path());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        // What it said, and its exit status after a '#'.
        const auto schreiben = [&](QStringList argumente, int status, const QString& pfad) {
            // argumente is a copy, so the file name added below does not pile up in blatt, which
            // is used three times.
            QProcess quorimo;
            quorimo.setProcessEnvironment(environment);
            quorimo.start(ProgramPath(), argumente << QStringLiteral("--output") << pfad);
            quorimo.waitForFinished(30000);
            const QString gesagt =
                QString::fromUtf8(quorimo.readAllStandardOutput() + quorimo.readAllStandardError());
            // A wrong status reaches the caller as part of the text: with 2 in place of 0 the
            // result ends in #2, the comparison fails and shows it.
            return quorimo.exitCode() == status
                       ? gesagt
                       : gesagt + QStringLiteral("#%1").arg(quorimo.exitCode());
        };
        const auto text = [](const QString& pfad) {
            QProcess pdftotext;
            // The dash sends the text to stdout. If pdftotext cannot be started the result is
            // empty, and the checks for expected words fail.
            pdftotext.start(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")});
            pdftotext.waitForFinished();
            return QString::fromUtf8(pdftotext.readAllStandardOutput());
        };
        const QString a = ordner.filePath(QStringLiteral("a.pdf"));
        const QString b = ordner.filePath(QStringLiteral("b.pdf"));
        const QStringList blatt{QStringLiteral("--worksheet"), QStringLiteral("textaufgaben"),
                                QStringLiteral("--tasks"),     QStringLiteral("8"),
                                QStringLiteral("--sheet"),     QStringLiteral("77")};
        QCOMPARE(schreiben(blatt, 0, a),
                 QStringLiteral("Arbeitsblatt Nr. 77 geschrieben: %1\n").arg(a));
        QCOMPARE(schreiben(blatt, 0, b),
                 QStringLiteral("Arbeitsblatt Nr. 77 geschrieben: %1\n").arg(b));
        QVERIFY(text(a).contains(QStringLiteral("Arbeitsblatt Nr. 77")));
        QVERIFY(text(a).contains(QStringLiteral("8.")));
        // Text is compared and not bytes, as a PDF can carry the time it was made.
        QCOMPARE(text(a), text(b));

        const QString zufall = schreiben(
            {QStringLiteral("--worksheet"), QStringLiteral("kuerzen"), QStringLiteral("--no-key")},
            0, b);
        // The number is unknown beforehand, so it is taken from the message and then looked for in
        // the file, which replaced the earlier b.pdf.
        const QRegularExpressionMatch nummer =
            QRegularExpression(QStringLiteral("^Arbeitsblatt Nr. (\\d+) geschrieben"))
                .match(zufall);
        QVERIFY2(nummer.hasMatch(), qPrintable(zufall));
        QVERIFY(text(b).contains(QStringLiteral("Arbeitsblatt Nr. ") + nummer.captured(1)));
        QVERIFY(!text(b).contains(QStringLiteral("Lösungen")));

        // The folder fehlt is never made, so the file cannot be created.
        const QString fehlt = ordner.filePath(QStringLiteral("fehlt/c.pdf"));
        QVERIFY(schreiben(blatt, 1, fehlt)
                    .startsWith(
                        QStringLiteral("Quorimo: %1 konnte nicht geschrieben werden").arg(fehlt)));
        QVERIFY(!QFile::exists(fehlt));
    }

    // The language comes from the environment as the desktop sets it: the
    // first of the user's languages that the program has, German otherwise.
    // --help shows which, before any display is needed.
    void languageComesFromTheEnvironment_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("english");
        QTest::newRow("nothing set") << QStringList{} << false;
        QTest::newRow("LANGUAGE=en") << QStringList{QStringLiteral("LANGUAGE=en")} << true;
        QTest::newRow("LANG English") << QStringList{QStringLiteral("LANG=en_GB.UTF-8")} << true;
        // The usual order of locale variables: LC_ALL before LC_MESSAGES before LANG.
        QTest::newRow("LC_ALL over LANG")
            << QStringList{QStringLiteral("LC_ALL=en_US.UTF-8"), QStringLiteral("LANG=de_DE.UTF-8")}
            << true;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{QStringLiteral("LC_MESSAGES=en_US.UTF-8"),
                           QStringLiteral("LANG=de_DE.UTF-8")}
            << true;
        QTest::newRow("LANG German") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << false;
        // C and POSIX name no language, so German remains.
        QTest::newRow("C") << QStringList{QStringLiteral("LANG=C")} << false;
        QTest::newRow("C.UTF-8") << QStringList{QStringLiteral("LC_ALL=C.UTF-8")} << false;
        QTest::newRow("POSIX") << QStringList{QStringLiteral("LANG=POSIX")} << false;
        // LANGUAGE lists languages in order of wish, parted by colons: fr is passed over, en is
        // taken.
        QTest::newRow("first one the program has")
            << QStringList{QStringLiteral("LANGUAGE=fr:en"), QStringLiteral("LANG=fr_FR.UTF-8")}
            << true;
        // German wins because it stands first, though English is in the list and in LANG.
        QTest::newRow("German first")
            << QStringList{QStringLiteral("LANGUAGE=de:en"), QStringLiteral("LANG=en_GB.UTF-8")}
            << false;
        QTest::newRow("none it has")
            << QStringList{QStringLiteral("LANGUAGE=fr:it"), QStringLiteral("LANG=fr_FR.UTF-8")}
            << false;
    }
    void languageComesFromTheEnvironment() {
        QFETCH(QStringList, environment);
        QFETCH(bool, english);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // Takes out the four language variables, so those of the row are the only ones the program
        // sees.
        QProcessEnvironment started = QuietEnvironment(runtime.path());
        for (const QString& setting : environment) {
            const qsizetype equals = setting.indexOf(u'=');
            started.insert(setting.left(equals), setting.mid(equals + 1));
        }
        // Two ways to see the language: the help goes to stdout, the refusal of zoom 5 to stderr.
        // Neither needs a display.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("--zoom=5")}}) {
            QProcess quorimo;
            quorimo.setProcessEnvironment(started);
            quorimo.start(ProgramPath(), arguments);
            QVERIFY(quorimo.waitForFinished(10000));
            const QString said =
                QString::fromUtf8(quorimo.readAllStandardOutput() + quorimo.readAllStandardError());
            // Chooses by argument first and by language second: --zoom=5 with english true expects
            // See quorimo --help.
            const QString expected = arguments.constFirst() == QLatin1String("--help")
                                         ? (english ? QStringLiteral("Usage: quorimo")
                                                    : QStringLiteral("Aufruf: quorimo"))
                                         : (english ? QStringLiteral("See quorimo --help.")
                                                    : QStringLiteral("Siehe quorimo --help."));
            QVERIFY2(said.contains(expected), qPrintable(said));
        }
    }
};

} // namespace

QUORIMO_TEST(ApplicationTest);

#include "application_test.moc"
