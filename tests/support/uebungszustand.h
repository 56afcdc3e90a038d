// An exercise as the pupil sees and leaves it, and the steps a pupil takes in
// one through the real main menu: for tests that open something over an
// exercise (a rule page, a picture) and check that it comes back as it was.
#pragma once

#include "app/hauptmenue_dialog.h"
#include "dialogs/uebung_dialog.h"

#include "kontextmenue.h"
#include "modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>
#include <string>

namespace testsupport {

using quorimo::CHauptmenue;
using quorimo::CUebung;
using quorimo::Feldtext;
using quorimo::Feldtexte;
using quorimo::Punktestand;

// The exercise as the pupil sees and left it.
struct Zustand {
    std::map<int, QString> texte;
    std::map<int, bool> sichtbar;
    std::map<int, bool> bedienbar;
    Punktestand punkte;
    Feldtexte muster; // stands for the task
    int gesicht = 0;
    QString fokus; // the control's number
    int cursor = -1;
};

inline Zustand ZustandVon(const CUebung& dialog) {
    Zustand z;
    for (const platform::ControlTemplate& c : dialog.Template().controls) {
        if (c.id != platform::noId) {
            z.texte[c.id] = dialog.Text(c.id);
            z.sichtbar[c.id] = dialog.IsShown(c.id);
            z.bedienbar[c.id] = dialog.IsEnabled(c.id);
        }
    }
    z.punkte = dialog.punkte;
    z.muster = dialog.Musterantwort();
    z.gesicht = dialog.DrawnPicture(dialog.Gesichtsposition());
    const QWidget* fokus = QApplication::focusWidget();
    z.fokus = !fokus                       ? QStringLiteral("nothing")
              : fokus->window() != &dialog ? QStringLiteral("another window")
                                           : QStringLiteral("control ") + fokus->objectName();
    if (const auto* feld = qobject_cast<const QLineEdit*>(fokus)) {
        z.cursor = feld->cursorPosition();
    }
    return z;
}

inline void VergleicheZustand(const Zustand& vorher, const Zustand& nachher) {
    for (const auto& [feld, text] : vorher.texte) {
        QVERIFY2(nachher.texte.at(feld) == text, qPrintable(QString::number(feld)));
        QVERIFY2(nachher.sichtbar.at(feld) == vorher.sichtbar.at(feld),
                 qPrintable(QString::number(feld)));
        QVERIFY2(nachher.bedienbar.at(feld) == vorher.bedienbar.at(feld),
                 qPrintable(QString::number(feld)));
    }
    QCOMPARE(nachher.punkte, vorher.punkte);
    QVERIFY(nachher.muster == vorher.muster);
    QCOMPARE(nachher.gesicht, vorher.gesicht);
    QCOMPARE(nachher.fokus, vorher.fokus);
    QCOMPARE(nachher.cursor, vorher.cursor);
}

// Presses a main-menu button and works in the exercise it opens, once it is
// the active window.
inline bool InUebung(CHauptmenue& menue, int knopf, const std::function<void(CUebung&)>& arbeit) {
    const testsupport::OnNextModal uebung([&arbeit](QWidget* modal) {
        auto* dialog = qobject_cast<CUebung*>(modal);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        arbeit(*dialog);
    });
    QTest::mouseClick(menue.Control(knopf), Qt::LeftButton);
    return uebung.ran();
}

// Something typed into every answer field that takes it, field after field as
// a pupil does, so that the focus ends in the last one (the denominator).
inline void Eintippen(CUebung& dialog) {
    for (const Feldtext& t : dialog.Musterantwort()) {
        QWidget* feld = dialog.Control(t.feld);
        if (feld->isEnabled()) {
            feld->setFocus();
            QTest::keyClicks(feld, QStringLiteral("12"));
        }
    }
    if (auto* feld = qobject_cast<QLineEdit*>(dialog.focusWidget())) {
        feld->setCursorPosition(1); // between the two digits
    }
}

// A wrong answer to the task on screen: one more in the first field.
inline void FalschAntworten(CUebung& dialog) {
    Feldtexte antwort = dialog.Musterantwort();
    antwort.front().text = std::to_string(std::stoi(antwort.front().text) + 1);
    for (const Feldtext& t : antwort) {
        dialog.Control(t.feld)->setFocus();
        QTest::keyClicks(dialog.Control(t.feld), QString::fromStdString(t.text));
    }
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
}

// The context menu on the dialog's white ground, `eintrag` picked.
inline bool KontextmenueWaehlen(CUebung& dialog, const QString& eintrag) {
    return KontextmenueWaehlen(dialog.Control(quorimo::uebung::kopfzeile)->parentWidget(), eintrag);
}

} // namespace testsupport
