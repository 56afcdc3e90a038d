// A program on the application layer alone, started by the application tests
// to see what Run returns. Its argument says how InitInstance runs:
//   dialog   runs a dialog that closes itself and returns false
//   loop N   returns true; the event loop is then ended with status N
#include "startup/application.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <utility>

namespace {

class Probe : public startup::Application {
public:
    Probe(std::string how, int status) : how_(std::move(how)), status_(status) {}

protected:
    bool InitInstance() override {
        if (how_ == "dialog") {
            QDialog dialog;
            QTimer::singleShot(0, &dialog, &QDialog::accept);
            dialog.exec();
            return false;
        }
        QTimer::singleShot(0, qApp, [status = status_] { QCoreApplication::exit(status); });
        return true;
    }

private:
    std::string how_;
    int status_;
};

} // namespace

int main(int argc, char** argv) {
    Probe probe(argc > 1 ? argv[1] : "", argc > 2 ? std::atoi(argv[2]) : 0);
    // The probe's own arguments are not the program's options.
    return probe.Run(1, argv);
}
