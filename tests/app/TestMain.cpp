// Window tests need a QApplication; the texts are loaded in English.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/MessageBox.h"
#include "app/TextTable.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mirla::LoadTexts(1033);
    // Message boxes must not wait for a click: their texts go to stderr.
    mirla::SetScriptedRun(true);
    // Only the program's own cameras (the demo camera), whatever the machine has.
    qputenv("MIRLA_NO_SYSTEM_DEVICES", "1");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
