// The pictures of the built program folder: every file the program opens, in
// the size and format it expects, with transparency where it is laid over
// the live picture.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "ArtTestSupport.h"

namespace {

using arttest::coverage;
using arttest::loadBuilt;
using arttest::meanAlpha;

// Joins a path onto the built program folder, which arttest::programFolder takes from a build-time
// macro, so every test reads the files the build wrote and not the art sources.
QString builtPath(const QString& relative) { return QDir(arttest::programFolder()).filePath(relative); }

// Converts to ARGB32 so that pixel(), qAlpha() and the coverage helpers see every PNG or BMP the
// same way. A missing file gives a null image, so callers check isNull() before using it.
QImage built(const QString& relative) {
    return QImage(builtPath(relative)).convertToFormat(QImage::Format_ARGB32);
}

// Bits per pixel from a BMP file's header.
int bmpBitsPerPixel(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM")) return -1;
    // Little-endian: byte 28 is the low byte and byte 29 the high byte. The bytes 0x18 and 0x00
    // give 24.
    return static_cast<uchar>(head[28]) | (static_cast<uchar>(head[29]) << 8);
}

// Every test here walks the loaded picture list or built files. pictureList() swaps in an empty
// list when pictures.txt fails to parse, so this SetUp assertion is where a broken list shows up.
// A fatal failure in SetUp keeps the test body from running.
class ArtFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(arttest::pictureList().entries().empty()) << "picture list did not load";
    }
};

// Checks each entry in list order. The ASSERT on existence returns from the whole test, so the
// first missing file hides any later ones.
TEST_F(ArtFilesTest, EveryListedPictureIsBuiltInItsSizeAndFormat) {
    for (const art::PictureEntry& e : arttest::pictureList().entries()) {
        SCOPED_TRACE(e.path.toStdString());
        // Entries whose root is Welcome live in the welcome pictures folder and all others in the
        // program folder. relativePath() drops the root prefix, so "welcome/144.png" becomes
        // "144.png".
        const QString root = e.root() == art::PictureRoot::Welcome ? arttest::welcomeFolder()
                                                                   : arttest::programFolder();
        const QString file = QDir(root).filePath(e.relativePath());
        ASSERT_TRUE(QFileInfo::exists(file));
        switch (e.format()) {
            case art::PictureFormat::RawBgr:
                // The raw frame file has no header, so its byte count is the only check: width ×
                // height × 3. For 320x240 that is 230400. The cast to qint64 comes before the
                // multiply so a large size cannot overflow int.
                EXPECT_EQ(QFileInfo(file).size(), static_cast<qint64>(e.width) * e.height * 3);
                break;
            case art::PictureFormat::Bmp24: {
                // The bit depth is read from the header because QImageReader would report the size
                // of a BMP in any depth.
                EXPECT_EQ(bmpBitsPerPixel(file), 24);
                EXPECT_EQ(QImageReader(file).size(), QSize(e.width, e.height));
                break;
            }
            case art::PictureFormat::Png: {
                QImageReader reader(file);
                // QImageReader detects the format from the content, so a file that is named .png
                // but stored as something else fails here.
                EXPECT_EQ(reader.format(), QByteArray("png"));
                EXPECT_EQ(reader.size(), QSize(e.width, e.height));
                break;
            }
        }
    }
}

// Each id names img/res/<id>.png. Each image must match its group's size, and more than 30% of its
// pixels must have alpha of at least 128, the default threshold of coverage().
TEST_F(ArtFilesTest, ControlBitmapsHaveTheSizesOfTheirControls) {
    // Button, check box and slider pictures by resource number, with the size
    // of the control that shows them (every state of every skinned window).
    struct Group { int w, h; std::initializer_list<int> ids; };
    const Group groups[] = {
        {48, 38, {159, 161, 160, 281}},
        {48, 39, {162, 164, 163, 282, 165, 167, 166, 290, 168, 171, 169, 289, 310, 312, 313, 311,
                  150, 152, 151, 280, 153, 155, 154, 285, 147, 149, 148, 284, 315, 317, 318, 316}},
        {63, 55, {139, 141, 140, 286}},
        {62, 54, {226, 227, 228, 287}},
        {62, 55, {277, 278, 279, 288}},
        {33, 14, {143, 144, 142, 292, 180, 181, 182, 291}},
        {48, 34, {269, 270, 271, 283, 302, 304, 305, 303}},
        {47, 33, {319, 321, 322, 320}},
        {241, 8, {145, 146}},
        {198, 8, {272, 273}},
        {49, 29, {210, 211, 212, 308, 213, 214, 215, 309, 222, 223, 224}},
        {49, 27, {199, 208, 209, 205, 206, 207, 202, 203, 204, 348, 337, 339, 340, 338,
                  329, 331, 332, 330, 333, 335, 336, 334}},
        {23, 25, {216, 217, 218, 307, 219, 220, 221, 306}},
        {44, 33, {187, 189, 188, 328, 184, 186, 185, 327}},
        {26, 26, {323, 325, 326}},
        {42, 32, {229, 230, 231}},
        {43, 32, {232, 233, 234}},
        {24, 24, {196, 198, 197, 263, 264, 265, 246, 247, 248}},
        {48, 47, {266, 267, 268, 260, 261, 262}},
        {58, 34, {173, 175, 174, 177, 179, 178}},
        {150, 25, {294, 296, 297}},
        {37, 21, {249, 250, 251}},
        {15, 15, {253, 254, 255, 256, 257, 258}},
    };
    // seen spans all groups, so an id listed in two different groups is reported as well as one
    // repeated inside a group.
    QSet<int> seen;
    for (const Group& g : groups) {
        for (int id : g.ids) {
            SCOPED_TRACE(id);
            // This is an EXPECT, so a duplicate is reported and the picture is still checked.
            EXPECT_FALSE(seen.contains(id)) << "listed twice in this table";
            seen.insert(id);
            const QImage img = built(QStringLiteral("img/res/%1.png").arg(id));
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), QSize(g.w, g.h));
            EXPECT_GT(coverage(img, img.rect()), 0.3) << "a button picture should be mostly solid";
        }
    }
}

// Every pair within a set is compared for exact pixel equality, and any identical pair fails. A
// set of four gives six comparisons and a set of two gives one.
TEST_F(ArtFilesTest, ButtonStatesLookDifferent) {
    // normal, pressed, hover (and disabled where the window has one) of one button
    // must be told apart by eye.
    const std::initializer_list<int> sets[] = {{159, 161, 160, 281}, {165, 167, 166, 290},
                                               {139, 141, 140, 286}, {173, 175, 174},
                                               {253, 254, 255}, {145, 146}};
    for (const auto& ids : sets) {
        std::vector<QImage> pics;
        for (int id : ids) pics.push_back(built(QStringLiteral("img/res/%1.png").arg(id)));
        for (size_t a = 0; a < pics.size(); ++a)
            for (size_t b = a + 1; b < pics.size(); ++b)
                EXPECT_NE(pics[a], pics[b]) << *(ids.begin() + a) << " vs " << *(ids.begin() + b);
    }
}

// Each face picture must be 240x240. The checked inner square QRect(92, 92, 56, 56) covers x and y
// 92..147, which is 3136 pixels, so fewer than 377 of them may have alpha of at least 128.
TEST_F(ArtFilesTest, FacePicturesLeaveTheFaceVisible) {
    // The face square lies in the middle third (80..160); its inner part must
    // stay mostly clear, while the picture itself draws something around it.
    const char* names[] = {"fireball", "hat", "border_flower", "border_headache", "crown",
                           "border_mountain", "border_music", "idol", "border_smallpepole",
                           "border_spire", "mouse", "border_Yankees"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QImage img = built(QStringLiteral("img/funny pictures/for face/%1.png").arg(QLatin1String(name)));
        ASSERT_EQ(img.size(), QSize(240, 240));
        EXPECT_LT(coverage(img, QRect(92, 92, 56, 56)), 0.12);
        // More than 3% of the 57600 pixels, that is over 1728, must be at least half opaque.
        EXPECT_GT(coverage(img, img.rect()), 0.03) << "hardly anything drawn";
        // The point (120, 110) is on the vertical centre line, just above the middle, and must be
        // fully transparent.
        EXPECT_EQ(qAlpha(img.pixel(120, 110)), 0) << "the eyes' height is clear";
    }
}

// Layers are 320x240. The probe QRect(130, 90, 60, 60) covers x 130..189 and y 90..149, centred on
// the image middle (160, 120). Its mean alpha must stay under 40 of 255, while the whole image's
// mean must exceed 12 so the layer is not empty.
TEST_F(ArtFilesTest, LayersKeepTheCentreTransparent) {
    const char* names[] = {"bowbow", "neon_glow", "moon", "Love", "tv", "light02", "light01",
                           "sunflower", "monkey", "lion"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QImage img = built(QStringLiteral("img/funny pictures/for layer/%1.png").arg(QLatin1String(name)));
        ASSERT_EQ(img.size(), QSize(320, 240));
        EXPECT_LT(meanAlpha(img, QRect(130, 90, 60, 60)), 40.0);
        EXPECT_GT(meanAlpha(img, img.rect()), 12.0) << "nothing drawn";
    }
}

// Samples every second pixel in both directions and adds the absolute differences of all four
// channels, so each sample contributes 0..1020. The sum is divided by (w/2)·(h/2), which for
// 320x240 is exactly the 19200 samples taken. b is read at a's coordinates, so both images are
// meant to be the same size, which the caller asserts before.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0.0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) +
                   std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (a.width() / 2.0 * a.height() / 2.0);
}

// Loads frames 1..11 of each animation. Both %1 take the name and %2 is n zero-padded to two
// digits, so n = 3 gives "Fire/Fire_0003.png" and n = 11 gives "Fire_0011.png".
TEST_F(ArtFilesTest, AnimationsMoveAndLoopWithoutAJump) {
    for (const char* name : {"Fire", "Lighting"}) {
        SCOPED_TRACE(name);
        std::vector<QImage> frames;
        for (int n = 1; n <= 11; ++n) {
            const QImage img = built(QStringLiteral("img/funny pictures/for IP/%1/%1_00%2.png")
                                         .arg(QLatin1String(name))
                                         .arg(n, 2, 10, QLatin1Char('0')));
            ASSERT_EQ(img.size(), QSize(320, 240)) << n;
            // minAlpha 8 also counts faint glow pixels. More than 1% of the frame, that is over
            // 768 pixels, must be at least that opaque.
            EXPECT_GT(coverage(img, img.rect(), 8), 0.01) << n << " is empty";
            // A mean alpha below 130 over the 60x60 square around (160, 130) leaves the face
            // behind partly visible.
            EXPECT_LT(meanAlpha(img, QRect(130, 100, 60, 60)), 130.0) << n << " hides the face";
            frames.push_back(img);
        }
        // The 11 frames give 10 consecutive steps. A step with a mean difference under 0.5 counts
        // as standing still, and at most two such steps are allowed.
        double largestStep = 0.0;
        int still = 0;
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const double d = meanDifference(frames[i], frames[i + 1]);
            largestStep = std::max(largestStep, d);
            if (d < 0.5) ++still;
        }
        EXPECT_LE(still, 2) << "the animation hardly moves";
        // The wrap from the last picture to the first is no bigger a step than the others.
        EXPECT_LE(meanDifference(frames.back(), frames.front()), largestStep * 1.05);
    }
}

// The welcome background must be 258x91 and have an alpha channel, and its top-left corner must be
// fully transparent. The nine walker frames 144..152 are each checked for size, fit and clipping.
TEST_F(ArtFilesTest, WelcomePicturesFitTheWindowAndAreNotCut) {
    const QImage back(QDir(arttest::welcomeFolder()).filePath(QStringLiteral("135.png")));
    ASSERT_EQ(back.size(), QSize(258, 91));
    EXPECT_TRUE(back.hasAlphaChannel());
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0) << "rounded, see-through corners";
    for (int id = 144; id <= 152; ++id) {
        SCOPED_TRACE(id);
        const QImage f = QImage(QDir(arttest::welcomeFolder()).filePath(QStringLiteral("%1.png").arg(id)))
                             .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(f.isNull());
        // Only width and height ranges are fixed, so frames may differ slightly in size.
        EXPECT_GE(f.width(), 50);
        EXPECT_LE(f.width(), 65);
        EXPECT_GE(f.height(), 57);
        EXPECT_LE(f.height(), 63);
        // Drawn at (x, 25) over a 91-high background: must end inside it.
        EXPECT_LE(25 + f.height(), 91);
        // The figure is not clipped by the frame's edges.
        EXPECT_LT(coverage(f, QRect(0, 0, 1, f.height()), 100), 0.01);
        EXPECT_LT(coverage(f, QRect(f.width() - 1, 0, 1, f.height()), 100), 0.01);
        // The top row must hold no pixel with alpha of at least 100 at all.
        EXPECT_EQ(coverage(f, QRect(0, 0, f.width(), 1), 100), 0.0);
        EXPECT_GT(coverage(f, f.rect()), 0.15);
    }
}

// Checks the remaining small files by size and transparency, and a few only by existence or by
// loading.
TEST_F(ArtFilesTest, SmallPicturesOfTheProgramFolder) {
    const QImage rec = built(QStringLiteral("img/others/REC.png"));
    EXPECT_EQ(rec.size(), QSize(50, 25));
    EXPECT_EQ(qAlpha(rec.pixel(0, 0)), 0) << "drawn over the picture with per-pixel alpha";
    const QImage still = built(QStringLiteral("img/others/default_img W.png"));
    EXPECT_EQ(still.size(), QSize(320, 240));
    // This reads the file without built(), because converting to ARGB32 would always add an alpha
    // channel and hide what the file stores.
    EXPECT_FALSE(QImage(builtPath(QStringLiteral("img/others/default_img W.png"))).hasAlphaChannel())
        << "read as three colour planes";
    const QImage icon = built(QStringLiteral("img/res/128.png"));
    // The icon must be square with a fully transparent top-left corner.
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_TRUE(QFileInfo::exists(builtPath(QStringLiteral("mirla.png"))));
    EXPECT_TRUE(QFileInfo::exists(builtPath(QStringLiteral("mirla.desktop"))));
    // A null result means Qt could not read the BMP.
    EXPECT_FALSE(built(QStringLiteral("img/others/slidervalue.bmp")).isNull());
    EXPECT_FALSE(built(QStringLiteral("img/others/listback.bmp")).isNull());
}

// 230400 bytes is 320 × 240 × 3, one frame in the raw layout written by toRawBgr: three bytes per
// pixel, top row first, no header.
TEST_F(ArtFilesTest, StandbyFrameIsAPictureInTheRawFrameFormat) {
    QFile f(builtPath(QStringLiteral("tempraw")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    ASSERT_EQ(raw.size(), 230400);
    // A card with a picture on it, not a flat fill: many distinct colours, and
    // the warm emblem in the middle is brighter than the corners.
    QSet<quint32> colours;
    // Samples every seventh pixel (21 bytes), about 10971 samples. The check i + 2 < size keeps
    // the three-byte read inside the buffer. Each sample packs the bytes into one 24-bit key, and
    // << binds tighter than |.
    for (int i = 0; i + 2 < raw.size(); i += 3 * 7)
        colours.insert(static_cast<uchar>(raw[i]) | static_cast<uchar>(raw[i + 1]) << 8 |
                       static_cast<uchar>(raw[i + 2]) << 16);
    EXPECT_GT(colours.size(), 50);
    // In blue, green, red order the red byte is the third of each pixel. For (120, 112) the index
    // is (112·320 + 120)·3 + 2 = 107882, and for (2, 2) it is 1928.
    auto red = [&](int x, int y) { return static_cast<uchar>(raw[(y * 320 + x) * 3 + 2]); };
    // Both uchar values are promoted to int, so adding 60 cannot wrap. The middle must be more
    // than 60 red steps above the corner.
    EXPECT_GT(red(160 - 40, 112), red(2, 2) + 60);
}

}  // namespace
