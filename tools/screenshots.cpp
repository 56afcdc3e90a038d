// Renders every built dialog and every picture to PNG files, offscreen, so that
// the program's look can be checked against its templates without a desktop.
//
//   screenshots OUTDIR [SCALE]     SCALE 2 renders as on a high-DPI screen
#include "app/hauptmenue.h"
#include "app/start_dialog.h"
#include "platform/application.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void Save(QWidget& widget, const QString& path) {
    QApplication::processEvents();
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [SCALE]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2) {
        qputenv("QT_SCALE_FACTOR", argv[2]);
    }
    QApplication application(argc, argv);
    platform::PrepareToolkit();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));

    {
        quorimo::CStart start;
        start.Open();
        Save(start, out.filePath(QStringLiteral("start.png")));
    }
    {
        // The main menu asks for the name while it starts: answer it.
        QTimer::singleShot(0, [] {
            auto* start = dynamic_cast<quorimo::CStart*>(QApplication::activeModalWidget());
            if (!start) {
                return;
            }
            qobject_cast<QLineEdit*>(start->Control(quorimo::CStart::namensfeld))
                ->setText(QStringLiteral("Anna"));
            qobject_cast<QPushButton*>(start->Control(quorimo::CStart::programmstart))->click();
        });
        quorimo::CHauptmenue hauptmenue;
        hauptmenue.Open();
        Save(hauptmenue, out.filePath(QStringLiteral("hauptmenue.png")));
    }

    const QDir pictures(out.filePath(QStringLiteral("pictures")));
    pictures.mkpath(QStringLiteral("."));
    for (const int number : {128, 134, 135, 136, 137, 138, 139, 140, 148, 149, 150, 154}) {
        platform::PicturePixmap(number, application.devicePixelRatio())
            .save(pictures.filePath(QStringLiteral("%1.png").arg(number)));
    }
    return EXIT_SUCCESS;
}
