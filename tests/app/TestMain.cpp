// Window tests need a QApplication; the texts are loaded in English.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/TextTable.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mirla::LoadTexts(1033);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
