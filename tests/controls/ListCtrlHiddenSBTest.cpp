// The thumbnail list: an outside scroll bar drives it, and the keys it needs
// stay with it inside a dialog.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include "ControlsTestSupport.h"
#include "controls/ListCtrlHiddenSB.h"

namespace mirla {
namespace {

class ListCtrlHiddenSBTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.resize(460, 200);
        list = new CListCtrlHiddenSB(&dialog);
        list->setGeometry(0, 0, 363, 156);
        list->setGridSize(QSize(85, 70));
        list->setIconSize(QSize(80, 60));
        QPixmap thumb(80, 60);
        thumb.fill(Qt::darkGray);
        for (int i = 0; i < 20; ++i) {
            model.appendRow(new QStandardItem(QIcon(thumb), QString()));
        }
        list->setModel(&model);
        bar = new QScrollBar(Qt::Vertical, &dialog);
        bar->setGeometry(435, 0, 15, 156);
    }

    QDialog dialog;
    QStandardItemModel model;
    CListCtrlHiddenSB* list = nullptr;
    QScrollBar* bar = nullptr;
};

TEST_F(ListCtrlHiddenSBTest, OutsideBarMirrorsTheList) {
    list->attachScrollBar(bar);
    test::ShowWindow(dialog);
    QScrollBar* own = list->verticalScrollBar();
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_GT(own->maximum(), 0) << "20 items must not fit in 156 pixels";
    EXPECT_EQ(bar->maximum(), own->maximum());
    EXPECT_EQ(bar->pageStep(), own->pageStep());

    // Thumb tracking on the outside bar scrolls the list by pixels.
    bar->setValue(37);
    EXPECT_EQ(list->scrollPosition(), 37);
    // Scrolling the list (keys, wheel) moves the outside bar.
    list->scrollToPosition(90);
    EXPECT_EQ(bar->value(), 90);

    // Fewer items: the range shrinks on both bars.
    model.removeRows(4, 16);
    QCoreApplication::processEvents();
    EXPECT_EQ(own->maximum(), 0);
    EXPECT_EQ(bar->maximum(), 0);
}

TEST_F(ListCtrlHiddenSBTest, OwnBarBackWhenDetachedOrTheOutsideBarDies) {
    list->attachScrollBar(bar);
    list->attachScrollBar(nullptr);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    bar->setValue(20);
    EXPECT_EQ(list->scrollPosition(), 0);

    list->attachScrollBar(bar);
    delete bar;
    bar = nullptr;
    EXPECT_EQ(list->attachedScrollBar(), nullptr);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    test::ShowWindow(dialog);
    list->scrollToPosition(30);  // must not touch the dead bar
    EXPECT_EQ(list->scrollPosition(), 30);
}

TEST_F(ListCtrlHiddenSBTest, EnterAndDeleteStayWithTheList) {
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(0, 170, 60, 24);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    test::ShowWindow(dialog);
    list->setFocus();
    list->setCurrentIndex(model.index(3, 0));

    std::vector<int> keys;
    int activatedRow = -1;
    QObject::connect(list, &CListCtrlHiddenSB::keyDown, [&](int key) { keys.push_back(key); });
    QObject::connect(list, &QAbstractItemView::activated,
                     [&](const QModelIndex& index) { activatedRow = index.row(); });
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Return, Qt::Key_Delete, Qt::Key_Right}));
    EXPECT_EQ(activatedRow, 3);
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_TRUE(dialog.isVisible()) << "Enter on the list must not press the default button";

    // Escape is not the list's: it still closes the dialog.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace mirla
