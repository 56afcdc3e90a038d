// What the tests of the information screens share: the main menu started as a
// pupil starts it, a button that opens a modal dialog, what a screen reader
// calls a control, and looks on grabbed images.
#pragma once

#include "app/hauptmenue_dialog.h"
#include "app/start_dialog.h"
#include "platform/dialog.h"

#include "../support/modal.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <functional>

namespace testhilfen {

// Shows the main menu and answers the start dialog it runs first: with `name`,
// or with Escape when `name` is null. False when no start dialog came.
inline bool MenueStarten(quorimo::CHauptmenue& menue, const QString& name) {
    const testsupport::OnNextModal start([name](QWidget* modal) {
        auto* dialog = qobject_cast<quorimo::CStart*>(modal);
        QVERIFY(dialog);
        if (name.isNull()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        qobject_cast<QLineEdit*>(dialog->Control(quorimo::CStart::namensfeld))->setText(name);
        QTest::mouseClick(dialog->Control(quorimo::CStart::programmstart), Qt::LeftButton);
    });
    menue.show();
    return start.ran() && menue.isVisible();
}

// Clicks `knopf` of `dialog` and runs `block` on the dialog of type D that it
// opens modally; `block` closes it. False when no such dialog opened.
template <typename D>
bool Oeffnen(platform::Dialog& dialog, int knopf, std::function<void(D&)> block) {
    bool passt = false;
    const testsupport::OnNextModal offen([&passt, &block](QWidget* modal) {
        auto* geoeffnet = qobject_cast<D*>(modal);
        passt = geoeffnet != nullptr;
        QVERIFY(geoeffnet);
        block(*geoeffnet);
    });
    QTest::mouseClick(dialog.Control(knopf), Qt::LeftButton);
    return offen.ran() && passt;
}

// What a screen reader calls the control: the name Qt's accessibility
// interface hands on to the accessibility bus.
inline QString Gesagt(QWidget* control) {
    const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    return a ? a->text(QAccessible::Name) : QString();
}

// Pixels of exactly this colour; text strokes cover whole pixels in it.
inline int Pixel(const QImage& bild, const QColor& farbe) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            anzahl += bild.pixelColor(x, y) == farbe;
        }
    }
    return anzahl;
}

// Pixels of navy text, RGB(0,0,128): on a button face its strokes blend with
// the gradient, so exact pixels are few, but its dark pixels stay clearly blue.
inline int NavyPixel(const QImage& bild) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            anzahl += c.red() < 40 && c.green() < 40 && c.blue() >= 90 && c.blue() <= 170;
        }
    }
    return anzahl;
}

// The darkest pixel of an image: black text gives a dark grey, coloured text
// does not.
inline QColor Dunkelstes(const QImage& bild) {
    QColor dunkelstes(255, 255, 255);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (qGray(c.rgb()) < qGray(dunkelstes.rgb())) {
                dunkelstes = c;
            }
        }
    }
    return dunkelstes;
}

inline bool IstSchwarz(const QColor& c) {
    return c.red() < 80 && c.red() == c.green() && c.green() == c.blue();
}

// The columns that carry ink (anything clearly darker than the white ground):
// first and last, or {-1, -1} when there is none.
inline std::pair<int, int> Tintenspalten(const QImage& bild) {
    int erste = -1;
    int letzte = -1;
    for (int x = 0; x < bild.width(); ++x) {
        for (int y = 0; y < bild.height(); ++y) {
            if (qGray(bild.pixel(x, y)) < 160) {
                erste = erste < 0 ? x : erste;
                letzte = x;
                break;
            }
        }
    }
    return {erste, letzte};
}

// How the pupil leaves a dialog.
enum class Weg { Knopf, Return, Escape, Schliessfeld };

inline void Verlassen(platform::Dialog& dialog, Weg weg, int knopf = platform::idCancel) {
    switch (weg) {
    case Weg::Knopf:
        QTest::mouseClick(dialog.Control(knopf), Qt::LeftButton);
        break;
    case Weg::Return: // to whatever has the focus, as a key press goes
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
        break;
    case Weg::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case Weg::Schliessfeld:
        dialog.close();
        break;
    }
}

// The text of a PDF as pdftotext (poppler-utils) reads it.
inline QString PdfText(const QString& pfad) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pfad, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace testhilfen

Q_DECLARE_METATYPE(testhilfen::Weg)
