// CAnwendung: the application object. It runs the main menu; when the main
// menu closes, the program ends.
#pragma once

#include "platform/application.h"

namespace quorimo {

class CAnwendung : public platform::Application {
protected:
    bool InitInstance() override;
};

} // namespace quorimo
