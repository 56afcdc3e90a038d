// The projector mode's factor for the toolkit: on top of a scale factor the
// desktop sets, and the environment given back once the toolkit has read it.
#include "startup/zoom.h"

#include "../support/qt_test_main.h"

#include <QTest>

namespace {

constexpr const char* variable = "QT_SCALE_FACTOR";

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void theFactorComesOnTopOfTheDesktops_data() {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<QByteArray>("gegeben");
        QTest::addColumn<QByteArray>("faktor"); // empty: nothing changes
        QTest::newRow("100 %") << 100 << QByteArray() << QByteArray();
        QTest::newRow("100 % over 2") << 100 << QByteArray("2") << QByteArray();
        QTest::newRow("150 %") << 150 << QByteArray() << QByteArray("1.5");
        QTest::newRow("300 %") << 300 << QByteArray() << QByteArray("3");
        // The percentage is divided by 100 and multiplied by the given factor: 1.5 times 2 is 3.
        QTest::newRow("150 % over 2") << 150 << QByteArray("2") << QByteArray("3");
        QTest::newRow("125 % over 1.5") << 125 << QByteArray("1.5") << QByteArray("1.875");
        // A given value that is no finite number above zero counts as 1, so in this row and the
        // next three 150 % alone decides: 1.5.
        QTest::newRow("150 % over a word") << 150 << QByteArray("gross") << QByteArray("1.5");
        QTest::newRow("150 % over 0") << 150 << QByteArray("0") << QByteArray("1.5");
        QTest::newRow("150 % over -2") << 150 << QByteArray("-2") << QByteArray("1.5");
        QTest::newRow("150 % over inf") << 150 << QByteArray("inf") << QByteArray("1.5");
    }
    void theFactorComesOnTopOfTheDesktops() {
        QFETCH(int, prozent);
        QFETCH(QByteArray, gegeben);
        QFETCH(QByteArray, faktor);
        // Compared as bytes, not as numbers: "3.0" would fail where "3" is expected.
        QCOMPARE(startup::ScaleFactorFor(prozent, gegeben), faktor);
    }

    void theEnvironmentIsGivenBack_data() {
        QTest::addColumn<bool>("gesetzt");
        QTest::addColumn<QByteArray>("gegeben");
        QTest::addColumn<QByteArray>("faktor");
        QTest::newRow("unset") << false << QByteArray() << QByteArray("1.5");
        QTest::newRow("2") << true << QByteArray("2") << QByteArray("3");
        // Reads back just like the unset row; only the flag gesetzt tells the two apart.
        QTest::newRow("set and empty") << true << QByteArray("") << QByteArray("1.5");
    }
    void theEnvironmentIsGivenBack() {
        QFETCH(bool, gesetzt);
        QFETCH(QByteArray, gegeben);
        QFETCH(QByteArray, faktor);
        // The toolkit has read it long ago: setting it here changes nothing.
        const bool warGesetzt = qEnvironmentVariableIsSet(variable);
        // An empty result can mean unset or set to nothing, hence the flag saved beside it.
        const QByteArray war = qgetenv(variable);
        if (gesetzt) {
            qputenv(variable, gegeben);
        } else {
            // An inherited value would be multiplied in: with 2 left standing, the unset row would
            // see 3 instead of 1.5.
            qunsetenv(variable);
        }
        startup::RequestZoom(150);
        // Has to be read between the two calls, as ZoomTaken puts the earlier state back.
        const QByteArray waehrend = qgetenv(variable);
        startup::ZoomTaken();
        const bool nachherGesetzt = qEnvironmentVariableIsSet(variable);
        const QByteArray nachher = qgetenv(variable);
        // Restored before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // row's value would stay behind for whatever runs next in this process.
        if (warGesetzt) {
            qputenv(variable, war);
        } else {
            qunsetenv(variable);
        }
        QCOMPARE(waehrend, faktor);
        QCOMPARE(nachherGesetzt, gesetzt);
        QCOMPARE(nachher, gegeben);
    }
};

} // namespace

QUORIMO_TEST(ZoomTest);

#include "zoom_test.moc"
