// CAnwendung: the application object. It runs the main menu; when the main
// menu closes, the program ends.
#pragma once

#include "startup/application.h"

namespace quorimo {

class CAnwendung : public startup::Application {
protected:
    bool InitInstance() override;
    int WriteWorksheet(const startup::WorksheetOrder& order) override;
};

} // namespace quorimo
