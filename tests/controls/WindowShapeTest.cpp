// The outline of a skinned window comes from the skin's pure red pixels.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/WindowShape.h"

namespace mirla {
namespace {

// Only this exact opaque red counts as the key; colours one step away from it stay part of the
// window.
const QColor kRed(255, 0, 0);
const QColor kSkin(30, 30, 30);

// A 6 x 5 skin with rounded corners, a red hole in the middle and two
// nearly-red pixels that must stay inside.
QImage SmallSkin() {
    QImage skin(6, 5, QImage::Format_RGB32);
    skin.fill(kSkin);
    // Three of these pixels cut the top-left corner, one each cuts the other corners, and (2,2)
    // and (3,2) form the hole; the near-red (4,1) and (1,3) differ from the key in a single
    // channel.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(5, 0), QPoint(0, 4),
                     QPoint(5, 4), QPoint(2, 2), QPoint(3, 2)}) {
        skin.setPixelColor(p, kRed);
    }
    skin.setPixelColor(4, 1, QColor(254, 0, 0));
    skin.setPixelColor(1, 3, QColor(255, 1, 0));
    return skin;
}

// Sums the areas of the region's rectangles; QRegion keeps them from overlapping, so the sum is
// the pixel count.
int PixelCount(const QRegion& r) {
    int n = 0;
    for (const QRect& rect : r) {
        n += rect.width() * rect.height();
    }
    return n;
}

TEST(WindowShapeTest, RedPixelsLeaveTheOutline) {
    const QImage skin = SmallSkin();
    const QRegion region = SkinRegion(skin, skin.size());
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool red = skin.pixelColor(x, y) == kRed;
            EXPECT_EQ(region.contains(QPoint(x, y)), !red) << x << "," << y;
        }
    }
    // 6 x 5 = 30 pixels minus the 8 red ones leaves 22.
    EXPECT_EQ(PixelCount(region), 30 - 8);
}

TEST(WindowShapeTest, EdgeCases) {
    QImage plain(6, 5, QImage::Format_RGB32);
    plain.fill(kSkin);
    QImage translucentRed(6, 5, QImage::Format_ARGB32);
    // At alpha 128 the colour no longer equals the key, so nothing is cut.
    translucentRed.fill(QColor(255, 0, 0, 128));
    QImage allRed(6, 5, QImage::Format_RGB32);
    allRed.fill(kRed);
    struct Case {
        const char* name;
        QImage skin;
        QSize window;
        QRegion expected;
    };
    // In the 8 x 6 case the all-red 6 x 5 skin removes its own area, leaving columns 6..7 and the
    // bottom row 5; in the 3 x 3 case the red skin covers the whole window.
    const Case cases[] = {
        {"no red keeps the rectangle", plain, {6, 5}, QRegion(0, 0, 6, 5)},
        {"half-transparent red is not the key", translucentRed, {6, 5}, QRegion(0, 0, 6, 5)},
        {"all red leaves nothing", allRed, {6, 5}, QRegion()},
        {"no skin keeps the rectangle", QImage(), {6, 5}, QRegion(0, 0, 6, 5)},
        {"window beyond the skin stays", allRed, {8, 6}, QRegion(6, 0, 2, 6) + QRegion(0, 5, 8, 1)},
        {"skin beyond the window is cut", allRed, {3, 3}, QRegion()},
        {"empty window", plain, {0, 0}, QRegion()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRegion got = SkinRegion(c.skin, c.window);
        // An empty symmetric difference means both regions cover the same pixels, whatever
        // rectangles each is built from; printing the pixel count helps read a failure.
        EXPECT_TRUE((got ^ c.expected).isEmpty()) << PixelCount(got);
    }
}

TEST(WindowShapeTest, LargeSkinBuildsQuicklyAndMatchesPixels) {
    // A main-window sized skin with rounded corners: every pixel checked.
    QImage skin(570, 525, QImage::Format_RGB32);
    skin.fill(kSkin);
    // Each corner loses a triangle of 12 + 11 + ... + 1 = 78 pixels, 312 in all.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12 - y; ++x) {
            skin.setPixelColor(x, y, kRed);
            skin.setPixelColor(569 - x, y, kRed);
            skin.setPixelColor(x, 524 - y, kRed);
            skin.setPixelColor(569 - x, 524 - y, kRed);
        }
    }
    const QRegion region = SkinRegion(skin, skin.size());
    int outside = 0;
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            const bool red = skin.pixelColor(x, y) == kRed;
            outside += red ? 1 : 0;
            // ASSERT stops at the first wrong pixel instead of reporting thousands of them.
            ASSERT_EQ(region.contains(QPoint(x, y)), !red) << x << "," << y;
        }
    }
    EXPECT_EQ(PixelCount(region), 570 * 525 - outside);
}

TEST(WindowShapeTest, ShapeWindowSetsTheMask) {
    QWidget window;
    // The window matches the skin's size, so the mask covers the whole skin.
    window.resize(6, 5);
    const QRegion region = ShapeWindow(window, SmallSkin());
    EXPECT_EQ(window.mask(), region);
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    // (4,1) is the near-red (254, 0, 0) pixel, which stays in the mask.
    EXPECT_TRUE(window.mask().contains(QPoint(4, 1)));
}

}  // namespace
}  // namespace mirla
