// The picture slider: mapping, clicks and drags, keys, the disabled look, and
// the events its parent receives.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "ControlsTestSupport.h"
#include "controls/BitmapSlider.h"
#include "controls/ControlId.h"
#include "controls/SliderEvent.h"

namespace mirla {
namespace {

// The two channel pictures are solid in these colours, so any sampled pixel tells which picture is
// drawn there.
const QColor kEmpty(40, 40, 40);
const QColor kFilled(250, 200, 0);
constexpr int kChannel = 145;
constexpr int kActive = 146;
constexpr int kWidth = 241;  // the main window's bar: 241 pixels for 0..100

// One recorded slider event; the defaulted equality lets whole vectors of them be compared in
// EXPECT_EQ.
struct Posted {
    QEvent::Type type;
    int id;
    int position;
    bool operator==(const Posted&) const = default;
};

// A window that records the slider events it receives.
class Recorder : public QWidget {
public:
    std::vector<Posted> events;

protected:
    // Events that SliderEvent::From recognises are recorded and reported as handled; every other
    // event goes on to QWidget::event.
    bool event(QEvent* e) override {
        if (const SliderEvent* s = SliderEvent::From(e)) {
            events.push_back({e->type(), s->controlId(), s->position()});
            return true;
        }
        return QWidget::event(e);
    }
};

// These expected events carry 1020, the id SetUp gives the slider.
Posted Moving(int position) { return {SliderEvent::kMoving, 1020, position}; }
Posted Moved(int position) { return {SliderEvent::kMoved, 1020, position}; }

class BitmapSliderTest : public ::testing::Test {
protected:
    // The pictures must be on disk before setChannelPictures loads them. On success the slider
    // takes their 241 x 8 size, which the pixel mapping and the tests' coordinates rely on.
    void SetUp() override {
        ASSERT_TRUE(res.valid());
        res.addSolid(kChannel, QSize(kWidth, 8), kEmpty);
        res.addSolid(kActive, QSize(kWidth, 8), kFilled);
        parent.resize(300, 60);
        slider = new CBitmapSlider(&parent);
        SetControlId(*slider, 1020, QStringLiteral("effectSlider"));
        slider->move(10, 20);
        ASSERT_TRUE(slider->setChannelPictures(kChannel, kActive));
        slider->setRange(0, 100, false);
        slider->setPosition(0);
        slider->setPageSize(25);
        slider->setFocusRectDrawing(false, false);
        test::ShowWindow(parent);
    }

    // The slider posts its events rather than sending them, so they are delivered here first. The
    // swap empties the record, so each call returns only what arrived since the previous call.
    std::vector<Posted> drain() {
        QCoreApplication::sendPostedEvents(&parent);
        std::vector<Posted> got;
        got.swap(parent.events);
        return got;
    }

    test::ResourceFolder res;
    Recorder parent;
    CBitmapSlider* slider = nullptr;
};

// The cases fit position = pixel x 100 / 241 and pixel = position x 241 / 100, both truncated.
// Pixel 120 gives 49.79, so 49; position 49 gives 118.09, so 118; position 50 gives 120. A round
// trip therefore need not return the starting pixel.
TEST_F(BitmapSliderTest, MappingTruncatesTowardZero) {
    struct Case {
        int pixel;
        int position;
    };
    const Case toPosition[] = {{0, 0}, {1, 0}, {3, 1}, {120, 49}, {240, 99}, {241, 100}};
    for (const Case& c : toPosition) {
        EXPECT_EQ(slider->positionOf(c.pixel), c.position) << c.pixel;
    }
    const Case toPixel[] = {{0, 0}, {2, 1}, {118, 49}, {120, 50}, {241, 100}};
    for (const Case& c : toPixel) {
        EXPECT_EQ(slider->pixelOf(c.position), c.pixel) << c.position;
    }
}

// x 120 maps to 49. The press jumps there, takes focus and posts Moving, and the release posts
// Moved at the same position.
TEST_F(BitmapSliderTest, ClickJumpsThereAndReportsMovingThenMoved) {
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(120, 4));
    EXPECT_EQ(slider->position(), 49);
    EXPECT_TRUE(slider->hasFocus());
    EXPECT_EQ(drain(), (std::vector<Posted>{Moving(49)}));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(120, 4));
    EXPECT_EQ(drain(), (std::vector<Posted>{Moved(49)}));
}

// x -50 clamps to 0 and posts Moving(0). The next move clamps to 0 again and posts nothing, so
// Moving is posted only when the position changes. The release beyond the right end finishes at
// 100.
TEST_F(BitmapSliderTest, DragStopsAtTheEnds) {
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(120, 4));
    QTest::mouseMove(slider, QPoint(-50, 4));
    QTest::mouseMove(slider, QPoint(-80, 4));  // still at the left end: nothing new
    QTest::mouseMove(slider, QPoint(400, 4));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(400, 4));
    EXPECT_EQ(slider->position(), 100);
    EXPECT_EQ(drain(), (std::vector<Posted>{Moving(49), Moving(0), Moving(100), Moved(100)}));
}

TEST_F(BitmapSliderTest, KeysMoveAndReportMoved) {
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // The page size is 25 from SetUp, so PageUp subtracts 25 and PageDown adds 25, clamped to
    // 0..100. Left and Up step down by one, and Right and Down step up by one. The last two cases
    // stay at an end yet still expect a Moved.
    const Case cases[] = {
        {10, Qt::Key_PageUp, 0},     {60, Qt::Key_PageUp, 35}, {10, Qt::Key_PageDown, 35},
        {90, Qt::Key_PageDown, 100}, {50, Qt::Key_Home, 0},    {50, Qt::Key_End, 100},
        {50, Qt::Key_Left, 49},      {50, Qt::Key_Up, 49},     {50, Qt::Key_Right, 51},
        {50, Qt::Key_Down, 51},      {0, Qt::Key_Left, 0},     {100, Qt::Key_Right, 100},
    };
    slider->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
        slider->setPosition(c.from);
        // Discards anything posted before the key, so only the key's own events are compared.
        drain();
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(slider->position(), c.to);
        EXPECT_EQ(drain(), (std::vector<Posted>{Moved(c.to)}));
    }
    // A key the slider does not use posts nothing.
    QTest::keyClick(slider, Qt::Key_A);
    EXPECT_TRUE(drain().empty());
}

// The default button would accept the dialog if Return reached it. The dialog stays open, so the
// slider keeps Return, while Escape still reaches the dialog and rejects it.
TEST_F(BitmapSliderTest, EnterIsNotPassedToTheWindow) {
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    CBitmapSlider s(&dialog);
    s.setGeometry(0, 40, 100, 8);
    test::ShowWindow(dialog);
    s.setFocus();
    QTest::keyClick(&s, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(BitmapSliderTest, FilledPartEndsAtThePosition) {
    slider->setPosition(50);  // pixel 120
    // The active picture covers columns 0..119, and the channel picture shows from column 120.
    const QImage shot = slider->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 4), kFilled);
    EXPECT_EQ(shot.pixelColor(119, 4), kFilled);
    EXPECT_EQ(shot.pixelColor(120, 4), kEmpty);
    EXPECT_EQ(shot.pixelColor(240, 4), kEmpty);
    // At the ends one of the two pictures has no part at all.
    slider->setPosition(0);
    EXPECT_EQ(slider->grab().toImage().pixelColor(0, 4), kEmpty);
    EXPECT_EQ(slider->grab().toImage().pixelColor(240, 4), kEmpty);
    slider->setPosition(100);
    EXPECT_EQ(slider->grab().toImage().pixelColor(0, 4), kFilled);
    EXPECT_EQ(slider->grab().toImage().pixelColor(240, 4), kFilled);
}

TEST_F(BitmapSliderTest, DisabledIgnoresInputAndShowsTheEmptyBar) {
    slider->setPosition(50);
    slider->enable(false);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(200, 4));
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->position(), 50);
    EXPECT_TRUE(drain().empty());
    // At position 50, pixel 10 lies in the filled part, so kEmpty here shows that the disabled
    // slider draws only the channel picture.
    EXPECT_EQ(test::PixelOf(*slider, QPoint(10, 4)), kEmpty);
}

// Pixel 50 maps to 50 x 100 / 241 = 20.7, so 20, and the press posts Moving(20). Disabling ends
// the drag, so after re-enabling, the move and release post nothing and the position stays 20.
TEST_F(BitmapSliderTest, DisablingEndsADrag) {
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(50, 4));
    ASSERT_TRUE(slider->isDragging());
    slider->enable(false);
    EXPECT_FALSE(slider->isDragging());
    slider->enable(true);
    QTest::mouseMove(slider, QPoint(200, 4));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(200, 4));
    EXPECT_EQ(slider->position(), 20);
    EXPECT_EQ(drain(), (std::vector<Posted>{Moving(20)}));
}

TEST_F(BitmapSliderTest, ChannelPictures) {
    struct Case {
        const char* name;
        int channel;
        int active;
        bool ok;
        bool hasChannel;
        bool hasActive;
    };
    // An active number of 0 asks for no active picture and succeeds. When either picture is
    // missing, the call fails and keeps neither picture, and the widget keeps its 10 x 10 size.
    // Success resizes the widget to the picture size at the same position.
    const Case cases[] = {
        {"both", kChannel, kActive, true, true, true},
        {"no active wanted", kChannel, 0, true, true, false},
        {"channel missing", 901, kActive, false, false, false},
        {"active missing drops the channel", kChannel, 902, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBitmapSlider s(&parent);
        s.setGeometry(30, 40, 10, 10);
        EXPECT_EQ(s.setChannelPictures(c.channel, c.active), c.ok);
        EXPECT_EQ(s.hasChannel(), c.hasChannel);
        EXPECT_EQ(s.hasActiveChannel(), c.hasActive);
        EXPECT_EQ(s.pos(), QPoint(30, 40));
        EXPECT_EQ(s.size(), c.ok ? QSize(kWidth, 8) : QSize(10, 10));
    }
}

TEST_F(BitmapSliderTest, SettersClampAndReturnPrevious) {
    slider->setPosition(140);
    EXPECT_EQ(slider->position(), 100);
    slider->setPosition(-3);
    EXPECT_EQ(slider->position(), 0);
    // setPageSize returns the previous size: 25 from SetUp, then 10.
    EXPECT_EQ(slider->setPageSize(10), 25);
    EXPECT_EQ(slider->setPageSize(30), 10);
    // An empty range does not divide by zero; everything maps to its value.
    slider->setRange(5, 5, true);
    slider->setPosition(9);
    EXPECT_EQ(slider->position(), 5);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(100, 4));
    EXPECT_EQ(slider->position(), 5);
}

}  // namespace
}  // namespace mirla
