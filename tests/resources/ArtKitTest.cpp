// The renderer's own pieces: the picture list, the raw frame conversion, the
// skin's key colour rule and the window layout list.

#include <gtest/gtest.h>

#include <QPainter>

#include "ArtTestSupport.h"
#include "IconSet.h"
#include "PictureList.h"
#include "PictureRenderer.h"
#include "PictureWriter.h"
#include "SkinCanvas.h"
#include "WindowLayout.h"

namespace {

TEST(PictureListTest, ReadsEntriesAndTheirRoots) {
    art::PictureList list;
    QString error;
    ASSERT_TRUE(list.parse(QStringLiteral("# comment\n\n"
                                          "img/bk/Main Panel W.bmp | 570x525 | skin main\n"
                                          "welcome/144.png | 56x60 | welcome walker 0\n"
                                          "tempraw | 320x240 | standby\n"),
                           &error))
        << error.toStdString();
    ASSERT_EQ(list.entries().size(), 3u);
    const art::PictureEntry& skin = list.entries()[0];
    EXPECT_EQ(skin.path, QStringLiteral("img/bk/Main Panel W.bmp"));  // spaces survive
    EXPECT_EQ(skin.width, 570);
    EXPECT_EQ(skin.height, 525);
    EXPECT_EQ(skin.painter, QStringList({QStringLiteral("skin"), QStringLiteral("main")}));
    EXPECT_EQ(skin.format(), art::PictureFormat::Bmp24);
    EXPECT_EQ(skin.root(), art::PictureRoot::ProgramFolder);
    const art::PictureEntry& walker = list.entries()[1];
    EXPECT_EQ(walker.root(), art::PictureRoot::Welcome);
    EXPECT_EQ(walker.relativePath(), QStringLiteral("144.png"));
    EXPECT_EQ(walker.format(), art::PictureFormat::Png);
    EXPECT_EQ(list.entries()[2].format(), art::PictureFormat::RawBgr);
}

// Each case is parsed alone into a fresh list. Parsing must fail with an error that begins with
// "line " and leave no entries, even in the duplicate case, whose first line is valid on its own.
TEST(PictureListTest, RejectsMalformedLinesWithTheirLineNumber) {
    struct Case { const char* text; const char* why; };
    const Case cases[] = {
        {"a.png | 10x10", "missing painter field"},
        {"a.png | 10by10 | icon", "size not WxH"},
        {"a.png | 0x10 | icon", "zero width"},
        {"a.png | 10x10 |  ", "empty painter"},
        {"../a.png | 10x10 | icon", "path leaves the folder"},
        {"/abs.png | 10x10 | icon", "absolute path"},
        {"img\\a.png | 10x10 | icon", "backslash path"},
        {"a.png | 10x10 | icon\na.png | 20x20 | icon", "duplicate path"},
    };
    for (const Case& c : cases) {
        art::PictureList list;
        QString error;
        EXPECT_FALSE(list.parse(QString::fromUtf8(c.text), &error)) << c.why;
        EXPECT_TRUE(error.startsWith(QStringLiteral("line "))) << c.why;
        EXPECT_TRUE(list.entries().empty()) << c.why;
    }
}

// The four pixels have distinct channel values, so any swap of channels or rows changes the
// output.
TEST(RawFrameTest, WritesBlueGreenRedTopRowFirst) {
    QImage img(2, 2, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgb(10, 20, 30));
    img.setPixel(1, 0, qRgb(40, 50, 60));
    img.setPixel(0, 1, qRgb(70, 80, 90));
    img.setPixel(1, 1, qRgb(100, 110, 120));
    const QByteArray raw = art::toRawBgr(img);
    // Twelve bytes, three per pixel for four pixels, with no row padding and no header.
    const QByteArray expected("\x1e\x14\x0a\x3c\x32\x28\x5a\x50\x46\x78\x6e\x64", 12);
    EXPECT_EQ(raw, expected);
}

// finish() is expected to fill the rounded corners with pure red, the key colour, and to keep the
// straight edges midway as part of the window.
TEST(SkinCanvasTest, OutsideBecomesKeyColourAndInsideNeverIs) {
    art::SkinCanvas canvas(60, 40, 12);
    {
        // Something pure red inside the window must not punch a hole into it.
        QPainter p(&canvas.image());
        // The square covers x 20..23 and y 15..18, so (21, 16) lies inside it.
        p.fillRect(QRect(20, 15, 4, 4), QColor(255, 0, 0));
    }
    const QImage out = canvas.finish();
    ASSERT_EQ(out.size(), QSize(60, 40));
    for (const QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(59, 39)})
        EXPECT_EQ(out.pixel(corner) & 0xffffff, 0xff0000u) << corner.x() << "," << corner.y();
    EXPECT_NE(out.pixel(21, 16) & 0xffffff, 0xff0000u);
    // Pure red drawn inside the window comes out with red 254, one step off the key, so it is not
    // treated as outside.
    EXPECT_EQ(qRed(out.pixel(21, 16)), 254);
    EXPECT_NE(out.pixel(30, 20) & 0xffffff, 0xff0000u);
    // The straight edges away from the corners belong to the window.
    EXPECT_NE(out.pixel(30, 0) & 0xffffff, 0xff0000u);
    EXPECT_NE(out.pixel(0, 20) & 0xffffff, 0xff0000u);
}

// ensureGuiApp() comes first because the painters need a QGuiApplication for fonts. Each painter
// string is split on spaces like a list entry. renderPicture must return a null image and an error
// that names the entry's line, taken from e.line = 7.
TEST(RendererTest, UnknownPainterOrArgumentsFailWithAMessage) {
    arttest::ensureGuiApp();
    art::IconSet icons;
    ASSERT_TRUE(icons.load(arttest::sourceFile(QStringLiteral("icons"))));
    const char* painters[] = {"nothing", "skin attic", "button camera sideways plain",
                              "button no-such-icon normal plain", "anim firework 11", "anim firework x",
                              "welcome walker 9", "face moustache", "layer aquarium"};
    for (const char* painter : painters) {
        art::PictureEntry e;
        e.path = QStringLiteral("x.png");
        e.width = 40;
        e.height = 30;
        e.line = 7;
        e.painter = QString::fromUtf8(painter).split(QLatin1Char(' '));
        QString error;
        EXPECT_TRUE(art::renderPicture(e, icons, &error).isNull()) << painter;
        EXPECT_TRUE(error.contains(QStringLiteral("line 7"))) << painter;
    }
}

// Renders one lightning entry twice and compares the images pixel for pixel. The IconSet stays
// unloaded and the error text is not checked.
TEST(RendererTest, AnimationsAreTheSameOnEveryRun) {
    // The build must be reproducible: the generators use their own seeded numbers.
    arttest::ensureGuiApp();
    art::IconSet icons;
    art::PictureEntry e;
    e.path = QStringLiteral("f.png");
    e.width = 160;
    e.height = 120;
    e.painter = QStringList{QStringLiteral("anim"), QStringLiteral("lightning"), QStringLiteral("0")};
    QString error;
    EXPECT_EQ(art::renderPicture(e, icons, &error), art::renderPicture(e, icons, &error));
}

// A "[skin path]" header starts a window, and each following line is "id | x,y,w,h | kind". The
// kind is a picture path, "text" or "text-dark" with a quoted sample, or "area". The sample keeps
// its words but loses its quotes.
TEST(WindowLayoutTest, ParsesControlsAndRejectsBadLines) {
    art::WindowLayoutList list;
    QString error;
    ASSERT_TRUE(list.parse(QStringLiteral("[img/a.bmp]\n"
                                          "1027 | 39,31,48,38 | img/res/159.png\n"
                                          "label | 90,290,82,17 | text-dark \"Transparency\"\n"
                                          "1004 | 96,33,320,240 | area\n"),
                           &error));
    ASSERT_EQ(list.windows().size(), 1u);
    const auto& items = list.windows()[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, art::LayoutItem::Kind::Picture);
    EXPECT_EQ(items[0].rect, QRect(39, 31, 48, 38));
    EXPECT_EQ(items[1].kind, art::LayoutItem::Kind::Text);
    EXPECT_TRUE(items[1].darkText);
    EXPECT_EQ(items[1].sample, QStringLiteral("Transparency"));
    for (const char* bad : {"1 | 1,2,3 | area", "1 | 1,2,3,4 | sofa", "1 | 1,2,3,4 | img/../x.png",
                            "1 | 1,2,3,4"}) {
        art::WindowLayoutList l;
        // Each bad line follows a valid header, so only the item line can cause the failure.
        EXPECT_FALSE(l.parse(QStringLiteral("[s.bmp]\n") + QString::fromUtf8(bad), &error)) << bad;
    }
    art::WindowLayoutList orphan;
    // An item line with no preceding header must be rejected.
    EXPECT_FALSE(orphan.parse(QStringLiteral("1 | 1,2,3,4 | area"), &error));
}

}  // namespace
