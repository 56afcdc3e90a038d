// The start-up benchmark's baseline: the least a Qt Widgets program does to
// show a window, one empty dialog.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    return dialog.exec();
}
