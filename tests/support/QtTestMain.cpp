// Entry point of the widget tests: a QApplication on the offscreen platform
// (set by the test environment), then every test.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/Fonts.h"
#include "platform/qt/SystemColors.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstallSystemColors(app.palette());
    InstallFontSubstitutes();
    return RUN_ALL_TESTS();
}
