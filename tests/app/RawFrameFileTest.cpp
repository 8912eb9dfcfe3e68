/*
 * Tests RawFrameFile, which writes the shown 320 × 240 picture to a raw file and can put a standby
 * picture back in its place. The start-up check passes only when the raw file's folder exists and
 * is writable, and it must leave no file behind. A failed write returns false. RestoreStandbyFrame
 * copies the standby file over the raw path, creating the folder, and does nothing if the standby
 * file is missing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "app/RawFrameFile.h"

using namespace mirla;

namespace {
// A missing or unreadable file reads as an empty array.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(RawFrameFile, StartUpTestNeedsTheProgramDataFolderAndLeavesNoFile) {
    QTemporaryDir tmp;
    const QString raw = tmp.path() + "/ProgramData/tempraw";
    RawFrameFile file(raw.toStdString(), (tmp.path() + "/standby").toStdString());
    EXPECT_FALSE(file.TestRawFrameFile());  // only the exit creates the folder
    QDir().mkpath(tmp.path() + "/ProgramData");
    EXPECT_TRUE(file.TestRawFrameFile());
    EXPECT_FALSE(QFile::exists(raw));
    // Mode 0555 takes away write permission on ProgramData, so the start-up check must fail.
    if (::geteuid() != 0) {  // root ignores permissions
        ::chmod((tmp.path() + "/ProgramData").toLocal8Bit().constData(), 0555);
        EXPECT_FALSE(file.TestRawFrameFile());
    }
}

TEST(RawFrameFile, WritesTheShownPictureAsPackedTopDownBgr) {
    QTemporaryDir tmp;
    QDir().mkpath(tmp.path() + "/ProgramData");
    const QString raw = tmp.path() + "/ProgramData/tempraw";
    RawFrameFile file(raw.toStdString(), "");
    Bitmap32 display(320, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            std::uint8_t* p = display.row(y) + x * 4;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = 17;
        }
    std::vector<std::uint8_t> frame(320 * 240 * 4);
    ASSERT_TRUE(file.WriteRawFrame(display, frame.data()));
    const QByteArray bytes = ReadAll(raw);
    // 320 × 240 × 3 = 230400: three bytes per pixel and no row padding.
    ASSERT_EQ(bytes.size(), 230400);
    // Top-left pixel first; the fourth byte is dropped.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 0);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[3]), 1);  // x of the second pixel
    // Pixel (300, 239) sits at (239 × 320 + 300) × 3 = 230340, in the last block of the file, so
    // rows run top-down.
    const int at = (239 * 320 + 300) * 3;
    // Each pixel's bytes keep the display's first three bytes in order: x is 300 & 0xFF = 44, then
    // y = 239, then (300 ^ 239) & 0xFF = 195.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[at]), 300 & 0xFF);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[at + 1]), 239);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[at + 2]), (300 ^ 239) & 0xFF);
    // The frame buffer now holds the shown picture.
    EXPECT_EQ(frame[4 * 5], 5);
    EXPECT_FALSE(QFile::exists(raw + ".part"));
}

TEST(RawFrameFile, WriteFailureIsQuietAndExitRestoresTheStandbyPicture) {
    QTemporaryDir tmp;
    const QString raw = tmp.path() + "/ProgramData/tempraw";
    const QString standby = tmp.path() + "/tempraw";
    // 230400 bytes cycling through 0 to 250, so a byte-exact comparison shows the standby file was
    // copied whole.
    QByteArray pic(230400, '\0');
    for (int i = 0; i < pic.size(); ++i) pic[i] = static_cast<char>(i % 251);
    {
        QFile f(standby);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pic);
    }
    RawFrameFile file(raw.toStdString(), standby.toStdString());
    Bitmap32 display(320, 240);
    std::vector<std::uint8_t> frame(320 * 240 * 4);
    EXPECT_FALSE(file.WriteRawFrame(display, frame.data()));  // no ProgramData yet
    file.RestoreStandbyFrame();
    EXPECT_EQ(ReadAll(raw), pic);
    // A missing standby picture leaves the last frame in place.
    ASSERT_TRUE(file.WriteRawFrame(display, frame.data()));
    RawFrameFile noStandby(raw.toStdString(), (tmp.path() + "/missing").toStdString());
    noStandby.RestoreStandbyFrame();
    EXPECT_EQ(ReadAll(raw), QByteArray(230400, '\0'));
}
