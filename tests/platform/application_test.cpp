// The program as it is started: the built binary, run offscreen in a process
// of its own, since its start-up prepares the toolkit once per process.
#include "../support/qt_test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ProgramPath() {
    // build/tests/dialog_tests beside build/quorimo
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
        .absoluteFilePath(QStringLiteral("quorimo"));
}

QStringList Entries(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot);
}

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // As root outside a desktop session: no XDG_RUNTIME_DIR. Qt would warn and
    // use a shared directory in the temporary folder; the program makes a
    // private one there, and removes it when it is ended.
    void startsQuietlyWhateverTheRuntimeDirectory_data() {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("value");
        QTest::newRow("unset") << false << QString();
        QTest::newRow("empty") << true << QString();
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
        if (value.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(Entries(temp.path()).size(), 1, 10000);
            const QString name = Entries(temp.path()).constFirst();
            QVERIFY2(name.startsWith(QStringLiteral("quorimo-")), qPrintable(name));
            const QString own = temp.filePath(name);
            struct stat status {};
            QCOMPARE(lstat(QFile::encodeName(own).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            QCOMPARE(status.st_mode & 07777, mode_t(0700));
            QCOMPARE(status.st_uid, geteuid());
        }
        // the toolkit warns while it starts, if at all
        QTest::qWait(1500);
        QCOMPARE(quorimo.state(), QProcess::Running);
        quorimo.terminate();
        QVERIFY(quorimo.waitForFinished(10000));

        QCOMPARE(QString::fromLocal8Bit(quorimo.readAllStandardError()), QString());
        QCOMPARE(Entries(temp.path()), QStringList()); // its own is gone, and nothing else came
        QVERIFY(QFileInfo(session.path()).isDir());    // the session's stays
    }
};

} // namespace

QUORIMO_TEST(ApplicationTest);

#include "application_test.moc"
