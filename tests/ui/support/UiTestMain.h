#pragma once

#include "QtPrinters.h"

namespace kestrov::testing {

// Runs the tests of one executable inside a QApplication that has the
// game's fonts and Chinese texts, as the program has them.
int RunUiTests(int argc, char** argv);

} // namespace kestrov::testing
