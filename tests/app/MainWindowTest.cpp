// The main window driven through its real widgets: clicks and keys reach the
// real handlers.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "MainDlgFixture.h"
#include "capture/CaptureGraph.h"
#include "controls/BitmapSlider.h"
#include "controls/FxButton.h"
#include "controls/ListCtrlHiddenSB.h"

using mirla::CBitmapSlider;
using mirla::CFxButton;
using mirla::CListCtrlHiddenSB;


// The cases run in order and end on 1034, the category shown at start. After each click only the
// clicked category button is checked. Buttons 1073 and 1074 are visible only with category 3,
// whose list holds no items here.
TEST(MainWindow, CategoryButtonsSwitchTheListAndFormOneRadioGroup) {
    WindowFixture fx;
    EXPECT_EQ(fx.Items(), 10);  // background layers at start
    EXPECT_TRUE(fx.dlg->button(1034)->getCheck());
    struct Case {
        int button, category, items;
        bool userButtons;
    } cases[] = {{1032, 1, 12, false}, {1033, 2, 10, false}, {1035, 3, 0, true}, {1034, 0, 10, false}};
    for (const auto& c : cases) {
        QTest::mouseClick(fx.dlg->button(c.button), Qt::LeftButton);
        EXPECT_EQ(fx.dlg->effectState().shownCategory, c.category);
        EXPECT_EQ(fx.Items(), c.items);
        for (int id : {1034, 1032, 1033, 1035}) {
            EXPECT_EQ(fx.dlg->button(id)->getCheck(), id == c.button) << id;
        }
        EXPECT_EQ(fx.dlg->button(1073)->isVisible(), c.userButtons);
        EXPECT_EQ(fx.dlg->button(1074)->isVisible(), c.userButtons);
    }
    // The list narrows when it holds fewer than nine items.
    QTest::mouseClick(fx.dlg->button(1035), Qt::LeftButton);
    // Category 3 holds 0 items, below nine, so the list is 345 wide. Category 2 holds 10 items and
    // gives 363, which is 18 pixels wider.
    EXPECT_EQ(fx.Find<CListCtrlHiddenSB>("effectList")->width(), 345);
    QTest::mouseClick(fx.dlg->button(1033), Qt::LeftButton);
    EXPECT_EQ(fx.Find<CListCtrlHiddenSB>("effectList")->width(), 363);
}

// Within category 2 (image effects), clicks on the same item alternate: the first selects and
// applies it, the second sets selectedEffect back to -1, the third selects it again. The Clear
// Effect button also returns it to -1.
TEST(MainWindow, ClickingAThumbnailTwiceAppliesAndRemovesTheEffect) {
    WindowFixture fx;
    QTest::mouseClick(fx.dlg->button(1033), Qt::LeftButton);  // image effects
    fx.ClickItem(2);  // Brightness: the slider starts at 50
    EXPECT_EQ(fx.dlg->effectState().appliedCategory, 2);
    EXPECT_EQ(fx.dlg->effectState().selectedEffect, 2);
    // Position 50 gives 255 - 50 × 2.55 = 127.5, truncated to 127. This is the same rule the
    // slider test traces for position 1.
    EXPECT_EQ(fx.dlg->effectState().effectLevel, 127);
    EXPECT_EQ(fx.Find<CBitmapSlider>("effectSlider")->position(), 50);
    fx.ClickItem(2);
    EXPECT_EQ(fx.dlg->effectState().selectedEffect, -1);
    fx.ClickItem(2);
    EXPECT_EQ(fx.dlg->effectState().selectedEffect, 2);
    QTest::mouseClick(fx.dlg->button(1045), Qt::LeftButton);  // Clear Effect
    EXPECT_EQ(fx.dlg->effectState().selectedEffect, -1);
    // Mirror hides the slider.
    fx.ClickItem(3);
    EXPECT_FALSE(fx.Find<CBitmapSlider>("effectSlider")->isVisible());
}

// One Right key moves the slider one step. A drag that ends beyond the right edge stops at
// position 100, where the level is 255 - 100 × 2.55 = 0.
TEST(MainWindow, SliderKeysAndDragsSetTheEffectLevel) {
    WindowFixture fx;
    fx.ClickItem(0);  // a background layer, level 255
    auto* slider = fx.Find<CBitmapSlider>("effectSlider");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible());
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(slider->position(), 1);
    EXPECT_EQ(fx.dlg->effectState().effectLevel, 252);  // 255 - 2.55, truncated
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    QTest::mouseMove(slider, QPoint(slider->width() + 30, slider->height() / 2));  // past the end
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() + 30, slider->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(slider->position(), 100);
    EXPECT_EQ(fx.dlg->effectState().effectLevel, 0);
}

// While a burst runs, 1027–1029, 1013–1016 and 1038 are disabled. The category buttons, 1045, 1082
// and the effect list stay enabled, so effects can still be changed during the burst.
TEST(MainWindow, ABurstDisablesTheLockedButtonsUntilItsLastPhoto) {
    WindowFixture fx;
    QTest::mouseClick(fx.dlg->button(1028), Qt::LeftButton);  // Snapshots
    for (int id : {1027, 1028, 1029, 1013, 1014, 1015, 1016, 1038}) {
        EXPECT_FALSE(fx.dlg->button(id)->isEnabled()) << id;
    }
    for (int id : {1034, 1032, 1033, 1035, 1045, 1082}) {
        EXPECT_TRUE(fx.dlg->button(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(fx.Find<CListCtrlHiddenSB>("effectList")->isEnabled());
    // Five photos at 15 ticks each carry the burst through its last photo. After that 1027 is
    // enabled again and the photo toggle is checked.
    fx.Ticks(5 * 15);
    EXPECT_EQ(fx.dlg->photos().size(), 5u);
    EXPECT_TRUE(fx.dlg->button(1027)->isEnabled());
    EXPECT_TRUE(fx.dlg->photoToggleChecked());
}

// Both layouts are built in turn. In each, the window takes its skin bitmap's size and the mask
// leaves out the corners. The compact layout has no video area, hides the listed buttons and the
// level label, and places 1027 elsewhere.
TEST(MainWindow, BothLayoutsTakeTheSkinSizeAndOutline) {
    for (bool compact : {false, true}) {
        WindowFixture fx(compact);
        const QImage skin(QStringLiteral(MIRLA_BIN_DIR) +
                          (compact ? "/img/MSN/MSN Page_Back W.bmp" : "/img/bk/Main Panel W.bmp"));
        ASSERT_FALSE(skin.isNull());
        EXPECT_EQ(fx.dlg->size(), skin.size());
        // Pure red corners lie outside the window.
        EXPECT_FALSE(fx.dlg->mask().contains(QPoint(0, 0)));
        EXPECT_TRUE(fx.dlg->mask().contains(QPoint(skin.width() / 2, skin.height() / 2)));
        EXPECT_EQ(fx.Find<QWidget>("videoArea") != nullptr, !compact);
        for (int id : {1028, 1030, 1082, 1013, 1014, 1015}) {
            EXPECT_EQ(fx.dlg->button(id)->isVisible(), !compact) << id;
        }
        if (!compact) {
            EXPECT_EQ(fx.Find<QWidget>("videoArea")->geometry(), QRect(96, 33, 320, 240));
            EXPECT_EQ(fx.dlg->button(1027)->geometry(), QRect(39, 31, 48, 38));
        } else {
            EXPECT_EQ(fx.dlg->button(1027)->geometry(), QRect(34, 105, 49, 29));
            EXPECT_FALSE(fx.Find<QLabel>("levelLabel")->isVisible());
        }
        fx.Ticks(3);
        const QString shot = QStringLiteral(MIRLA_BIN_DIR "/../tests/main_window_%1.png")
                                 .arg(compact ? "compact" : "normal");
        // The grab is saved next to the tests folder for each layout. The save result is checked,
        // so an unwritable folder fails the test.
        EXPECT_TRUE(fx.dlg->grab().save(shot));
    }
}

// Escape must close the dialog, with finished emitted exactly once.
TEST(MainWindow, EscapeEndsTheProgram) {
    WindowFixture fx;
    QSignalSpy finished(fx.dlg.get(), &QDialog::finished);
    QTest::keyClick(fx.dlg.get(), Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 1);
}
