/*
 * Tests photo naming, time stamps and JPEG saving. PhotoFileName is given an existence callback,
 * so each case fakes the files already on disk with a set. SavePhoto runs against a real temporary
 * folder, once where the folder must still be created and once where it can't be.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "app/Photos.h"

using namespace mirla;

// A number is added only when the plain name is taken, and it is the first free suffix from 1. A
// lone photo_T_1.jpg does not block the plain name.
TEST(PhotoFileName, NumbersOnlyWhenTheNameIsTaken) {
    struct Case {
        QSet<QString> existing;
        const char* expected;
    } cases[] = {
        {{}, "/s/photo_T.jpg"},
        {{"/s/photo_T.jpg"}, "/s/photo_T_1.jpg"},
        {{"/s/photo_T.jpg", "/s/photo_T_1.jpg"}, "/s/photo_T_2.jpg"},
        {{"/s/photo_T_1.jpg"}, "/s/photo_T.jpg"},
    };
    for (const auto& c : cases) {
        const auto exists = [&](const QString& n) { return c.existing.contains(n); };
        EXPECT_EQ(PhotoFileName("/s", "T", exists), QString::fromLatin1(c.expected));
    }
}

TEST(FormatLocalTime, FourteenDigitsAndEmptyOnFailure) {
    EXPECT_TRUE(QRegularExpression("^\\d{14}$").match(FormatLocalTime("%Y%m%d%H%M%S")).hasMatch());
    EXPECT_TRUE(FormatLocalTime("").isEmpty());
}

TEST(SavePhoto, WritesAQuality100JpegAndCreatesTheFolder) {
    QTemporaryDir tmp;
    const QString folder = tmp.path() + "/Documents/Mirla";  // no Documents yet
    Bitmap32 bmp(320, 240);
    // The saved picture reads back as red 200, green 120, blue 30, so fill takes its bytes as
    // blue, green, red, alpha. The tolerance of 2 allows for JPEG rounding.
    bmp.fill(30, 120, 200, 255);
    EXPECT_GE(FindEncoder("image/jpeg"), 0);
    EXPECT_EQ(FindEncoder("image/JPEG"), -1);  // exact, case-sensitive
    const QString first = SavePhoto(folder, bmp);
    const QString second = SavePhoto(folder, bmp);
    // Two saves in a row must not share a name.
    EXPECT_NE(first, second);
    const QImage img(first, "JPEG");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(320, 240));
    const QRgb c = img.pixel(160, 120);
    EXPECT_NEAR(qRed(c), 200, 2);
    EXPECT_NEAR(qGreen(c), 120, 2);
    EXPECT_NEAR(qBlue(c), 30, 2);
}

TEST(SavePhoto, UnwritableFolderStillNamesTheFile) {
    QTemporaryDir tmp;
    QFile blocker(tmp.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // A plain file named "file" sits in the path, so the folder under it can't be created.
    const QString folder = tmp.path() + "/file/deeper";  // cannot be a folder
    Bitmap32 bmp(320, 240);
    const QString name = SavePhoto(folder, bmp);
    // Even when the save fails, the name it would have used is returned, under folder/photo_.
    EXPECT_TRUE(name.startsWith(folder + "/photo_"));
    EXPECT_FALSE(QFile::exists(name));
}
