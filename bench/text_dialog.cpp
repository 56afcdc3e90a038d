// A second baseline for the start-up benchmark: the least a Qt Widgets program
// does to show a dialog with text in it, a label, a field and a button. The
// empty dialog never starts the font system; anything that shows a letter does.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Gib bitte Deinen Namen ein:")));
    layout->addWidget(new QLineEdit);
    layout->addWidget(new QPushButton(QStringLiteral("Programmstart!")));
    return dialog.exec();
}
