// The context menu as the pupil opens it: the right mouse button on the white
// ground of a dialog, then an entry picked.
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testsupport {

// Opens the context menu on `grund` near its lower left corner and picks
// `eintrag`. False when no menu opened (or a control lies under the pointer).
inline bool KontextmenueWaehlen(QWidget* grund, const QString& eintrag) {
    const QPoint stelle(2, grund->height() - 2);
    if (grund->childAt(stelle)) {
        qWarning("a control lies under the pointer");
        return false;
    }
    bool offen = false;
    const QObject waehler; // the pick ends with this function
    QTimer::singleShot(0, &waehler, [&offen, eintrag] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        offen = true;
        for (QAction* action : menu->actions()) {
            if (action->text() == eintrag) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    QContextMenuEvent klick(QContextMenuEvent::Mouse, stelle, grund->mapToGlobal(stelle));
    QApplication::sendEvent(grund, &klick);
    return offen;
}

} // namespace testsupport
