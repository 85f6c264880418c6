/*
 * Builds the QApplication with the game's app info and typography, then lets GoogleTest read the
 * remaining arguments and run every test.
 */
#include "UiTestMain.h"

#include "resources/AppInfo.h"
#include "ui/drawing/Typography.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace kestrov::testing {

int RunUiTests(int argc, char** argv) {
    QApplication app(argc, argv);
    AppInfo::Apply();
    Typography::Install(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace kestrov::testing
