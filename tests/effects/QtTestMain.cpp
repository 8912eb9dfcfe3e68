// The effect tests draw text and decode pictures, which needs a Qt GUI
// application (on the offscreen platform).
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    // Test discovery runs this without the test environment: never reach for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
