/*
 * Gives the control tests one QApplication, which a gtest global environment creates before the
 * first test and destroys after the last. ResourceFolder makes a fresh temporary directory, with
 * an img/res subfolder, the program folder while it lives. The other helpers write solid images as
 * numbered resources, sample a widget's rendering, show windows and move the pointer away.
 */
#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QTest>
#include <memory>

#include "controls/BitmapResource.h"

namespace mirla::test {
namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // These are static so that argc and argv outlive SetUp, because QApplication needs them to
        // stay valid for its whole life.
        static int argc = 1;
        static char name[] = "controls_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

ResourceFolder::ResourceFolder() {
    QDir(dir_.path()).mkpath(QStringLiteral("img/res"));
    SetProgramFolder(dir_.path());
}

// The body runs before dir_ is destroyed, so the program folder setting is cleared while the
// temporary directory still exists.
ResourceFolder::~ResourceFolder() { SetProgramFolder(QString()); }

void ResourceFolder::addSolid(int id, QSize size, const QColor& color) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(color);
    addImage(id, img);
}

void ResourceFolder::addImage(int id, const QImage& image) {
    // ASSERT_TRUE in a void helper returns only from the helper, so the calling test keeps
    // running. QImage picks the PNG format from the file suffix.
    ASSERT_TRUE(image.save(BitmapResourcePath(id)));
}

QColor PixelOf(QWidget& widget, QPoint at) {
    const QImage shot = widget.grab().toImage();
    return shot.pixelColor(at);
}

void ShowWindow(QWidget& window, QPoint at) {
    window.move(at);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void ParkCursor() { QCursor::setPos(QPoint(3000, 3000)); }

}  // namespace mirla::test
