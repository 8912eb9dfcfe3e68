/*
 * Decodes the compiled-in pictures and animates them. The constructor registers the resources,
 * loads the background and nine frames as premultiplied bitmaps, sizes the widget and its buffers
 * from the background, composes once and starts the timer. Each tick advances walk_ and recomposes
 * in two passes: first the background and then the current frame go into the cleared composed_,
 * then composed_ goes into the cleared screen_ with the constant window alpha. screenImage_ reads
 * screen_'s memory directly, so paintEvent only copies it to the window, and screen_ must keep its
 * allocation once it is wrapped.
 */
#include "WelcomeWindow.h"

#include <QPainter>
#include <cstring>

#include "core/Blend.h"

// The pictures are compiled into this library; a static library's resources
// must be registered by hand.
static void InitWelcomePictures() { Q_INIT_RESOURCE(welcome_pictures); }

namespace mirla::welcome {
namespace {

constexpr int kBackgroundId = 135;
constexpr int kFirstFrameId = 144;
// The window's constant alpha while it animates.
constexpr std::uint8_t kWindowAlpha = 254;

// A picture of the program's resources as premultiplied BGRA.
bool LoadPicture(int id, Bitmap32& out) {
    // Reads :/welcome/<id>.png from the registered resources; a missing or undecodable picture
    // gives a null image and false.
    QImage image(QStringLiteral(":/welcome/%1.png").arg(id));
    if (image.isNull()) return false;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out.allocate(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Copied row by row because the image's rows and the bitmap's rows need not share a
        // stride.
        std::memcpy(out.row(y), image.constScanLine(y), static_cast<std::size_t>(out.stride()));
    }
    return true;
}

}  // namespace

WelcomeWindow::WelcomeWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("WelcomeWindow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    InitWelcomePictures();
    loaded_ = loadPictures();
    // On failure nothing is sized and the timer is never started; main checks loaded() and exits
    // before showing.
    if (!loaded_) return;

    setFixedSize(background_.width(), background_.height());
    composed_.allocate(background_.width(), background_.height());
    screen_.allocate(background_.width(), background_.height());
    screenImage_ = QImage(screen_.bits(), screen_.width(), screen_.height(), screen_.stride(),
                          QImage::Format_ARGB32_Premultiplied);
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/welcome/%1.png").arg(kFirstFrameId)))));
    // Composing here gives the first paint a picture before the first 200 ms tick.
    drawImage();

    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &WelcomeWindow::onTimer);
    timer_.start();
}

bool WelcomeWindow::loadPictures() {
    if (!LoadPicture(kBackgroundId, background_)) return false;
    for (int k = 0; k < kFrameCount; ++k) {
        if (!LoadPicture(kFirstFrameId + k, frames_[static_cast<std::size_t>(k)])) return false;
    }
    return true;
}

QSize WelcomeWindow::frameSize(int k) const {
    const Bitmap32& f = frames_.at(static_cast<std::size_t>(k));
    return {f.width(), f.height()};
}

void WelcomeWindow::onTimer() {
    walk_.tick(background_.width());
    drawImage();
}

void WelcomeWindow::drawImage() {
    // Cleared first because AlphaBlend blends onto what is already there; otherwise the last
    // tick's figure would show through wherever the background is not opaque.
    std::memset(composed_.bits(), 0, composed_.sizeBytes());
    AlphaBlend(composed_.view(), 0, 0, background_.view(), 0, 0, background_.width(),
               background_.height(), 255);
    // The frames are never mirrored: the figure faces one way in both directions.
    const Bitmap32& frame = frames_[static_cast<std::size_t>(walk_.frame)];
    AlphaBlend(composed_.view(), walk_.x, kFigureTop, frame.view(), 0, 0, frame.width(),
               frame.height(), 255);
    std::memset(screen_.bits(), 0, screen_.sizeBytes());
    AlphaBlend(screen_.view(), 0, 0, composed_.view(), 0, 0, composed_.width(), composed_.height(),
               kWindowAlpha);
    update();
}

void WelcomeWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode replaces the window's pixels, alpha included, instead of blending over the
    // previous paint.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, screenImage_);
}

}  // namespace mirla::welcome
