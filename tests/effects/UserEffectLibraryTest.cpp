/*
 * Tests UserEffectLibrary against real files in a temporary folder. FindUserEffectFiles lists
 * candidate pictures, LoadAtStart decodes them into slots, AddUserEffect copies a picked picture
 * into the folder under a name prefixed by its kind, and DeleteUserEffect removes one. The library
 * maps list positions to up to 20 slots; the tests check that positions close up on delete while
 * freed slots are reused. Pictures come from fixtures::WritePicture and empty files from Touch.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "EffectFixtures.h"
#include "effects/UserEffectLibrary.h"

using namespace mirla;

namespace {

class UserEffectLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // The effect folder name contains a space. Picked files live in a separate pick folder, so the
    // copies show up as new files in the effect folder.
    QString Folder() const { return dir_.path() + QStringLiteral("/user effects"); }
    QString Outside(const QString& name) const { return dir_.path() + QStringLiteral("/pick/") + name; }
    QTemporaryDir dir_;
};

// Makes any missing parent folders, then creates or truncates an empty file, which does not decode
// as a picture.
bool Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

}  // namespace

TEST_F(UserEffectLibraryTest, FindsPngThenBmpThenJpgUpToTwenty) {
    // Two-digit zero padding makes name order equal number order.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Touch(Folder() + QStringLiteral("/j%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(Touch(Folder() + QStringLiteral("/p%1.png").arg(i, 2, 10, QLatin1Char('0'))));
    ASSERT_TRUE(Touch(Folder() + QStringLiteral("/notes.txt")));
    QDir().mkpath(Folder() + QStringLiteral("/folder.png"));  // a folder is no picture file
    // With 15 PNG and 10 JPG files, the 20 entries are all the PNGs by name, then only the first
    // five JPGs. The text file and the folder named .png take no place.
    const auto paths = UserEffectLibrary::FindUserEffectFiles(Folder());
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(paths[i], Folder() + QStringLiteral("/p%1.png").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(paths[15 + i], Folder() + QStringLiteral("/j%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
}

TEST_F(UserEffectLibraryTest, FindOrderAndFillers) {
    ASSERT_TRUE(Touch(Folder() + QStringLiteral("/b.JPG")));
    ASSERT_TRUE(Touch(Folder() + QStringLiteral("/a.jpg")));
    ASSERT_TRUE(Touch(Folder() + QStringLiteral("/c.bmp")));
    ASSERT_TRUE(Touch(Folder() + QStringLiteral("/z.png")));
    const auto paths = UserEffectLibrary::FindUserEffectFiles(Folder());
    // Order is by extension first (png, bmp, jpg), then by name. The extension's letter case does
    // not matter, so b.JPG follows a.jpg.
    EXPECT_EQ(paths[0], Folder() + QStringLiteral("/z.png"));
    EXPECT_EQ(paths[1], Folder() + QStringLiteral("/c.bmp"));
    EXPECT_EQ(paths[2], Folder() + QStringLiteral("/a.jpg"));
    EXPECT_EQ(paths[3], Folder() + QStringLiteral("/b.JPG"));  // extensions in any case
    // Unused places up to 20 hold the literal string null.
    for (int i = 4; i < 20; ++i) EXPECT_EQ(paths[i], QStringLiteral("null"));
    // A folder that does not exist gives only fillers.
    const auto none = UserEffectLibrary::FindUserEffectFiles(dir_.path() + QStringLiteral("/no"));
    EXPECT_EQ(none[0], QStringLiteral("null"));
}

TEST_F(UserEffectLibraryTest, KindsAtStart) {
    struct Case {
        const char* name;
        int w, h, kind;
    } cases[] = {
        {"a_square.png", 240, 240, kUserFace},
        {"b_wide.png", 320, 240, kUserBackground},
        {"BK_square.png", 240, 240, kUserBackground},
        {"FE_wide.png", 320, 240, kUserFace},
    };
    // A BK_ or FE_ prefix sets the kind whatever the shape. Without a prefix, a square picture is
    // a face and a wide one a background.
    for (const Case& c : cases)
        ASSERT_TRUE(fixtures::WritePicture(Folder() + QLatin1Char('/') + QLatin1String(c.name), c.w,
                                           c.h, QColor(10, 20, 30, 255)));
    ASSERT_TRUE(Touch(Folder() + QStringLiteral("/AA_broken.png")));  // does not decode
    UserEffectLibrary lib;
    lib.LoadAtStart(Folder());
    // Four of the five files load; the one that does not decode is skipped and not counted.
    ASSERT_EQ(lib.count(), 4);
    for (int i = 0; i < 4; ++i) {
        const UserEFDataTag* tag = lib.tag(i);
        ASSERT_NE(tag, nullptr);
        const QString name = QFileInfo(tag->path).fileName();
        // Positions need not follow the table order, so each tag is matched to its case by file
        // name.
        for (const Case& c : cases)
            if (name == QLatin1String(c.name)) {
                EXPECT_EQ(tag->type, c.kind) << c.name;
            }
        EXPECT_EQ(lib.slotOf(i), i);  // at start slots equal positions
    }
}

TEST_F(UserEffectLibraryTest, SmallPicturesKeepTheirSizeInTheCorner) {
    const QString pick = Outside(QStringLiteral("small.png"));
    ASSERT_TRUE(fixtures::WritePicture(pick, 100, 50, QColor(0, 0, 255, 255)));
    UserEffectLibrary lib;
    // The picked picture is 100 x 50, smaller than the frame. The timestamp argument becomes part
    // of the saved file's name.
    const auto added = lib.AddUserEffect(pick, kUserBackground, Folder(), QStringLiteral("20240101120000"));
    ASSERT_EQ(added.result, UserEffectLibrary::LoadResult::Loaded);
    const UserEffectSlot& s = lib.slot(lib.slotOf(added.position));
    // The full picture keeps the 100 x 50 picture at its top-left corner, with clear pixels
    // beyond. The thumbnail holds 25 x 12, a quarter of each side with 12.5 truncated. face and
    // faceThumb get the same corner placement.
    EXPECT_EQ(s.full.row(49)[99 * 4 + 3], 255);
    EXPECT_EQ(s.full.row(49)[100 * 4 + 3], 0);
    EXPECT_EQ(s.full.row(50)[0 + 3], 0);
    EXPECT_EQ(s.thumb.row(11)[24 * 4 + 3], 255);  // 25 x 12 in the thumbnail
    EXPECT_EQ(s.thumb.row(11)[25 * 4 + 3], 0);
    EXPECT_EQ(s.thumb.row(12)[0 + 3], 0);
    EXPECT_EQ(s.face.row(49)[99 * 4 + 3], 255);
    EXPECT_EQ(s.faceThumb.row(11)[24 * 4 + 3], 255);
    EXPECT_EQ(s.faceThumb.row(12)[3], 0);
}

TEST_F(UserEffectLibraryTest, AddedEffectsSurviveARestartWithTheirKind) {
    struct Case {
        const char* file;
        int kind;
        const char* savedExtension;
    } cases[] = {
        {"face.png", kUserFace, "png"},
        {"backdrop.jpg", kUserBackground, "jpg"},
        {"legacy.bmp", kUserBackground, "bmp"},
        // Neither found at start as they are: kept as PNG instead.
        {"photo.jpeg", kUserFace, "png"},
        {"in.dotted.folder/noextension", kUserBackground, "png"},
    };
    UserEffectLibrary lib;
    for (const Case& c : cases) {
        const QString pick = Outside(QLatin1String(c.file));
        // Only the file without an extension gets an explicit PNG format; the rest pass nullptr.
        const char* format = QString::fromLatin1(c.file).contains(QLatin1String("noext")) ? "PNG" : nullptr;
        ASSERT_TRUE(fixtures::WritePicture(pick, 240, 240, QColor(200, 100, 0, 255), format)) << c.file;
        const auto added = lib.AddUserEffect(pick, c.kind, Folder(), QStringLiteral("20240101120000"));
        ASSERT_EQ(added.result, UserEffectLibrary::LoadResult::Loaded) << c.file;
        // saved reports that the copy was written, and its suffix must match savedExtension.
        EXPECT_TRUE(added.saved) << c.file;
        EXPECT_EQ(QFileInfo(added.path).suffix(), QLatin1String(c.savedExtension)) << c.file;
        // The saved name starts with FE_ for faces and BK_ for backgrounds, followed by the
        // timestamp given.
        EXPECT_TRUE(QFileInfo(added.path).fileName().startsWith(
            c.kind == kUserFace ? QLatin1String("FE_2024") : QLatin1String("BK_2024")));
        EXPECT_TRUE(QFile::exists(pick)) << "the user's own file stays";
    }
    // Same second, same kind and extension (face.png, photo.jpeg kept as
    // PNG): a second name, not an overwrite of the first effect's file.
    EXPECT_NE(lib.tag(0)->path, lib.tag(3)->path);
    EXPECT_TRUE(QFile::exists(lib.tag(0)->path));

    // A second library reading the same folder must find all five effects and read each kind back
    // from the FE_ or BK_ prefix alone.
    UserEffectLibrary restarted;
    restarted.LoadAtStart(Folder());
    ASSERT_EQ(restarted.count(), 5);
    int faces = 0;
    for (int i = 0; i < 5; ++i) faces += restarted.kindOf(i) == kUserFace;
    EXPECT_EQ(faces, 2);
    for (int i = 0; i < 5; ++i) {
        const QString name = QFileInfo(restarted.tag(i)->path).fileName();
        EXPECT_EQ(restarted.kindOf(i), name.startsWith(QLatin1String("FE_")) ? kUserFace : kUserBackground);
    }
}

TEST_F(UserEffectLibraryTest, TwentyIsTheLimitAndUndecodableFilesAreRefused) {
    const QString pick = Outside(QStringLiteral("p.png"));
    ASSERT_TRUE(fixtures::WritePicture(pick, 8, 8, QColor(1, 2, 3, 255)));
    const QString junk = Outside(QStringLiteral("junk.png"));
    ASSERT_TRUE(Touch(junk));
    UserEffectLibrary lib;
    // An empty picked file is refused before anything is counted or copied.
    EXPECT_EQ(lib.AddUserEffect(junk, 0, Folder()).result, UserEffectLibrary::LoadResult::NotAPicture);
    EXPECT_EQ(lib.count(), 0);
    for (int i = 0; i < 20; ++i) {
        // All twenty adds use the same timestamp and alternate kinds 0 and 1, so each still needs
        // a file name of its own.
        ASSERT_EQ(lib.AddUserEffect(pick, i % 2, Folder(), QStringLiteral("20240101120000")).result,
                  UserEffectLibrary::LoadResult::Loaded);
    }
    EXPECT_TRUE(lib.full());
    // The 21st add is refused, and the file count of 20 shows it wrote nothing.
    EXPECT_EQ(lib.AddUserEffect(pick, 0, Folder()).result, UserEffectLibrary::LoadResult::NoFreeSlot);
    EXPECT_EQ(lib.count(), 20);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), 20);
}

TEST_F(UserEffectLibraryTest, DeleteFreesTheSlotAndClosesTheGap) {
    UserEffectLibrary lib;
    QStringList saved;
    for (int i = 0; i < 3; ++i) {
        const QString pick = Outside(QStringLiteral("p%1.png").arg(i));
        ASSERT_TRUE(fixtures::WritePicture(pick, 16, 16, QColor(i * 100, 0, 0, 255)));
        // The timestamps differ in their last digit, so the three saved files have distinct names.
        saved << lib.AddUserEffect(pick, kUserBackground, Folder(), QStringLiteral("2024010112000%1").arg(i)).path;
    }
    // Deleting position 0 removes its file and moves later positions down. Positions 0 and 1 then
    // map to slots 1 and 2, and slot 0 is marked unused with its pictures freed.
    ASSERT_TRUE(lib.DeleteUserEffect(0));
    EXPECT_FALSE(QFile::exists(saved[0]));
    EXPECT_TRUE(QFile::exists(saved[1]));
    EXPECT_EQ(lib.count(), 2);
    EXPECT_EQ(lib.slotOf(0), 1);
    EXPECT_EQ(lib.slotOf(1), 2);
    EXPECT_FALSE(lib.slot(0).used);
    EXPECT_TRUE(lib.slot(0).full.empty());

    // The next effect takes the freed slot 0 but goes to the end of the list.
    const QString pick = Outside(QStringLiteral("new.png"));
    ASSERT_TRUE(fixtures::WritePicture(pick, 16, 16, QColor(0, 0, 9, 255)));
    // The new effect fills the lowest free slot, 0, yet is appended as position 2.
    const auto added = lib.AddUserEffect(pick, kUserFace, Folder(), QStringLiteral("20240101120009"));
    EXPECT_EQ(added.position, 2);
    EXPECT_EQ(lib.slotOf(2), 0);
    EXPECT_EQ(lib.kindOf(2), kUserFace);

    // Position 3 is past the end and -1 is before the start. Lookups of unknown positions give -1
    // and nullptr.
    EXPECT_FALSE(lib.DeleteUserEffect(3));
    EXPECT_FALSE(lib.DeleteUserEffect(-1));
    EXPECT_EQ(lib.slotOf(7), -1);
    EXPECT_EQ(lib.tag(7), nullptr);
}

TEST_F(UserEffectLibraryTest, FillersAreNeverReadAsFiles) {
    // A picture that happens to be called "null" in the current folder is
    // not a user effect.
    ASSERT_TRUE(fixtures::WritePicture(dir_.path() + QStringLiteral("/null"), 8, 8,
                                       QColor(1, 2, 3, 255), "PNG"));
    const QString before = QDir::currentPath();
    // The current folder is switched to where the file named null sits, so a filler read as a
    // relative path would find a picture.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    UserEffectLibrary lib;
    lib.LoadAtStart(Folder());
    // The current folder is restored before the check, so a failing count does not leave later
    // tests in the temporary folder.
    QDir::setCurrent(before);
    // The effect folder was never created, so the search gives only fillers and nothing loads.
    EXPECT_EQ(lib.count(), 0);
}
