// zoom_tests runs its classes as `quorimo --zoom QUORIMO_TEST_ZOOM` does, on
// the screens of QUORIMO_TEST_SCREENS: set here, before main runs, since the
// test main is built once for every Qt Test program.
#include "../support/qt_test_main.h"

namespace {

const bool zoomSet = [] {
    testsupport::ProgramSettings& settings = testsupport::Settings();
    settings.platform = "offscreen:configfile=" QUORIMO_TEST_SCREENS;
    settings.zoomPercent = QUORIMO_TEST_ZOOM;
    return true;
}();

} // namespace
