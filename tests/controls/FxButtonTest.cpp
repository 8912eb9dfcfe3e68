// The skinned button: state pictures, mouse and keyboard rules, check and
// radio behaviour, borders, background copy and the look reset.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "ControlsTestSupport.h"
#include "controls/ControlId.h"
#include "controls/FxButton.h"

namespace mirla {
namespace {

using test::PixelOf;
using Kind = CFxButton::Kind;
using State = CFxButton::State;

// One solid colour per state picture, written as resources 1 to 4 in SetUp, so a sampled pixel
// shows which picture is drawn.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);
// The button is the same size as its pictures, and kInside is its centre.
const QSize kButtonSize(48, 38);
const QPoint kInside(24, 19);
const QPoint kOutside(120, 19);  // right of the button, inside the window

class FxButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(res.valid());
        res.addSolid(1, kButtonSize, kRed);    // normal
        res.addSolid(2, kButtonSize, kGreen);  // down
        res.addSolid(3, kButtonSize, kBlue);   // hot
        res.addSolid(4, kButtonSize, kGrey);   // disabled
        window.resize(200, 100);
        // Moves the pointer away, so a pointer left over the button's place does not make a new
        // button start hot.
        test::ParkCursor();
    }

    // A button of the program's standard look at (20, 20).
    CFxButton& make(Kind kind, int group = 0) {
        // The window owns each button, and ids run from 1000 in creation order. Pictures 1, 2, 3
        // and 4 serve as the normal, down, hot and disabled pictures, with copying of the normal
        // picture turned off.
        auto* b = new CFxButton(kind, &window);
        SetControlId(*b, 1000 + static_cast<int>(buttons.size()), QStringLiteral("button"));
        b->setGeometry(QRect(QPoint(20, 20), kButtonSize));
        b->setGroup(group);
        b->setPictures(1, false, 2, 3, 4);
        b->configureStandard(QStringLiteral("tip"), nullptr);
        buttons.push_back(b);
        return *b;
    }

    test::ResourceFolder res;
    QWidget window;
    std::vector<CFxButton*> buttons;
};

TEST_F(FxButtonTest, ClickChangesCheckBeforeTheHandlerRuns) {
    struct Case {
        const char* name;
        Kind kind;
        bool checkedBefore;
        bool releaseInside;
        bool checkedAfter;
        int clicks;
    };
    // A release outside the button gives no click and leaves the check as it was. A click turns a
    // check box over, leaves a checked radio checked and never checks a push button.
    const Case cases[] = {
        {"push inside", Kind::Push, false, true, false, 1},
        {"check on", Kind::Check, false, true, true, 1},
        {"check off", Kind::Check, true, true, false, 1},
        {"radio on", Kind::Radio, false, true, true, 1},
        {"radio stays on", Kind::Radio, true, true, true, 1},
        {"check released outside", Kind::Check, false, false, false, 0},
        {"radio released outside", Kind::Radio, false, false, false, 0},
        {"push released outside", Kind::Push, false, false, false, 0},
    };
    test::ShowWindow(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFxButton& b = make(c.kind);
        b.show();
        b.setCheck(c.checkedBefore);
        int clicks = 0;
        // Starts as the opposite of the expected value, so the test passes only if the handler ran
        // and saw the check already changed.
        bool seenByHandler = !c.checkedAfter;
        QObject::connect(&b, &QAbstractButton::clicked, [&] {
            ++clicks;
            seenByHandler = b.getCheck();
        });
        QTest::mousePress(&b, Qt::LeftButton, {}, kInside);
        // kOutside is in window coordinates. Subtracting the button's position makes it relative
        // to the button, as the events sent to &b need.
        const QPoint releaseAt = c.releaseInside ? kInside : kOutside - b.pos();
        QTest::mouseMove(&b, releaseAt);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, releaseAt);
        EXPECT_EQ(b.getCheck(), c.checkedAfter);
        EXPECT_EQ(clicks, c.clicks);
        if (c.clicks > 0) {
            EXPECT_EQ(seenByHandler, c.checkedAfter);
        }
        // Deleting and clearing lets each case start with a fresh button whose id is again 1000.
        delete &b;
        buttons.clear();
    }
}

TEST_F(FxButtonTest, DoubleClickCountsAsSecondPress) {
    CFxButton& b = make(Kind::Check);
    test::ShowWindow(window);
    int clicks = 0;
    QObject::connect(&b, &QAbstractButton::clicked, [&] { ++clicks; });
    // Through the window, as the window system delivers it: press, release,
    // press (with a double-click notice), release.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, b.mapTo(&window, kInside));
    // The second press counts as another click, so the check box goes on and then off again.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(b.getCheck());
}

// a, b and c share group 0 under one window. otherGroup is in group 1, check is a check box, and
// otherParent sits in another window, so none of these three may be unchecked by a, b or c.
TEST_F(FxButtonTest, CheckingARadioUnchecksOnlyItsGroup) {
    CFxButton& a = make(Kind::Radio, 0);
    CFxButton& b = make(Kind::Radio, 0);
    CFxButton& c = make(Kind::Radio, 0);
    CFxButton& otherGroup = make(Kind::Radio, 1);
    CFxButton& check = make(Kind::Check, 0);
    QWidget otherWindow;
    CFxButton otherParent(Kind::Radio, &otherWindow);
    b.move(70, 20);
    c.move(120, 20);
    otherGroup.setCheck(true);
    check.setCheck(true);
    otherParent.setCheck(true);

    a.setCheck(true);
    // Two checks in a row, with no event processing in between, must leave
    // exactly the last one checked.
    b.setCheck(true);
    c.setCheck(true);
    EXPECT_FALSE(a.getCheck());
    EXPECT_FALSE(b.getCheck());
    EXPECT_TRUE(c.getCheck());
    EXPECT_TRUE(otherGroup.getCheck());
    EXPECT_TRUE(check.getCheck());
    EXPECT_TRUE(otherParent.getCheck());

    test::ShowWindow(window);
    // Clicking a checks it and unchecks c, the one checked before, while group 1 keeps its check.
    QTest::mouseClick(&a, Qt::LeftButton, {}, kInside);
    EXPECT_TRUE(a.getCheck());
    EXPECT_FALSE(c.getCheck());
    EXPECT_TRUE(otherGroup.getCheck());
}

TEST_F(FxButtonTest, UncheckMessageIsIgnoredByAnythingButACheckedRadio) {
    CFxButton& check = make(Kind::Check);
    CFxButton& radio = make(Kind::Radio);
    radio.move(80, 20);
    check.setCheck(true);
    radio.setCheck(true);  // the check box is not in the radio group
    EXPECT_TRUE(check.getCheck());
    // The same event is sent synchronously to both buttons, so its effect is visible at once: the
    // check box keeps its check, and only the checked radio clears itself.
    QEvent uncheck(CFxButton::kUncheckEvent);
    QCoreApplication::sendEvent(&check, &uncheck);
    EXPECT_TRUE(check.getCheck());
    QCoreApplication::sendEvent(&radio, &uncheck);
    EXPECT_FALSE(radio.getCheck());
}

TEST_F(FxButtonTest, PushButtonStaysUnchecked) {
    CFxButton& b = make(Kind::Push);
    test::ShowWindow(window);
    b.setCheck(true);
    EXPECT_FALSE(b.getCheck());
    // Even after a refresh the push button stays unchecked and Normal, showing picture 1 in red.
    b.refresh(nullptr, CFxButton::kNoFeaturesOff, true);
    EXPECT_FALSE(b.getCheck());
    EXPECT_EQ(b.currentState(), State::Normal);
    EXPECT_EQ(PixelOf(b, kInside), kRed);
}

TEST_F(FxButtonTest, EachStateShowsItsPicture) {
    CFxButton& b = make(Kind::Check);
    test::ShowWindow(window);
    // Everything goes through the window, as the window system delivers it.
    QWindow* w = window.windowHandle();
    const QPoint in = b.mapTo(&window, kInside);
    EXPECT_EQ(PixelOf(b, kInside), kRed);

    // Starting outside the button at (5, 5) makes the next move an entry into it, which makes it
    // hot.
    QTest::mouseMove(w, QPoint(5, 5));
    QTest::mouseMove(w, in);
    EXPECT_EQ(b.currentState(), State::Hot);
    EXPECT_EQ(PixelOf(b, kInside), kBlue);
    QTest::mouseMove(w, kOutside);
    EXPECT_EQ(b.currentState(), State::Normal);
    QTest::mouseMove(w, in);

    QTest::mousePress(w, Qt::LeftButton, {}, in);
    EXPECT_EQ(b.currentState(), State::Down);
    EXPECT_EQ(PixelOf(b, kInside), kGreen);
    // Pointer out with the button held: the normal picture; back in: down.
    QTest::mouseMove(w, kOutside);
    EXPECT_EQ(b.currentState(), State::Normal);
    EXPECT_EQ(PixelOf(b, kInside), kRed);
    QTest::mouseMove(w, in);
    EXPECT_EQ(PixelOf(b, kInside), kGreen);
    QTest::mouseRelease(w, Qt::LeftButton, {}, in);

    // Checked shows the down picture even while hovered.
    EXPECT_TRUE(b.getCheck());
    EXPECT_TRUE(b.isHot());
    EXPECT_EQ(PixelOf(b, kInside), kGreen);

    // Disabled wins over everything, with its own picture.
    b.setEnabled(false);
    EXPECT_EQ(b.currentState(), State::Disabled);
    EXPECT_EQ(PixelOf(b, kInside), kGrey);
}

TEST_F(FxButtonTest, DisabledWithoutOwnPicture) {
    const QColor fill(100, 150, 200);
    const QColor shade(70, 105, 140);  // fill x 0.7
    // own gets no disabled picture and no copy. copied, placed beside it, takes a copy of its
    // normal picture for the disabled state.
    CFxButton& own = make(Kind::Push);
    own.setFillColor(State::Disabled, fill);
    own.setPictures(1, false, 2, 3, 0);  // no disabled picture, no copying
    CFxButton& copied = make(Kind::Push);
    copied.move(100, 20);
    copied.setFillColor(State::Disabled, fill);
    copied.setPictures(1, true, 2, 3, 0);
    test::ShowWindow(window);
    own.setEnabled(false);
    copied.setEnabled(false);

    EXPECT_EQ(PixelOf(own, kInside), fill);  // only the background
    // The copied normal picture becomes an embossed outline: the shade one
    // pixel up and left of a white copy.
    EXPECT_EQ(PixelOf(copied, kInside), shade);
    // The shade picture is 48 x 38 and drawn one pixel up and left, so it covers columns 0..46 and
    // rows 0..36. Column 47 and row 37 show the white copy beneath it.
    EXPECT_EQ(PixelOf(copied, QPoint(47, 20)), QColor(Qt::white));
    EXPECT_EQ(PixelOf(copied, QPoint(20, 37)), QColor(Qt::white));
}

// Resource 77 is not written here, so the normal picture is null and only the normal fill colour
// is painted.
TEST_F(FxButtonTest, MissingPictureLeavesTheBackground) {
    const QColor fill(10, 20, 30);
    CFxButton& b = make(Kind::Push);
    b.setFillColor(State::Normal, fill);
    b.setPictures(77, false, 0, 0, 0);  // no such resource
    test::ShowWindow(window);
    EXPECT_TRUE(b.look(State::Normal).picture.isNull());
    EXPECT_EQ(PixelOf(b, kInside), fill);
}

TEST_F(FxButtonTest, FeatureOffMaskDropsPictures) {
    const QColor fill(10, 20, 30);
    CFxButton& b = make(Kind::Push);
    b.setFillColor(State::Normal, fill);
    test::ShowWindow(window);
    EXPECT_EQ(PixelOf(b, kInside), kRed);
    // With kOffPictures the refresh drops the pictures, leaving the fill colour where red was.
    b.refresh(nullptr, CFxButton::kOffPictures);
    EXPECT_EQ(PixelOf(b, kInside), fill);
}

// The four colours are, in order, the outer and inner top-left lines and the outer and inner
// bottom-right lines, as the pixel test below confirms. Raised puts the light pair above and the
// dark pair below, and sunken swaps them. For base 100, dark 50 and mid 70 are half of the base
// and 0.7 of it.
TEST_F(FxButtonTest, BorderColoursOfEachStyle) {
    const QColor base(100, 100, 100);
    const QColor white(255, 255, 255);
    const QColor lit(162, 162, 162);  // 100 + 0.4 x 155, truncated
    const QColor dark(50, 50, 50);
    const QColor mid(70, 70, 70);
    struct Case {
        int style;
        std::array<QColor, 4> colours;
    };
    const Case cases[] = {
        {kBorderFlat, {base, base, base, base}},
        {kBorderRaised, {white, lit, dark, mid}},
        {kBorderSunken, {dark, mid, white, lit}},
        {0x00336699,
         {QColor(0x99, 0x66, 0x33), QColor(0x99, 0x66, 0x33), QColor(0x99, 0x66, 0x33),
          QColor(0x99, 0x66, 0x33)}},
    };
    // For 0x00336699 the test expects all four sides in (0x99, 0x66, 0x33), with the lowest byte
    // as red and the next two as green and blue.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(BorderColors(base, c.style), c.colours);
    }
}

// Every state gets the same fill, so only the border differs. At the top left the outer line is
// white and the inner line lit; at the bottom right they are dark and mid, as BorderColors gives
// for raised.
TEST_F(FxButtonTest, PushButtonBorderIsRaisedAndSunkenWhenPressed) {
    const QColor base(100, 100, 100);
    CFxButton b(Kind::Push, &window);  // default look: raised, 2 pixels
    b.setGeometry(QRect(QPoint(20, 20), kButtonSize));
    for (State s : {State::Normal, State::Down, State::Hot, State::Disabled}) {
        b.setFillColor(s, base);
    }
    b.refresh(nullptr);
    test::ShowWindow(window);
    const QPoint outerTL(0, 0), innerTL(1, 1), outerBR(47, 37), innerBR(46, 36);
    EXPECT_EQ(PixelOf(b, outerTL), QColor(255, 255, 255));
    EXPECT_EQ(PixelOf(b, innerTL), QColor(162, 162, 162));
    EXPECT_EQ(PixelOf(b, outerBR), QColor(50, 50, 50));
    EXPECT_EQ(PixelOf(b, innerBR), QColor(70, 70, 70));
    EXPECT_EQ(PixelOf(b, kInside), base);
    // While pressed the border is sunken, so the outer lines swap: dark at the top left and white
    // at the bottom right.
    QTest::mousePress(&b, Qt::LeftButton, {}, kInside);
    EXPECT_EQ(PixelOf(b, outerTL), QColor(50, 50, 50));
    EXPECT_EQ(PixelOf(b, outerBR), QColor(255, 255, 255));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, kInside);
}

TEST_F(FxButtonTest, BackgroundIsCutFromTheSkinAndShiftedWithTheStyle) {
    // Each skin pixel tells its own position.
    QImage skinImage(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            skinImage.setPixelColor(x, y, QColor(x, y, 77));
        }
    }
    const QPixmap skin = QPixmap::fromImage(skinImage);
    CFxButton b(Kind::Push, &window);
    // The button sits at (20, 30), so its pixel (5, 5) lies over skin pixel (25, 35).
    b.setGeometry(QRect(QPoint(20, 30), kButtonSize));
    b.setBorderWidths(0, true, 0, 0, 0);  // raised normal, sunken down
    b.refresh(&skin);
    test::ShowWindow(window);
    const QPoint at(5, 5);
    // Raised draws the copy one pixel up and left, sunken one down and right.
    EXPECT_EQ(PixelOf(b, at), QColor(26, 36, 77));
    QTest::mousePress(&b, Qt::LeftButton, {}, kInside);
    // Pressing switches to the sunken down state, so (5, 5) now shows skin (24, 34) instead of
    // (26, 36).
    EXPECT_EQ(PixelOf(b, at), QColor(24, 34, 77));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, kInside);

    // With its second argument true, down and hot take the flat normal style, so the copy is
    // unshifted and (5, 5) shows skin (25, 35).
    b.setBorderStyles(kBorderFlat, true, kBorderSunken, kBorderRaised, kBorderFlat);
    b.refresh(&skin);
    EXPECT_EQ(PixelOf(b, at), QColor(25, 35, 77));

    // After a move the copy is stale until the look is reset.
    b.move(60, 10);
    EXPECT_EQ(PixelOf(b, at), QColor(25, 35, 77));
    // Resetting the look cuts the copy again at the new place: (60, 10) + (5, 5) gives (65, 15).
    // Without a skin, no copy is kept.
    b.returnToNormalLook(&skin);
    EXPECT_EQ(PixelOf(b, at), QColor(65, 15, 77));
    b.returnToNormalLook(nullptr);
    EXPECT_TRUE(b.backgroundCopy().isNull());
}

TEST_F(FxButtonTest, ReturnToNormalLookClearsStaleHoverAndCheck) {
    CFxButton& b = make(Kind::Check);
    test::ShowWindow(window);
    // An enter event sent directly makes the button hot without moving the real pointer.
    QEnterEvent enter{QPointF(kInside), QPointF(kInside), QPointF(b.mapToGlobal(kInside))};
    QCoreApplication::sendEvent(&b, &enter);
    b.setCheck(true);
    ASSERT_TRUE(b.isHot());
    // The pointer left without a leave notification (the window was
    // minimised under it, say).
    test::ParkCursor();
    // Resetting the look clears the check and reads the real pointer position, so the button is
    // hot only while the pointer is actually over it.
    b.returnToNormalLook(nullptr);
    EXPECT_FALSE(b.isHot());
    EXPECT_FALSE(b.getCheck());
    EXPECT_EQ(PixelOf(b, kInside), kRed);

    QCursor::setPos(b.mapToGlobal(kInside));
    b.returnToNormalLook(nullptr);
    EXPECT_TRUE(b.isHot());
}

TEST_F(FxButtonTest, SpaceKey) {
    struct Case {
        Kind kind;
        bool checkedBefore;
        bool checkedAfter;
    };
    // Space clicks every kind once: a check box turns over, a radio is checked or stays so, and a
    // push button stays unchecked.
    const Case cases[] = {
        {Kind::Push, false, false}, {Kind::Check, false, true}, {Kind::Check, true, false},
        {Kind::Radio, false, true}, {Kind::Radio, true, true},
    };
    test::ShowWindow(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CFxButton b(c.kind, &window);
        b.setGeometry(QRect(QPoint(20, 20), kButtonSize));
        b.show();
        b.setCheck(c.checkedBefore);
        int clicks = 0;
        QObject::connect(&b, &QAbstractButton::clicked, [&] { ++clicks; });
        QTest::keyClick(&b, Qt::Key_Space);
        EXPECT_EQ(b.getCheck(), c.checkedAfter);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(FxButtonTest, EnterStaysEscapeReachesTheDialog) {
    struct Case {
        Qt::Key key;
        bool dialogEnds;
    };
    // The focused button keeps Return and Enter without clicking, and they do not reach the
    // dialog's default OK. Escape reaches the dialog and rejects it, so the result is Rejected in
    // each case.
    const Case cases[] = {{Qt::Key_Return, false}, {Qt::Key_Enter, false}, {Qt::Key_Escape, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QDialog dialog;
        dialog.resize(200, 100);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setGeometry(100, 60, 60, 24);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        CFxButton b(Kind::Push, &dialog);
        b.setGeometry(QRect(QPoint(20, 20), kButtonSize));
        int clicks = 0;
        QObject::connect(&b, &QAbstractButton::clicked, [&] { ++clicks; });
        test::ShowWindow(dialog);
        b.setFocus();
        QTest::keyClick(&b, c.key);
        EXPECT_EQ(!dialog.isVisible(), c.dialogEnds);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);  // never accepted by Enter
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(FxButtonTest, LosingFocusEndsThePress) {
    CFxButton& b = make(Kind::Check);
    CFxButton& other = make(Kind::Push);
    other.move(100, 20);
    test::ShowWindow(window);
    window.activateWindow();
    int clicks = 0;
    QObject::connect(&b, &QAbstractButton::clicked, [&] { ++clicks; });
    QTest::mousePress(&b, Qt::LeftButton, {}, kInside);
    ASSERT_TRUE(b.isDown());
    // Moving focus to another button while the mouse is held ends the press, so the later release
    // neither clicks nor checks.
    other.setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(b.isDown());
    QTest::mouseRelease(&b, Qt::LeftButton, {}, kInside);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b.getCheck());
}

TEST_F(FxButtonTest, TooltipShowsTextInItsColours) {
    CFxButton& b = make(Kind::Push);
    test::ShowWindow(window);
    const QColor text(1, 2, 3);
    const QColor back(250, 240, 230);
    b.setTooltip(QStringLiteral("Snapshot"), text, back);
    b.setTooltip(QStringLiteral("Start capture"), text, back);  // updates, no second tooltip
    // A ToolTip help event at the button's centre shows the latest text in the given text and
    // background colours.
    QHelpEvent help(QEvent::ToolTip, kInside, b.mapToGlobal(kInside));
    QCoreApplication::sendEvent(&b, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Start capture"));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), text);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), back);
    // Pressing the button hides its tooltip.
    QTest::mousePress(&b, Qt::LeftButton, {}, kInside);
    EXPECT_FALSE(QToolTip::isVisible());
    QTest::mouseRelease(&b, Qt::LeftButton, {}, kInside);
}

TEST_F(FxButtonTest, SettersFollowTheCopyRules) {
    CFxButton& b = make(Kind::Push);
    // With the second argument true, the down width follows the normal 3 rather than the 2 passed,
    // while hot takes its own 5.
    b.setBorderWidths(3, true, 2, 5, 2);
    EXPECT_EQ(b.look(State::Normal).borderWidth, 3);
    EXPECT_EQ(b.look(State::Down).borderWidth, 3);
    EXPECT_EQ(b.look(State::Hot).borderWidth, 5);
    EXPECT_EQ(b.look(State::Disabled).borderWidth, 3);
    b.setBorderWidths(4, false, 2, 2, 2);
    EXPECT_EQ(b.look(State::Down).borderWidth, 3);  // 2 keeps what was there

    CFxButton fresh(Kind::Push, &window);
    // Disabled stays raised even though kBorderFlat is passed. With the flag true on the next
    // call, down and hot take the normal flat style, while disabled takes its own sunken.
    fresh.setBorderStyles(0x123456, false, kBorderSunken, kBorderRaised, kBorderFlat);
    EXPECT_EQ(fresh.look(State::Normal).borderStyle, 0x123456);
    EXPECT_EQ(fresh.look(State::Down).borderStyle, kBorderSunken);
    EXPECT_EQ(fresh.look(State::Hot).borderStyle, kBorderRaised);
    EXPECT_EQ(fresh.look(State::Disabled).borderStyle, kBorderRaised);  // push default
    fresh.setBorderStyles(kBorderFlat, true, kBorderSunken, kBorderRaised, kBorderSunken);
    EXPECT_EQ(fresh.look(State::Down).borderStyle, kBorderFlat);
    EXPECT_EQ(fresh.look(State::Hot).borderStyle, kBorderFlat);
    EXPECT_EQ(fresh.look(State::Disabled).borderStyle, kBorderSunken);

    // Built with false as its third argument, the check box is flat in every state with text at
    // left middle.
    CFxButton plain(Kind::Check, &window, false);
    for (State s : {State::Normal, State::Down, State::Hot, State::Disabled}) {
        EXPECT_EQ(plain.look(s).borderStyle, kBorderFlat);
        EXPECT_EQ(plain.look(s).textAlignment, kAlignLeftMiddle);
    }

    // With the second argument true, every state takes the normal value false, even though true is
    // passed for the others.
    b.setPictureShift(false, true, true, true, true);
    for (State s : {State::Normal, State::Down, State::Hot, State::Disabled}) {
        EXPECT_FALSE(b.look(s).pictureShift);
    }
}

TEST_F(FxButtonTest, PictureAlignment) {
    const QRect client(0, 0, 48, 38);
    struct Case {
        int code;
        QPoint topLeft;
    };
    // For a 10 x 10 picture in a 48 x 38 client, centred x is (48 - 10) / 2 = 19 and right x is
    // 38. Middle y is (38 - 10) / 2 = 14 and bottom y is 28.
    const Case cases[] = {
        {32, {0, 0}},   {33, {19, 0}},  {34, {38, 0}}, {36, {0, 14}},
        {37, {19, 14}}, {38, {38, 14}}, {40, {0, 28}}, {42, {38, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PlaceByAlignment(QSize(10, 10), client, c.code).topLeft(), c.topLeft);
    }
    // Integer halves: an odd leftover drops its last pixel.
    EXPECT_EQ(PlaceByAlignment(QSize(9, 9), client, 37).topLeft(), QPoint(19, 14));
}

}  // namespace
}  // namespace mirla
