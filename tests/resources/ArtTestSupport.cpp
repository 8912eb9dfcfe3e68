/*
 * Gives the tests one offscreen QGuiApplication, the program, welcome and source folders fixed at
 * build time by macros, a picture list parsed once from pictures.txt, and pixel averages over
 * rectangles. Call ensureGuiApp before running any painter that draws text. A global googletest
 * environment destroys the application when the run ends. coverage, meanAlpha and meanLuminance
 * all go through meanOver, which clips the rectangle to the image first.
 */
#include "ArtTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <memory>

#include "ContactSheet.h"

namespace arttest {

namespace {

// QGuiApplication takes argc by reference and keeps argv, so both live at namespace scope for as
// long as the application does.
int g_argc = 1;
char g_name[] = "art_test";
char* g_argv[] = {g_name, nullptr};
std::unique_ptr<QGuiApplication> g_app;

// Ends the application before static destruction, which Qt does not survive.
class GuiEnvironment : public ::testing::Environment {
public:
    void TearDown() override { g_app.reset(); }
};

// Registered during static initialisation, so the environment exists before RUN_ALL_TESTS.
// googletest owns the object, and the pointer is kept only to force the call.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace

void ensureGuiApp() {
    if (!QCoreApplication::instance()) {
        // The offscreen platform is chosen before construction, so no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        g_app = std::make_unique<QGuiApplication>(g_argc, g_argv);
    }
}

QString programFolder() { return QStringLiteral(MIRLA_BIN_DIR); }
QString welcomeFolder() { return QStringLiteral(MIRLA_WELCOME_PICTURES_DIR); }

QString sourceFile(const QString& relative) {
    return QDir(QStringLiteral(MIRLA_SOURCE_DIR "/resources/art")).filePath(relative);
}

const art::PictureList& pictureList() {
    static const art::PictureList list = [] {
        art::PictureList l;
        QString error;
        // On a load error the list becomes empty and the message is dropped. The ArtFilesTest
        // fixture's assertion on an empty list reports it instead.
        if (!l.load(sourceFile(QStringLiteral("pictures.txt")), &error)) l = art::PictureList();
        return l;
    }();
    return list;
}

// Linear search by exact path. It returns a pointer into the static list, valid for the whole run,
// or nullptr when no entry matches.
const art::PictureEntry* findEntry(const QString& path) {
    for (const art::PictureEntry& e : pictureList().entries())
        if (e.path == path) return &e;
    return nullptr;
}

QImage loadBuilt(const art::PictureEntry& e) {
    const QString root = e.root() == art::PictureRoot::Welcome ? welcomeFolder() : programFolder();
    const QString file = QDir(root).filePath(e.relativePath());
    // The raw frame has no header, so the entry's own width and height are needed to decode it.
    if (e.format() == art::PictureFormat::RawBgr) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return art::fromRawBgr(f.readAll(), e.width, e.height).convertToFormat(QImage::Format_ARGB32);
    }
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

namespace {
// Averages value(pixel) over rect clipped to the image, with bottom and right inclusive. An empty
// intersection returns 0 instead of dividing by zero. QRect(0, 0, 1, 60) averages 60 pixels.
template <typename F>
double meanOver(const QImage& img, const QRect& rect, F value) {
    const QRect r = rect.intersected(img.rect());
    if (r.isEmpty()) return 0.0;
    double sum = 0.0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) sum += value(img.pixel(x, y));
    return sum / (static_cast<double>(r.width()) * r.height());
}
}  // namespace

double coverage(const QImage& img, const QRect& rect, int minAlpha) {
    // The threshold is inclusive: alpha equal to minAlpha counts as covered.
    return meanOver(img, rect, [minAlpha](QRgb p) { return qAlpha(p) >= minAlpha ? 1.0 : 0.0; });
}

double meanAlpha(const QImage& img, const QRect& rect) {
    return meanOver(img, rect, [](QRgb p) { return static_cast<double>(qAlpha(p)); });
}

double meanLuminance(const QImage& img, const QRect& rect) {
    // Uses the Rec. 601 luma weights, giving 0 for black and 255 for white.
    return meanOver(img, rect, [](QRgb p) {
        return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
    });
}

}  // namespace arttest
