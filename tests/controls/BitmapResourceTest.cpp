// Numbered bitmap resources come from the program folder.
#include <gtest/gtest.h>

#include "ControlsTestSupport.h"
#include "controls/BitmapResource.h"
#include "controls/ControlId.h"

namespace mirla {
namespace {

// ResourceFolder makes its temporary directory the program folder, which ProgramFolder reports
// with a trailing slash. A numbered resource is then <folder>/img/res/<number>.png.
TEST(BitmapResourceTest, LoadsByNumberFromTheProgramFolder) {
    test::ResourceFolder res;
    ASSERT_TRUE(res.valid());
    EXPECT_EQ(ProgramFolder(), res.path() + QStringLiteral("/"));
    EXPECT_EQ(BitmapResourcePath(159), res.path() + QStringLiteral("/img/res/159.png"));
    res.addSolid(159, QSize(48, 38), QColor(1, 2, 3));

    const QPixmap pic = LoadBitmapResource(159);
    ASSERT_FALSE(pic.isNull());
    EXPECT_EQ(pic.size(), QSize(48, 38));
    EXPECT_EQ(LoadBitmapResourceImage(159).pixelColor(5, 5), QColor(1, 2, 3));

    // Only 159 was written, so zero, a negative number and the next number all find no file. Both
    // loaders return a null result instead of failing.
    for (int missing : {0, -4, 160}) {
        EXPECT_TRUE(LoadBitmapResource(missing).isNull()) << missing;
        EXPECT_TRUE(LoadBitmapResourceImage(missing).isNull()) << missing;
    }
}

// The file exists but holds text, so loading fails the same way a missing file does.
TEST(BitmapResourceTest, UnreadableFileGivesNullPicture) {
    test::ResourceFolder res;
    QFile junk(BitmapResourcePath(300));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_TRUE(LoadBitmapResource(300).isNull());
}

TEST(ControlIdTest, IdAndName) {
    QObject control;
    // An object never given an id, and a null pointer, both read as 0.
    EXPECT_EQ(ControlId(&control), 0);
    EXPECT_EQ(ControlId(nullptr), 0);
    SetControlId(control, 1027, QStringLiteral("snapshot"));
    EXPECT_EQ(ControlId(&control), 1027);
    // SetControlId keeps the id in the ctrlId property and the name as the object name.
    EXPECT_EQ(control.property("ctrlId").toInt(), 1027);
    EXPECT_EQ(control.objectName(), QStringLiteral("snapshot"));
}

}  // namespace
}  // namespace mirla
