// The drag band of the caption-less windows.
#include <gtest/gtest.h>

#include <QTest>

#include "ControlsTestSupport.h"
#include "controls/DragBand.h"

namespace mirla {
namespace {

class DragBandTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.resize(600, 200);
        test::ShowWindow(window, QPoint(100, 100));
    }
    QWidget window;
    // Declared after window, so the window already exists when the band is built from it.
    DragBand band{window};
};

TEST_F(DragBandTest, PressInTheBandMovesTheWindow) {
    struct Case {
        QPoint press;
        bool drags;
    };
    // In this 600 x 200 window the cases place the band at x 1..569 and y 1..29. Presses at row 0,
    // column 0, x 570 or y 30 do not drag.
    const Case cases[] = {
        {{1, 1}, true},   {{569, 29}, true}, {{300, 15}, true},  {{0, 0}, false},
        {{0, 10}, false}, {{10, 0}, false},  {{570, 10}, false}, {{10, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x() << "," << c.press.y());
        EXPECT_EQ(band.contains(c.press), c.drags);
        // The window goes back to (100, 100) each time, so a drag moves it by the pointer's (30,
        // 20) to (130, 120).
        window.move(100, 100);
        QTest::mousePress(&window, Qt::LeftButton, {}, c.press);
        QTest::mouseMove(&window, c.press + QPoint(30, 20));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, c.press + QPoint(30, 20));
        EXPECT_EQ(window.pos(), c.drags ? QPoint(130, 120) : QPoint(100, 100));
        EXPECT_FALSE(band.isDragging());
    }
}

TEST_F(DragBandTest, CursorIsTheMoveArrowOnlyInTheBand) {
    // (5, 5) lies in the band and (5, 50) below it.
    QTest::mouseMove(&window, QPoint(5, 5));
    EXPECT_EQ(window.cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(&window, QPoint(5, 50));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace mirla
