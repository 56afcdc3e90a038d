// The window-system layer: templates to widgets, controls by number, keys,
// colours, pictures.
#include "platform/dialog.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/shell.h"
#include "platform/text_fit.h"
#include "platform/text_input.h"

#include "../support/first_paint.h"
#include "../support/modal.h"
#include "../support/qt_test_main.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <utility>
#include <vector>

namespace {

using namespace platform;
using namespace platform::style;
using K = ControlKind;

// Controls shared by the tests that use Probe: number, kind, text, then x, y, width and height in
// dialog units, then style flags, a picture number and an accessible name. The order matters. The
// tab stops 2, 1016 and 1017 are visited in this sequence, and the group box around the answer
// fields deliberately comes after them. Entries with noId cannot be reached by number.
constexpr std::array probeControls{
    ControlTemplate{1, K::PushButton, "OK", 150, 100, 50, 14, Hidden},
    ControlTemplate{2, K::PushButton, "Zurück", 90, 100, 50, 14, TabStop},
    ControlTemplate{1016, K::Edit, "", 10, 10, 40, 20, Centre | Border | Digits | TabStop, 0,
                    "Zähler"},
    ControlTemplate{1017, K::Edit, "", 10, 40, 40, 20, Centre | Border | Digits | TabStop},
    ControlTemplate{1018, K::PushButton, "Berechnen", 60, 20, 50, 14, DefaultButton},
    ControlTemplate{1024, K::Edit, "", 7, 70, 200, 14, ReadOnly},
    ControlTemplate{noId, K::Label, "Richtig", 120, 40, 22, 8},
    ControlTemplate{1040, K::PushButton, "Weiter", 120, 60, 50, 14, Hidden},
    ControlTemplate{noId, K::GroupBox, "Aufgabe", 5, 3, 110, 62},
    ControlTemplate{1050, K::Picture, "Gesicht", 160, 10, 5, 5, None, 128},
    ControlTemplate{1051, K::PictureButton, "Kürzen", 160, 40, 44, 38, None, 135},
    ControlTemplate{1052, K::GroupBox, "Summe", 5, 120, 100, 40, RaisedEdge},
};

// The number 900 is what the unknown-control handler is given as the dialog. The size of 220 by
// 170 units must stay in step with the 330 by 276 pixels the geometry test expects.
constexpr DialogTemplate probeTemplate{900, "Probe", 220, 170, window::None, probeControls};

// Records what the layer hands to the dialog.
class Probe : public Dialog {
public:
    Probe() : Dialog(probeTemplate) {}

    // Control numbers in the order OnCommand received them. Tests compare the whole list, so a
    // command that is sent twice fails just as a missing one does.
    std::vector<int> commands;
    int activations = 0;
    int initialisations = 0;
    // Handed back from OnInitDialog. With true, the layer puts the focus on the first tab stop,
    // which the tab order test relies on when it expects control 2.
    bool focusFirst = true;
    QColor textColour = QColor(0, 0, 0);
    // Empty unless a test sets it. The display then has its white brush and no separate ground
    // behind the letters.
    std::optional<QColor> textBackground;

protected:
    // Counting here shows when the layer initialises. A virtual call made from the Dialog
    // constructor would not reach this override, so a freshly built Probe must still count 0.
    bool OnInitDialog() override {
        ++initialisations;
        return focusFirst;
    }
    // Records first and then forwards, so the base class still does its own handling, such as
    // ending the dialog on idCancel. A subclass that leaves out the forwarding keeps the dialog
    // open.
    void OnCommand(int id) override {
        commands.push_back(id);
        Dialog::OnCommand(id);
    }
    // The colours are read from the members at the time of the call, so a test can change them and
    // see the new ones when the layer asks again.
    Colours OnCtlColor(int id, ColourRequest request) const override {
        // Tested before the kind of request, so the display gets these colours whether it is asked
        // for as an edit field or as static text.
        if (id == 1024) {
            return {textColour, textBackground, QColor(255, 255, 255)};
        }
        // The white brush is what the initialisation test looks for in the dialog's palette. It
        // proves there that the colours had been asked for by the time the dialog was shown.
        if (request == ColourRequest::Dialog) {
            return {std::nullopt, std::nullopt, QColor(255, 255, 255)};
        }
        return Colours::PlatformDefault();
    }
    // Does not touch the focus, so a focus that moves after an activation was not moved by this
    // override.
    void OnActivate() override { ++activations; }
};

class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    // The expected pixels are written out by hand rather than computed, so that a changed rounding
    // rule fails. For 1016, y is 10 * 13 / 8 = 16.25, which becomes 16, and the height is 20 * 13
    // / 8 = 32.5, which becomes 33.
    void controlsSitWhereTheirDialogUnitsSay_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QRect>("pixels");
        // x * 6 / 4 and y * 13 / 8, rounded
        QTest::newRow("answer field") << 1016 << QRect(15, 16, 60, 33);
        QTest::newRow("odd units round half up") << 1017 << QRect(15, 65, 60, 33);
        QTest::newRow("default button") << 1018 << QRect(90, 33, 75, 23);
        // Here x itself falls on a half: 7 * 6 / 4 = 10.5 becomes 11, and y is 70 * 13 / 8 =
        // 113.75, which becomes 114.
        QTest::newRow("display") << 1024 << QRect(11, 114, 300, 23);
        QTest::newRow("picture button") << 1051 << QRect(240, 65, 66, 62);
    }
    void controlsSitWhereTheirDialogUnitsSay() {
        QFETCH(int, id);
        QFETCH(QRect, pixels);
        Probe probe;
        QCOMPARE(probe.ControlRect(id), pixels);
        QCOMPARE(probe.Control(id)->objectName(), QString::number(id));
        // The dialog's own size follows the same rule: 220 * 6 / 4 = 330, and 170 * 13 / 8 =
        // 276.25 becomes 276.
        QCOMPARE(probe.size(), QSize(330, 276));
    }

    // The template gives 5 by 5 units, which would be about 8 by 8 pixels, but the size comes from
    // the picture. The position still comes from the units: 160 * 6 / 4 = 240, and 10 * 13 / 8 =
    // 16.25 becomes 16.
    void pictureControlTakesItsPicturesOwnSize() {
        Probe probe;
        QCOMPARE(probe.ControlRect(1050), QRect(QPoint(240, 16), PictureSize(128)));
        QCOMPARE(PictureSize(128), QSize(48, 48));
    }

    void unknownNumbersAreHarmlessButReported() {
        std::vector<std::pair<int, int>> reported;
        // The handler is global to the layer and this one refers to a local vector, so the
        // previous handler has to be put back before the vector goes out of scope.
        const UnknownControlHandler previous = SetUnknownControlHandler(
            [&reported](int dialog, int control) { reported.emplace_back(dialog, control); });
        Probe probe;
        QCOMPARE(probe.Control(4711), nullptr);
        probe.SetText(4711, "x");
        probe.Show(4711, true);
        probe.Enable(4711, false);
        probe.SetFocusTo(4711);
        QVERIFY(!probe.HasFocus(4711));
        QCOMPARE(probe.Text(4711), QString());
        QCOMPARE(probe.GetText(4711, 10), std::string());
        SetUnknownControlHandler(previous);
        // One report for each of the eight calls above: Control, SetText, Show, Enable,
        // SetFocusTo, HasFocus, Text and GetText. A call that looked the number up twice would
        // raise the count.
        QCOMPARE(reported.size(), std::size_t(8));
        for (const auto& [dialog, control] : reported) {
            QCOMPARE(dialog, 900);
            QCOMPARE(control, 4711);
        }
        // showing the dialog looks up no number of its own that it lacks
        probe.show();
        QCOMPARE(reported.size(), std::size_t(8));
    }

    void theFocusIsAskedForByNumber() {
        Probe probe;
        probe.show();
        // Qt gives a widget the keyboard focus once its window is active, so asking for the focus
        // before this wait would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        // Both directions are tried, so the second round also shows that the first control loses
        // the focus. Button 1018 has no TabStop, yet it takes the focus when asked for by number.
        for (const auto& [fokus, ohne] : {std::pair{1016, 1018}, std::pair{1018, 1016}}) {
            probe.SetFocusTo(fokus);
            QVERIFY(probe.HasFocus(fokus));
            QVERIFY(!probe.HasFocus(ohne));
        }
    }

    void initialisesOnceWhicheverCallShowsIt_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("show") << 0;
        QTest::newRow("open") << 1;
        QTest::newRow("exec") << 2;
        QTest::newRow("DoModal") << 3;
    }
    void initialisesOnceWhicheverCallShowsIt() {
        QFETCH(int, how);
        Probe probe;
        QCOMPARE(probe.initialisations, 0);
        // Has to exist before the switch, because exec and DoModal run an event loop of their own
        // and return when something closes the dialog.
        testsupport::OnNextModal close([](QWidget* modal) { modal->close(); }, &probe);
        switch (how) {
        case 0:
            probe.show();
            break;
        case 1:
            probe.open();
            break;
        case 2:
            probe.exec();
            break;
        default:
            probe.DoModal();
            break;
        }
        // One initialisation whichever way was taken, even where one of these calls reaches
        // another inside Qt, as exec does with show. Hiding and showing again below must not add a
        // second one.
        QCOMPARE(probe.initialisations, 1);
        // colours were applied on the way: the dialog is white
        QCOMPARE(probe.palette().color(QPalette::Window), QColor(255, 255, 255));
        probe.hide();
        probe.show();
        QCOMPARE(probe.initialisations, 1);
    }

    void aTemporaryTemplateIsCopied() {
        // Built from a template that is gone by the time the dialog is used.
        Dialog dialog(DialogTemplate{probeTemplate});
        // The temporary ended with the declaration above, so these reads work only if the dialog
        // holds a template of its own. The control table it refers to is a constant of this file
        // and outlives both.
        QCOMPARE(dialog.Template().caption, std::string_view("Probe"));
        QCOMPARE(dialog.Template().controls.size(), probeControls.size());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Probe"));
    }

    void dialogsAreQObjects() {
        Probe probe;
        QObject* object = &probe;
        // The cast succeeds only if Dialog carries its own Q_OBJECT. Without it the meta-object
        // would be the one of the Qt base class, and the class name below would differ too.
        QCOMPARE(qobject_cast<Dialog*>(object), &probe);
        QCOMPARE(Dialog::staticMetaObject.className(), "platform::Dialog");
    }

    void textsAreDataAndGetTextHonoursItsLimit() {
        Probe probe;
        // Holds what other text functions would interpret: printf and translation placeholders,
        // markup and an entity. It must come back character for character.
        const QString literal = QStringLiteral("%s %n %1 <b>x</b> &amp; ä");
        probe.SetText(1024, literal);
        QCOMPARE(probe.Text(1024), literal);
        probe.SetText(1016, QStringLiteral("1234567890"));
        // The limit counts like the size of a C buffer, with one place kept for the end mark: 10
        // gives nine characters, 1 leaves room for none, and 0 must also give an empty string.
        QCOMPARE(probe.GetText(1016, 10), std::string("123456789"));
        QCOMPARE(probe.GetText(1016, 1), std::string());
        QCOMPARE(probe.GetText(1016, 0), std::string());
        // The calls from here on go through the different text types in turn: a string view, a
        // literal and a std::string. The umlauts show that the bytes are read and returned as
        // UTF-8.
        probe.SetText(1024, std::string_view("Zähler"));
        QCOMPARE(probe.GetText(1024, 255), std::string("Zähler"));
        probe.SetText(1024, "Richtig!");
        QCOMPARE(probe.Text(1024), QStringLiteral("Richtig!"));
        probe.SetText(1024, std::string("Nächste"));
        QCOMPARE(probe.Text(1024), QStringLiteral("Nächste"));
    }

    void answerFieldsAcceptDigitsOnly() {
        Probe probe;
        probe.show();
        probe.SetFocusTo(1016);
        // Typed keys are filtered one by one: of the eight keys the four digits stay. A paste is
        // treated differently and is taken or refused as a whole.
        QTest::keyClicks(probe.Control(1016), QStringLiteral("1a2-3 .4"));
        QCOMPARE(probe.Text(1016), QStringLiteral("1234"));
        // no more digits than an answer is read with
        QTest::keyClicks(probe.Control(1016), QStringLiteral("567890"));
        QCOMPARE(probe.Text(1016), QStringLiteral("123456789"));
    }

    void answerFieldsRefuseAPasteWithAnythingButDigits_data() {
        // The field already holds a 7 when the paste arrives, so a refused paste leaves exactly
        // "7". Filtering would show up at once: "4a2" would give 742.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << QStringLiteral("42") << QStringLiteral("742");
        QTest::newRow("letter") << QStringLiteral("4a2") << QStringLiteral("7");
        QTest::newRow("sign") << QStringLiteral("-42") << QStringLiteral("7");
        QTest::newRow("blank") << QStringLiteral(" 42") << QStringLiteral("7");
        QTest::newRow("line break") << QStringLiteral("42\n") << QStringLiteral("7");
        QTest::newRow("decimal point") << QStringLiteral("4.2") << QStringLiteral("7");
        // Digits of another script count as digits for QChar::isDigit, so this row fails if the
        // field's rule were built on that instead of on 0 to 9.
        QTest::newRow("other digits") << QStringLiteral("٤٢") << QStringLiteral("7");
        // Too long is refused, not cut: shortening to the nine-digit limit would have left
        // 712345678, the result of the next row, where 1 + 8 digits just fit.
        QTest::newRow("ten digits") << QStringLiteral("1234567890") << QStringLiteral("7");
        QTest::newRow("nine in all") << QStringLiteral("12345678") << QStringLiteral("712345678");
    }
    void answerFieldsRefuseAPasteWithAnythingButDigits() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        Probe probe;
        probe.show();
        // The paste goes through the key sequence and the clipboard, as a user would do it, so the
        // field needs the focus in an active window first.
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        auto* field = qobject_cast<QLineEdit*>(probe.Control(1016));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("7"));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), shown);
    }

    // The pasted text lands between "<" and ">", so the expected value shows both what was
    // inserted and that the text around it survived. A leading break makes the first line empty,
    // which gives "<>".
    void aSingleLineFieldKeepsTheFirstLineOfAPaste_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Ada") << QStringLiteral("<Ada>");
        QTest::newRow("line feed") << QStringLiteral("Ada\nBob") << QStringLiteral("<Ada>");
        QTest::newRow("carriage return") << QStringLiteral("Ada\r\nBob") << QStringLiteral("<Ada>");
        QTest::newRow("leading break") << QStringLiteral("\nBob") << QStringLiteral("<>");
        QTest::newRow("tab") << QStringLiteral("A\tda") << QStringLiteral("<Ada>");
        // The literal is split in two because a hex escape takes in as many hex digits as follow
        // it: in one piece, \x7f would swallow the "da" behind it.
        QTest::newRow("other control") << QStringLiteral("A\x01\x1b\x7f"
                                                         "da")
                                       << QStringLiteral("<Ada>");
        QTest::newRow("line separator")
            << QStringLiteral("Ada\u2028Bob") << QStringLiteral("<Ada>");
        QTest::newRow("blanks stay") << QStringLiteral(" A d a ") << QStringLiteral("< A d a >");
    }
    void aSingleLineFieldKeepsTheFirstLineOfAPaste() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        Probe probe;
        // Control 1024 is read-only in the template and would refuse the paste. It has no TabStop
        // either, so the test also gives it a focus policy before setting the focus.
        probe.SetReadOnly(1024, false);
        probe.show();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        auto* field = qobject_cast<QLineEdit*>(probe.Control(1024));
        field->setFocusPolicy(Qt::StrongFocus);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("<>"));
        // Moves the cursor from behind ">" to between the two characters, where the paste is to
        // go.
        QTest::keyClick(field, Qt::Key_Left);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), shown);
        // text set by the program is held to the same rule
        probe.SetText(1024, pasted);
        QVERIFY(!field->text().contains(u'\n'));
        QVERIFY(!field->text().contains(u'\t'));
    }

    // The table of invisible characters is the fields' rule and the report's:
    // whatever Qt files as a control or format character goes, as it did when
    // the fields asked Qt.
    void noControlOrFormatCharacterIsKept() {
        QString every;
        int characters = 0;
        // Walks the whole Unicode range, including characters above 0xFFFF. Those are two UTF-16
        // units in a QString, and both halves have to disappear.
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            const QChar::Category category = QChar::category(c);
            if (category == QChar::Other_Control || category == QChar::Other_Format) {
                // The x after each character is what must remain. The result is then exactly one x
                // per character found, which fails both if an invisible character stays and if a
                // visible neighbour is lost with it.
                every += QString::fromUcs4(&c, 1) + u'x';
                ++characters;
            }
        }
        // Unicode has 65 control characters, 0 to 31 and 127 to 159. This guards the comparison
        // below, which would also hold if the loop had found nothing at all.
        QVERIFY(characters > 65); // the controls, and format characters besides
        QCOMPARE(WithoutInvisibleCharacters(every), QString(characters, u'x'));
    }

    void labelsHideMnemonicMarkersUnlessNoPrefix() {
        static constexpr std::array controls{
            ControlTemplate{noId, K::Label, "&Info && mehr", 5, 5, 100, 8},
            ControlTemplate{noId, K::Label, "R&D Version", 5, 20, 100, 8, NoPrefix},
        };
        // The first label loses its single marker and its doubled one becomes one ampersand. The
        // second must keep its ampersand because of NoPrefix; otherwise it would read "RD
        // Version".
        Dialog dialog(DialogTemplate{901, "Labels", 120, 40, window::None, controls});
        QStringList texts;
        // Both labels have noId, so they are found by type. The list is sorted before the
        // comparison because the order of the children is not what is tested.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            texts << label->text();
        }
        texts.sort();
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("Info & mehr"), QStringLiteral("R&D Version")}));
    }

    // Two displays of equal size differ in FitText alone, so the same ten digits show what the
    // flag does. Both are 40 units wide, which is 40 * 6 / 4 = 60 pixels.
    void aFittingDisplayShowsItsWholeTextSmallerRatherThanCut() {
        static constexpr std::array controls{
            ControlTemplate{7, K::Edit, "", 5, 5, 40, 14, ReadOnly | Centre | FitText},
            ControlTemplate{8, K::Edit, "", 5, 25, 40, 14, ReadOnly | Centre},
        };
        Dialog dialog(DialogTemplate{902, "Fit", 60, 50, window::None, controls});
        // Measures with the font the control has at the moment and demands that four pixels of the
        // width stay free. It has to be called again after each change of text or font.
        const auto passt = [&dialog](int id) {
            auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
            return QFontMetrics(edit->font()).horizontalAdvance(edit->text()) <=
                   edit->contentsRect().width() - 4;
        };
        const QString lang = QStringLiteral("4444444444");
        dialog.SetText(7, lang);
        dialog.SetText(8, lang);
        QVERIFY(passt(7));
        QVERIFY(!passt(8)); // an ordinary display keeps its font and scrolls
        QVERIFY(dialog.Control(7)->font().pixelSize() < platform::TemplateFont().pixelSize());
        // a short text gets the full font back
        dialog.SetText(7, "12");
        QCOMPARE(dialog.Control(7)->font(), platform::TemplateFont());
        // a font set later is the one that shrinks, and only as far as needed
        const QFont gross = platform::DialogFont(26);
        dialog.SetControlFont(7, gross);
        QCOMPARE(dialog.Control(7)->font(), gross);
        dialog.SetText(7, lang);
        QVERIFY(passt(7));
        // Shrinking changes the size and must keep the weight of the font that was set.
        QCOMPARE(dialog.Control(7)->font().weight(), QFont::Weight(670));
        // One pixel larger must no longer fit. Together with the check that the present size fits,
        // this proves it is the largest possible and not merely a small one.
        QFont eineGroesser = dialog.Control(7)->font();
        eineGroesser.setPixelSize(eineGroesser.pixelSize() + 1);
        QVERIFY(QFontMetrics(eineGroesser).horizontalAdvance(lang) >
                dialog.Control(7)->contentsRect().width() - 4);
    }

    // A label, a button or a frame whose text is longer than the control (a
    // translation) shows it whole in a smaller size; one that fits keeps its font.
    void longTextsShowWholeInASmallerSize_data() {
        // Each kind of control gets a text that fits and one that does not. The label has two ways
        // to fail: the sentence wraps into more lines than the height holds, while the single long
        // word cannot wrap at its blanks and is too wide.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kleiner");
        const QString kurz = QStringLiteral("Kurz");
        const QString lang = QStringLiteral("Ein viel zu langer Text für dieses Feld");
        const QString wort = QStringLiteral("Donaudampfschifffahrtsgesellschaft");
        QTest::newRow("label, short") << 7 << kurz << false;
        QTest::newRow("label, too many lines") << 7 << lang << true;
        QTest::newRow("label, one long word") << 7 << wort << true;
        QTest::newRow("button, short") << 8 << kurz << false;
        QTest::newRow("button, long") << 8 << lang << true;
        QTest::newRow("frame, short") << 9 << kurz << false;
        QTest::newRow("frame, long") << 9 << lang << true;
    }
    void longTextsShowWholeInASmallerSize() {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(bool, kleiner);
        static constexpr std::array controls{
            ControlTemplate{7, K::Label, "", 5, 5, 40, 16},
            ControlTemplate{8, K::PushButton, "", 5, 25, 40, 14},
            ControlTemplate{9, K::GroupBox, "", 5, 45, 40, 20},
        };
        Dialog dialog(DialogTemplate{903, "Fit", 60, 70, window::None, controls});
        dialog.show();
        dialog.SetText(id, text);
        QWidget* control = dialog.Control(id);
        // The text must be whole in whatever font the control has now. The next two checks tie the
        // size to the need: smaller only when the full template font would have cut the text, and
        // the full font otherwise.
        QVERIFY(platform::ShowsWholeText(control, control->font()));
        QCOMPARE(control->font().pixelSize() < platform::TemplateFont().pixelSize(), kleiner);
        QVERIFY(platform::ShowsWholeText(control, platform::TemplateFont()) != kleiner);
        // a text that fits again gets the full size back
        dialog.SetText(id, QStringLiteral("K"));
        QCOMPARE(control->font(), platform::TemplateFont());
    }

    void whiteDialogColoursAnswerEveryRequest() {
        const QColor white(255, 255, 255);
        const QColor navy(0, 0, 128);
        QCOMPARE(WhiteDialogColours(ColourRequest::Dialog).brush, white);
        // An empty member means that the layer is given no colour for that part. For the dialog
        // itself there is no text to colour, so the brush is all that is set.
        QVERIFY(!WhiteDialogColours(ColourRequest::Dialog).text);
        for (const ColourRequest request : {ColourRequest::Edit, ColourRequest::Static}) {
            const Colours colours = WhiteDialogColours(request);
            QCOMPARE(colours.text, QColor(0, 0, 0));
            QCOMPARE(colours.textBackground, white);
            QCOMPARE(colours.brush, white);
        }
        // A button is left to the platform's colours unless the caller passes a text colour, which
        // is then the one that comes back.
        const Colours platformButton = WhiteDialogColours(ColourRequest::Button);
        QVERIFY(!platformButton.text && !platformButton.textBackground && !platformButton.brush);
        QCOMPARE(WhiteDialogColours(ColourRequest::Button, navy).text, navy);
    }

    void textBackgroundIsTheGroundBehindTheLetters() {
        Probe probe;
        // Differs from the white brush that Probe gives for the same control, so the checks can
        // tell which of the two colours the field uses.
        probe.textBackground = QColor(255, 255, 200);
        probe.show();
        probe.SetText(1024, QStringLiteral("MMMM"));
        QCOMPARE(probe.Control(1024)->palette().color(QPalette::Base), *probe.textBackground);
        const QImage image = probe.Control(1024)->grab().toImage();
        // Two pixels from the right edge at half height. The field is 300 pixels wide, so four
        // letters end long before this point and the pixel shows bare ground.
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() / 2), *probe.textBackground);
    }

    void returnPressesTheDefaultButton() {
        Probe probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        probe.SetFocusTo(1016);
        QTest::keyClick(probe.Control(1016), Qt::Key_Return);
        // Exactly one command although the key was pressed in an edit field: the press must not be
        // handled by both the field and the dialog. The dialog also stays open, because 1018 is an
        // ordinary command.
        QCOMPARE(probe.commands, std::vector<int>{1018});
        QVERIFY(probe.isVisible());
    }

    void returnOnAFocusedButtonPressesThatButton() {
        Probe probe;
        // The template hides this button, and a hidden widget cannot take the focus. The default
        // button 1018 stays enabled, so the test shows that the focused button goes before it.
        probe.Show(1040, true);
        probe.show();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        probe.SetFocusTo(1040);
        QTest::keyClick(probe.Control(1040), Qt::Key_Return);
        QCOMPARE(probe.commands, std::vector<int>{1040});
    }

    void returnWithTheDefaultButtonDisabledDoesNothing() {
        Probe probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        // With its default button disabled, Return must not fall through to some other enabled
        // button, such as 2.
        probe.Enable(1018, false);
        probe.SetFocusTo(1016);
        QTest::keyClick(probe.Control(1016), Qt::Key_Return);
        QVERIFY(probe.commands.empty());
    }

    void escapeAndCloseBoxAreCommandCancel_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close box") << false;
    }
    void escapeAndCloseBoxAreCommandCancel() {
        QFETCH(bool, escape);
        Probe probe;
        testsupport::OnNextModal driver([escape](QWidget* modal) {
            if (escape) {
                QTest::keyClick(modal, Qt::Key_Escape);
            } else {
                modal->close();
            }
        });
        // DoModal blocks until the driver has sent the key or closed the window. Both ways have to
        // pass through OnCommand once, and the result is the number of that command.
        QCOMPARE(probe.DoModal(), idCancel);
        QVERIFY(driver.ran());
        QCOMPARE(probe.commands, std::vector<int>{idCancel});
    }

    void cancelHandlerThatKeepsTheDialogOpenWins() {
        struct Stubborn : Probe {
            // Does not call the base class, so nothing ends the dialog. The layer must then refuse
            // the close, and close returns false.
            void OnCommand(int id) override { commands.push_back(id); }
        } stubborn;
        stubborn.show();
        QVERIFY(!stubborn.close());
        QVERIFY(stubborn.isVisible());
        QCOMPARE(stubborn.commands, std::vector<int>{idCancel});
    }

    void hiddenOkNeverShows() {
        Probe probe;
        probe.show();
        // Showing a window shows its children too unless they were hidden explicitly, so the
        // Hidden flag has to survive the show. The widget and IsShown must agree on it.
        QVERIFY(!probe.Control(idOk)->isVisible());
        QVERIFY(!probe.IsShown(idOk));
    }

    void tabOrderFollowsTheTemplateAndItsTabStops() {
        Probe probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        // the first tab stop of the template has the focus
        QCOMPARE(QApplication::focusWidget(), probe.Control(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), probe.Control(1016));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), probe.Control(1017));
        // Wraps back to the first tab stop. The default button 1018, the display 1024 and the
        // picture button 1051 are passed over because their entries have no TabStop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), probe.Control(2));
    }

    void showEnableReadOnlyAndFocus() {
        Probe probe;
        probe.show();
        // The dialog is shown first because Qt calls a child visible only when its window is
        // visible as well.
        probe.Show(1040, true);
        QVERIFY(probe.Control(1040)->isVisible());
        probe.Show(1040, false);
        QVERIFY(!probe.Control(1040)->isVisible());
        probe.Enable(1016, false);
        QVERIFY(!probe.Control(1016)->isEnabled());
        probe.SetReadOnly(1017, true);
        QVERIFY(qobject_cast<QLineEdit*>(probe.Control(1017))->isReadOnly());
        probe.SetReadOnly(1017, false);
        QVERIFY(!qobject_cast<QLineEdit*>(probe.Control(1017))->isReadOnly());
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        probe.SetFocusTo(1017);
        QCOMPARE(QApplication::focusWidget(), probe.Control(1017));
    }

    void activationIsReported() {
        Probe probe;
        probe.show();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        // How often a window is activated while it first appears is left open. A test that needs
        // an exact number takes the count beforehand and compares with that.
        QVERIFY(probe.activations >= 1);
    }

    void coloursFollowTheColourRequest() {
        Probe probe;
        probe.textColour = QColor(215, 56, 53);
        probe.show();
        probe.SetText(1024, QStringLiteral("MMMMMMMM"));
        const QImage image = probe.Control(1024)->grab().toImage();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y) {
            for (int x = 0; x < image.width() && !found; ++x) {
                // The edges of the letters are blended with the ground, so the search looks for
                // one pixel of the exact colour. The wide strokes of several M offer plenty of
                // them.
                found = image.pixelColor(x, y) == probe.textColour;
            }
        }
        QVERIFY2(found, "no pixel in the requested text colour");
        QCOMPARE(image.pixelColor(image.width() - 1, 0), QColor(255, 255, 255));

        // a changed answer shows after the next command
        probe.textColour = platform::verdictRight;
        // Assigning the member changes nothing on its own. The command from this click makes the
        // layer ask OnCtlColor again, and the palette then carries the new colour.
        QTest::mouseClick(probe.Control(1018), Qt::LeftButton);
        QCOMPARE(probe.Control(1024)->palette().color(QPalette::Text), probe.textColour);
    }

    void fontsMatchTheirCellHeight_data() {
        QTest::addColumn<int>("height");
        for (const int height : {9, 14, 16, 20, 22, 26, 40}) {
            QTest::addRow("%d", height) << height;
        }
    }
    void fontsMatchTheirCellHeight() {
        QFETCH(int, height);
        const QFont font = platform::DialogFont(height);
        const int actual = QFontMetrics(font).height();
        // Up to two pixels below the wanted height are accepted, as font metrics grow in steps.
        // The font must not be taller than the height asked for.
        QVERIFY2(actual <= height && actual >= height - 2, qPrintable(QString::number(actual)));
        // the largest size that fits, measured with the font as it is drawn
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        QVERIFY2(QFontMetrics(larger).height() > height,
                 qPrintable(QString::number(font.pixelSize())));
        QCOMPARE(font.weight(), QFont::Weight(670));
        // QFontInfo describes the font that was really found, while QFont repeats what was asked
        // for. This fails if the bold face is not available.
        QVERIFY(QFontInfo(font).bold());
    }

    void picturesRenderAtTheirSizeOnEveryScreen_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("size");
        for (const int number : {128, 134, 135, 136, 137, 138, 139, 148, 149, 150}) {
            QTest::addRow("%d", number) << number << QSize(48, 48);
        }
        QTest::newRow("140") << 140 << QSize(71, 71);
        QTest::newRow("154") << 154 << QSize(425, 425);
        QTest::newRow("130 short bar") << 130 << QSize(75, 8);
        QTest::newRow("131 long bar") << 131 << QSize(75, 8);
        QTest::newRow("132 smiling") << 132 << QSize(65, 66);
        QTest::newRow("133 sad") << 133 << QSize(65, 66);
        QTest::newRow("143 rules page 1") << 143 << QSize(365, 300);
        QTest::newRow("144 rules page 2") << 144 << QSize(376, 419);
        QTest::newRow("145 rules page 4") << 145 << QSize(378, 156);
        QTest::newRow("146 rules page 5") << 146 << QSize(360, 146);
        QTest::newRow("147 rules page 3") << 147 << QSize(367, 351);
    }
    void picturesRenderAtTheirSizeOnEveryScreen() {
        QFETCH(int, number);
        QFETCH(QSize, size);
        QCOMPARE(PictureSize(number), size);
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const QPixmap pixmap = PicturePixmap(number, ratio);
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
            // Fractional sizes are rounded: the bar of 75 by 8 at a ratio of 1.5 is 112.5 by 12
            // and becomes 113 by 12 pixels.
            QCOMPARE(pixmap.size(), (QSizeF(size) * ratio).toSize());
            // something was drawn: the picture is not one flat colour
            const QImage image = pixmap.toImage();
            const QColor corner = image.pixelColor(0, 0);
            bool varied = false;
            // Looks at each third pixel in both directions and stops at the first that differs
            // from the corner. That is enough even for the bars, whose eight rows give the samples
            // 0, 3 and 6.
            for (int y = 0; y < image.height() && !varied; y += 3) {
                for (int x = 0; x < image.width() && !varied; x += 3) {
                    varied = image.pixelColor(x, y) != corner;
                }
            }
            QVERIFY(varied);
        }
    }

    void missingPictureLeavesTheButtonUsable() {
        // An unknown picture number gives an invalid size and a null pixmap, so callers can test
        // for it.
        QCOMPARE(PictureSize(9999), QSize());
        QVERIFY(PicturePixmap(9999, 1).isNull());
        Probe probe;
        probe.SetButtonPicture(1051, 9999);
        // Any push button can be given a picture, not just a PictureButton. The icon size has to
        // be set along with it, or Qt would draw the picture at the style's small icon size.
        probe.SetButtonPicture(1018, 135);
        auto* button = qobject_cast<QPushButton*>(probe.Control(1018));
        QCOMPARE(button->iconSize(), QSize(48, 48));
        QVERIFY(!button->icon().isNull());
    }

    void programIconHasTheUsualSizes() {
        const QIcon icon = ProgramIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
        // QIcon may return a smaller pixmap than requested but does not enlarge one, so the exact
        // size shows that the icon really holds a picture this large.
        QCOMPARE(icon.pixmap(QSize(256, 256)).size(), QSize(256, 256));
    }

    // Under CTest, in a process of its own, nothing was read before.
    void picturesReadAheadAreDrawnAsTheyAre() {
        // Turns any warning with a text into a failure for this test. The second control has a
        // picture number that does not exist, and reading ahead, showing and the last lookup must
        // all stay silent about it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        constexpr std::array controls{
            ControlTemplate{1, K::Picture, "Logo", 0, 0, 10, 10, style::None, 154},
            ControlTemplate{2, K::Picture, "keines", 0, 0, 10, 10, style::None, 9999},
        };
        // At 300 by 300 units the dialog is 450 pixels wide and about 488 high, so the picture of
        // 425 by 425 pixels at the origin is not cut off.
        const DialogTemplate withPictures{901, "Bilder", 300, 300, window::None, controls};
        ReadPicturesAhead(withPictures);
        ReadPicturesAhead(withPictures); // a second call while the first reads does nothing
        Dialog dialog(withPictures);
        // Counting starts before the dialog is shown, otherwise the first paint could be missed.
        const testsupport::PaintCounter paints;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* logo = dialog.Control(1);
        QCOMPARE(logo->size(), QSize(425, 425));
        // the first paint, the one drawn from what was read ahead
        QTRY_VERIFY(paints.Of(logo) > 0);
        // Exactly one paint, so the image taken next is the result of the first one and not of a
        // later repaint.
        QCOMPARE(paints.Of(logo), 1);
        const QImage first = testsupport::OnScreen(*logo);
        QCOMPARE(first, testsupport::AsDrawn(154, *logo, first.format()));
        QVERIFY(PicturePixmap(9999, 1).isNull());
    }

    // A picture control is painted straight into the window the first time, the
    // time a pupil sees it; later paints draw a copy.
    void pictureControlsShowTheirPictureOnTheFirstPaint_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("picture at its own size") << 1 << 132 << QSize(65, 66);
        // The icon control ignores its 20 by 20 units and takes the fixed icon size, just as the
        // picture control takes the size of its picture.
        QTest::newRow("icon at the icon size") << 2 << programIcon << iconControlSize;
    }
    void pictureControlsShowTheirPictureOnTheFirstPaint() {
        QFETCH(int, id);
        QFETCH(int, picture);
        QFETCH(QSize, size);
        static constexpr std::array controls{
            ControlTemplate{1, K::Picture, "Gesicht", 10, 10, 5, 5, style::None, 132},
            ControlTemplate{2, K::Icon, "Programmsymbol", 70, 10, 20, 20},
            ControlTemplate{noId, K::GroupBox, "Rahmen", 5, 5, 110, 50},
        };
        Dialog dialog(DialogTemplate{902, "Bilder", 120, 60, window::None, controls});
        // Has to be in place before show, so that the single paint checked below is really the
        // first one.
        const testsupport::PaintCounter paints;
        dialog.show();
        QWidget* control = dialog.Control(id);
        QCOMPARE(control->size(), size);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(paints.Of(control) > 0);
        QCOMPARE(paints.Of(control), 1);
        const QImage first = testsupport::OnScreen(*control);
        // The reference is made in the format of the captured image, because images in different
        // formats need not compare equal even when they look the same.
        QCOMPARE(first, testsupport::AsDrawn(picture, *control, first.format()));
    }

    void windowsGetTheProgramIconOnceTheFirstIsDrawn() {
        // as in a process that has drawn nothing yet, whatever ran before
        QApplication::setWindowIcon(QIcon());
        Probe probe;
        probe.show();
        // neither building nor showing renders it: only a drawing that is done
        QVERIFY(QGuiApplication::windowIcon().isNull());
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        // Keeps the event loop running until the icon is there, since it arrives after the first
        // drawing and not with it.
        QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
        QVERIFY(!probe.windowIcon().isNull());
        // The native window existed before the icon did, so it has to be given the icon afterwards
        // as well.
        QVERIFY(!probe.windowHandle()->icon().isNull());
        QCOMPARE(probe.windowIcon().pixmap(QSize(32, 32)).toImage(),
                 ProgramIcon().pixmap(QSize(32, 32)).toImage());
    }

    void drawnPictureStaysAtItsPixelPosition() {
        Probe probe;
        const testsupport::PaintCounter paints;
        probe.show();
        probe.DrawPicture(135, QPoint(10, 200));
        // The position is the key: a second picture at the same point removes the view of the
        // first, which the search for picture135 below confirms.
        probe.DrawPicture(134, QPoint(10, 200)); // the second replaces the first
        const auto pictures = probe.findChildren<PictureView*>(QStringLiteral("picture134"));
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures.first()->geometry(), QRect(10, 200, 48, 48));
        QVERIFY(probe.findChildren<PictureView*>(QStringLiteral("picture135")).isEmpty());
        QCOMPARE(probe.DrawnPicture(QPoint(10, 200)), 134);
        // The point lies inside the 48 pixel high picture, yet the answer is 0: a drawn picture is
        // found by its top left corner and not by the area it covers.
        QCOMPARE(probe.DrawnPicture(QPoint(10, 230)), 0);
        // the first paint, on the window, over the frame it covers
        PictureView* view = pictures.first();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        QTRY_VERIFY(paints.Of(view) > 0);
        QCOMPARE(paints.Of(view), 1);
        const QImage first = testsupport::OnScreen(*view);
        QCOMPARE(first, testsupport::AsDrawn(134, *view, first.format()));
        // drawn above the controls, and still there after being covered
        // (the rounded corners blend with the ground: compare inside them)
        const QRect inside(10 + 6, 200 + 6, 36, 36);
        // Grabbing from the dialog and not from the view includes whatever lies on top, so a
        // control covering the picture would show up in the comparison.
        const QImage before = probe.grab(inside).toImage();
        const QImage expected =
            PicturePixmap(134, 1).toImage().copy(6, 6, 36, 36).convertToFormat(before.format());
        QCOMPARE(before, expected);
        probe.hide();
        probe.show();
        QCOMPARE(probe.grab(inside).toImage(), before);
        // and on the window, painted again
        QTRY_VERIFY(paints.Of(view) > 1);
        const QImage again = testsupport::OnScreen(*view);
        QCOMPARE(again, testsupport::AsDrawn(134, *view, again.format()));
    }

    void accessibleNamesComeFromTextsOrRoles() {
        Probe probe;
        QCOMPARE(probe.Control(1051)->accessibleName(), QStringLiteral("Kürzen"));
        QCOMPARE(probe.Control(1018)->accessibleName(), QStringLiteral("Berechnen"));
        // The field has no text, so its name comes from the last entry of its template line. The
        // picture button shows no text either and therefore repeats its name as a tool tip.
        QCOMPARE(probe.Control(1016)->accessibleName(), QStringLiteral("Zähler"));
        QCOMPARE(probe.Control(1051)->toolTip(), QStringLiteral("Kürzen"));
    }

    // What a screen reader says for a control follows its text, also a text
    // set after the control was made (the rule page's button from a task),
    // unless the name says what the control is for: an answer field, a
    // picture button.
    void anAccessibleNameFollowsTheTextUnlessItNamesARole_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("push button") << 2 << "Zurück zu den Rechenregeln"
                                     << "Zurück zur Aufgabe"
                                     << "Zurück zur Aufgabe";
        QTest::newRow("button on two lines") << 3 << "Zurück zum Hauptmenü"
                                             << "Zurück zur Übersicht"
                                             << "Zurück zur Übersicht";
        QTest::newRow("label") << 4 << "Aufgabe"
                               << "Lösung"
                               << "Lösung";
        QTest::newRow("group box") << 5 << "Summe"
                                   << "Differenz"
                                   << "Differenz";
        QTest::newRow("display without a role") << 6 << ""
                                                << "Willkommen!"
                                                << "Willkommen!";
        // An emptied text must empty the name too, without falling back to the text of the
        // template.
        QTest::newRow("emptied") << 2 << "Zurück zu den Rechenregeln"
                                 << ""
                                 << "";
        QTest::newRow("answer field") << 7 << "Zähler"
                                      << "12"
                                      << "Zähler";
        QTest::newRow("picture button") << 8 << "Kürzen"
                                        << "Erweitern"
                                        << "Kürzen";
    }
    void anAccessibleNameFollowsTheTextUnlessItNamesARole() {
        QFETCH(int, id);
        QFETCH(QString, vorher);
        QFETCH(QString, text);
        QFETCH(QString, nachher);
        static constexpr std::array controls{
            ControlTemplate{2, K::PushButton, "Zurück zu den Rechenregeln", 5, 5, 100, 14, TabStop},
            ControlTemplate{3, K::PushButton, "Zurück zum Hauptmenü", 5, 25, 50, 24, Multiline},
            ControlTemplate{4, K::Label, "Aufgabe", 5, 55, 100, 8},
            ControlTemplate{5, K::GroupBox, "Summe", 110, 5, 100, 40},
            ControlTemplate{6, K::Edit, "", 110, 50, 90, 14, ReadOnly},
            ControlTemplate{7, K::Edit, "", 110, 70, 40, 14, Digits | TabStop, 0, "Zähler"},
            ControlTemplate{8, K::PictureButton, "Kürzen", 160, 90, 44, 38, None, 135},
        };
        Dialog dialog(DialogTemplate{906, "Namen", 220, 140, window::None, controls});
        dialog.show();
        // The interface is fetched once and asked again after SetText, as a screen reader would
        // that holds on to it. The name therefore has to be current on the existing object.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog.Control(id));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), vorher);
        dialog.SetText(id, text);
        // The text itself changes for each kind of control, also for the field and the picture
        // button, whose names stay as they were.
        QCOMPARE(dialog.Text(id), text);
        QCOMPARE(a->text(QAccessible::Name), nachher);
    }

    void groupBoxesStayBehindWhatTheyFrame() {
        Probe probe;
        // Qt stacks later siblings above earlier ones, so the layer has to move group boxes to the
        // back itself. Otherwise the frame would take the clicks meant for the fields inside it.
        probe.show();
        // the group box comes after the fields in the template, yet a click on a
        // field reaches the field
        QCOMPARE(probe.childAt(probe.ControlRect(1016).center()), probe.Control(1016));
        QVERIFY(qobject_cast<QGroupBox*>(probe.Control(1052)));
    }

    void systemMenuItemIssuesItsCommand() {
        struct WithMenu : Probe {
            int sysCommand = 0;
            void OnSysCommand(int command) override { sysCommand = command; }
        } dialog;
        dialog.AddSystemMenuItem(16, QStringLiteral("&Info"));
        QAction* item = dialog.SystemMenuItem(16);
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Info"));
        // Besides being found by its number, the item must be among the dialog's own actions.
        // Triggering it passes that number on to OnSysCommand.
        QVERIFY(dialog.actions().contains(item));
        item->trigger();
        QCOMPARE(dialog.sysCommand, 16);
    }

    void f1AsksForHelpOncePerPress_data() {
        QTest::addColumn<int>("id"); // 0: the dialog itself
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("help");
        QTest::newRow("answer field") << 1016 << int(Qt::NoModifier) << false << 1;
        QTest::newRow("display") << 1024 << int(Qt::NoModifier) << false << 1;
        QTest::newRow("button") << 2 << int(Qt::NoModifier) << false << 1;
        QTest::newRow("dialog") << 0 << int(Qt::NoModifier) << false << 1;
        QTest::newRow("held: a repeat") << 1016 << int(Qt::NoModifier) << true << 0;
        QTest::newRow("Shift+F1") << 1016 << int(Qt::ShiftModifier) << false << 0;
    }
    void f1AsksForHelpOncePerPress() {
        QFETCH(int, id);
        QFETCH(int, modifiers);
        QFETCH(bool, repeat);
        QFETCH(int, help);
        struct WithHelp : Probe {
            int help = 0;
            void OnHelp() override { ++help; }
        } dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* target = id ? dialog.Control(id) : &dialog;
        // Built by hand because the auto-repeat flag is needed, which marks a key that is held
        // down. A press that the target leaves unaccepted is passed by Qt to its parent, and so it
        // reaches the dialog from a field or a button.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::KeyboardModifiers(modifiers), QString(),
                        repeat);
        QApplication::sendEvent(target, &press);
        QCOMPARE(dialog.help, help);
        QVERIFY(dialog.isVisible());
        // Asking for help is not a command: F1 must neither press a button nor cancel the dialog.
        QCOMPARE(dialog.commands, std::vector<int>{});
    }

    // The help is a dialog of its own; when it closes, the dialog is active
    // again as the pupil left it, not as OnActivate would set it.
    void afterHelpTheDialogIsActiveWithTheFocusWhereItWas_data() {
        QTest::addColumn<bool>("menuItem");
        QTest::newRow("F1") << false;
        QTest::newRow("help entry of the context menu") << true;
    }
    void afterHelpTheDialogIsActiveWithTheFocusWhereItWas() {
        QFETCH(bool, menuItem);
        struct WithHelp : Probe {
            int help = 0;
            // The page is modal, so this call returns once the driver has closed it, still inside
            // the key press or menu action that asked for help.
            void OnHelp() override {
                ++help;
                Probe page;
                page.DoModal();
            }
        } dialog;
        dialog.AddHelpMenuItem(u"Hilfe\tF1");
        QCOMPARE(dialog.HelpMenuItem()->text(), QStringLiteral("Hilfe\tF1"));
        QVERIFY(dialog.actions().contains(dialog.HelpMenuItem()));
        QCOMPARE(dialog.contextMenuPolicy(), Qt::ActionsContextMenu);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* field = qobject_cast<QLineEdit*>(dialog.Control(1017));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("123"));
        // A position in the middle of the text makes a restored focus distinguishable from a new
        // one, which could select the text or move the cursor to an end.
        field->setCursorPosition(1);
        const int activations = dialog.activations;
        bool pageActive = false;
        const testsupport::OnNextModal page([&pageActive](QWidget* modal) {
            // Kept in a variable and checked outside, because a failing QVERIFY in here would
            // leave just this callback and the page would stay open.
            pageActive = QTest::qWaitForWindowActive(modal);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        if (menuItem) {
            dialog.HelpMenuItem()->trigger();
        } else {
            QTest::keyClick(field, Qt::Key_F1);
        }
        QVERIFY(page.ran());
        QVERIFY(pageActive);
        QCOMPARE(dialog.help, 1);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->cursorPosition(), 1);
        QCOMPARE(field->text(), QStringLiteral("123"));
        // Coming back from the help must not count as an activation, since OnActivate of a real
        // dialog may move the focus.
        QCOMPARE(dialog.activations, activations);
        // the next activation is an ordinary one again
        dialog.Control(1016)->setFocus();
        // A second window takes the activation away and gives it back. Exactly one more call is
        // expected, so the exception made for the help must end with it.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.activations, activations + 1);
    }
};

// Receives the links that the program hands to the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> links;

public slots:
    // Called by name through the meta-object, so it has to remain a slot that takes a QUrl, in a
    // class with Q_OBJECT.
    void open(const QUrl& url) { links.append(url); }
};

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::QuietOffscreenPlatform(); }

    void linksAreHandedToTheDesktopEachTime() {
        LinkCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        OpenLink(QStringLiteral("mailto:feedback@example.org?subject=Quorimo"));
        // The same link a second time, to show that repeats are neither dropped nor merged: three
        // calls must arrive as three links.
        OpenLink(QStringLiteral("mailto:feedback@example.org?subject=Quorimo"));
        OpenLink(QStringLiteral("https://example.org/"));
        // The handlers are registered for the whole process and point to a local object. They are
        // removed before the checks, because a failing check returns from the test at once.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.links.size(), 3);
        QCOMPARE(catcher.links.first().toString(),
                 QStringLiteral("mailto:feedback@example.org?subject=Quorimo"));
        QCOMPARE(catcher.links.last().toString(), QStringLiteral("https://example.org/"));
    }

    void errorMessageHasTheErrorIconAndOneButton() {
        QWidget owner;
        testsupport::OnNextModal answer([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            // The tags must still be there in the text of the box, which shows that the message
            // was passed on unaltered.
            QCOMPARE(box->text(), QStringLiteral("<b>kein Markup</b>"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Titel"));
            QCOMPARE(box->buttons().size(), 1);
            // Ends the modal box. Without this click ErrorMessage would not return and the test
            // would hang.
            box->button(QMessageBox::Ok)->click();
        });
        ErrorMessage(&owner, QStringLiteral("<b>kein Markup</b>"), QStringLiteral("Titel"));
        // The checks above sit in a callback, so without this line a message box that never
        // appeared would count as a pass.
        QVERIFY(answer.ran());
    }
};

QUORIMO_TEST(DialogTest);
QUORIMO_TEST(ShellTest);

} // namespace

#include "dialog_test.moc"
