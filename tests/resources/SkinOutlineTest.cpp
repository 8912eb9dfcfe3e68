// Each skin against the layout of its window: the outline (pure red outside)
// is a clean border region, every control sits inside the window on no key
// colour, and the texts the program paints in black or white land on a
// background they can be read on.

#include <gtest/gtest.h>

#include <QDir>
#include <vector>

#include "ArtTestSupport.h"
#include "WindowLayout.h"

namespace {

// Ignores the alpha byte, so a pixel is key only when its colour is exactly pure red.
bool isKey(QRgb p) { return (p & 0xffffff) == 0xff0000; }

// Red pixels that cannot be reached from the border through red pixels would
// punch holes into the window.
int redIslands(const QImage& img) {
    // Flood fill with an explicit stack, seeded from every red pixel on the four borders and
    // spreading through 4-connected red neighbours. The stack avoids recursion depth on
    // whole-window images. The result counts unreached red pixels, not regions, so one 3x3 red
    // spot counts 9.
    const int w = img.width();
    const int h = img.height();
    std::vector<char> reached(static_cast<size_t>(w) * h, 0);
    std::vector<QPoint> stack;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t i = static_cast<size_t>(y) * w + x;
        // A pixel is marked when pushed, so each pixel enters the stack at most once.
        if (reached[i] || !isKey(img.pixel(x, y))) return;
        reached[i] = 1;
        stack.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        push(p.x() + 1, p.y());
        push(p.x() - 1, p.y());
        push(p.x(), p.y() + 1);
        push(p.x(), p.y() - 1);
    }
    int islands = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (isKey(img.pixel(x, y)) && !reached[static_cast<size_t>(y) * w + x]) ++islands;
    return islands;
}

// Counts key pixels with bottom and right inclusive. There is no clipping, so callers pass
// rectangles inside the image.
int keyPixelsIn(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isKey(img.pixel(x, y))) ++n;
    return n;
}

// Each test reloads layouts.txt from the art sources and requires exactly seven windows. A parse
// error stops the test with its message.
class SkinOutlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(layouts_.load(arttest::sourceFile(QStringLiteral("layouts.txt")), &error))
            << error.toStdString();
        ASSERT_EQ(layouts_.windows().size(), 7u) << "one layout per skinned window";
    }
    QImage skin(const art::WindowLayout& w) const {
        // RGB32 gives every pixel a fixed opaque alpha, so only the colour decides isKey.
        return QImage(QDir(arttest::programFolder()).filePath(w.skin)).convertToFormat(QImage::Format_RGB32);
    }
    art::WindowLayoutList layouts_;
};

// Each skin's width and height must fall within inclusive ranges. A file that fails to load stops
// that skin's checks.
TEST_F(SkinOutlineTest, WindowsHaveSensibleSizes) {
    struct Size { const char* skin; int minW, maxW, minH, maxH; };
    const Size sizes[] = {
        {"img/bk/Main Panel W.bmp", 560, 580, 515, 535},
        {"img/MSN/MSN Page_Back W.bmp", 240, 260, 460, 480},
        {"img/bk/Rightmenu.bmp", 240, 262, 495, 525},  // slides out beside the main window
        {"img/BK/Setting_Default.bmp", 330, 360, 570, 600},
        {"img/BK/Mail Background.bmp", 390, 420, 530, 560},
        {"img/BK/Photo Show_Default.bmp", 485, 520, 450, 480},
        {"img/BK/Video Show_Default.bmp", 485, 520, 450, 480},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.skin);
        const QImage img(QDir(arttest::programFolder()).filePath(QString::fromUtf8(s.skin)));
        ASSERT_FALSE(img.isNull());
        EXPECT_GE(img.width(), s.minW);
        EXPECT_LE(img.width(), s.maxW);
        EXPECT_GE(img.height(), s.minH);
        EXPECT_LE(img.height(), s.maxH);
    }
}

// All four corners must be key, every key pixel must connect to the border, and the centre must
// not be key. Key pixels must number under 2% of the area; for 570x525 that is fewer than 5985.
TEST_F(SkinOutlineTest, OutsideIsOneBorderRegionWithRoundedCorners) {
    for (const art::WindowLayout& w : layouts_.windows()) {
        SCOPED_TRACE(w.skin.toStdString());
        const QImage img = skin(w);
        ASSERT_FALSE(img.isNull());
        const int r = img.width() - 1;
        const int b = img.height() - 1;
        for (const QPoint c : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            EXPECT_TRUE(isKey(img.pixel(c))) << "corner " << c.x() << "," << c.y();
        EXPECT_EQ(redIslands(img), 0);
        // The window is not mostly cut away: only the corners are outside.
        EXPECT_LT(keyPixelsIn(img, img.rect()), img.width() * img.height() / 50);
        EXPECT_FALSE(isKey(img.pixel(img.width() / 2, img.height() / 2)));
    }
}

TEST_F(SkinOutlineTest, ControlsLieInsideTheWindow) {
    for (const art::WindowLayout& w : layouts_.windows()) {
        const QImage img = skin(w);
        for (const art::LayoutItem& item : w.items) {
            SCOPED_TRACE((w.skin + QStringLiteral(" control ") + item.id).toStdString());
            EXPECT_TRUE(img.rect().contains(item.rect));
            // The rectangle is clipped first, so a control that sticks out, already reported by
            // the line above, does not make keyPixelsIn read outside the image.
            EXPECT_EQ(keyPixelsIn(img, item.rect.intersected(img.rect())), 0);
        }
    }
}

TEST_F(SkinOutlineTest, PaintedTextsHaveAReadableBackground) {
    int texts = 0;
    for (const art::WindowLayout& w : layouts_.windows()) {
        const QImage img = skin(w);
        for (const art::LayoutItem& item : w.items) {
            if (item.kind != art::LayoutItem::Kind::Text) continue;
            ++texts;
            SCOPED_TRACE((w.skin + QStringLiteral(" text ") + item.id).toStdString());
            // Mean luma of the skin under the text box: above 150 for black text, below 100 for
            // white text.
            const double lum = arttest::meanLuminance(img, item.rect);
            if (item.darkText)
                EXPECT_GT(lum, 150.0) << "black text needs a light plate";
            else
                EXPECT_LT(lum, 100.0) << "white text needs a dark ground";
        }
    }
    // The test fails when the layouts hold no text items, so the checks above cannot pass by doing
    // nothing.
    EXPECT_GT(texts, 0);
}

}  // namespace
