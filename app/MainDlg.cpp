#include "app/MainDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <cstring>

#include "app/ControlServer.h"
#include "app/InstanceLock.h"
#include "app/MessageBox.h"
#include "app/TextTable.h"
#include "app/VideoArea.h"
#include "app/WindowMessage.h"

using namespace mirla;

namespace {

std::string Local(const QString& s) { return s.toLocal8Bit().toStdString(); }

// Pictures with alpha are kept premultiplied, the form the blend expects.
Bitmap32 LoadPremultiplied(const QString& path, int width, int height) {
    Bitmap32 bmp(width, height);
    QImage img(path);
    if (img.isNull()) return bmp;
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (img.width() != width || img.height() != height) {
        img = img.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    for (int y = 0; y < height; ++y) std::memcpy(bmp.row(y), img.constScanLine(y), width * 4);
    return bmp;
}

}  // namespace

CTarn_MirlaDlg::CTarn_MirlaDlg(const RunOptions& options, const Folders& folders, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Window),
      options_(options),
      compact_(IsCompactModeArgument(options.firstArgument)),
      folders_(folders),
      settings_(ReadSettings(folders_)),
      rawFrame_(Local(folders_.rawFrameFile()), Local(folders_.standbyFrameFile())) {
    sinceStart_.start();
    setObjectName(QStringLiteral("mainWindow"));
    st_.ticksPerShot = settings_.ticksPerShot();

    if (!rawFrame_.TestRawFrameFile()) {
        ShowMessageId(nullptr, 248);
        StartResetProgram(Local(folders_.programFolder));
    }

    frameBuffer_.assign(kFrameBytes, 0);
    display_.allocate(kFrameWidth, kFrameHeight);
    effectScratch_.assign(kFrameBytes, 0);
    smallFrame_.assign(kThumbBytes, 0);
    smallScratch_.assign(kThumbBytes, 0);
    smallBitmap_.allocate(kThumbWidth, kThumbHeight);
    for (auto& t : listThumbs_) t.allocate(kThumbWidth, kThumbHeight);
    snapshotThumb_.allocate(kThumbWidth, kThumbHeight);
    kaleidoScratch_.assign(640 * 480 * 4, 0);
    faceDetection_.assign(kFrameWidth * kFrameHeight * 3, 0);
    displayImage_ = QImage(display_.bits(), kFrameWidth, kFrameHeight, display_.stride(),
                           QImage::Format_RGB32);
    LoadPictures();
    LoadSkin();
}

CTarn_MirlaDlg::~CTarn_MirlaDlg() { OnDestroy(); }

void CTarn_MirlaDlg::LoadPictures() {
    const QString others = folders_.programFolder + QStringLiteral("img/others/");
    recIndicator_ = LoadPremultiplied(others + QStringLiteral("REC.png"), 50, 25);
    defaultStill_.assign(kFrameBytes, 0);
    QImage still(others + QStringLiteral("default_img W.png"));
    defaultStillLoaded_ = !still.isNull();
    if (defaultStillLoaded_) {
        still = still.convertToFormat(QImage::Format_RGB32)
                    .scaled(kFrameWidth, kFrameHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int y = 0; y < kFrameHeight; ++y) {
            std::memcpy(&defaultStill_[static_cast<std::size_t>(y) * kFrameWidth * 4],
                        still.constScanLine(y), kFrameWidth * 4);
        }
    }
}

void CTarn_MirlaDlg::FillFromDefaultStill() {
    std::memcpy(frameBuffer_.data(), defaultStill_.data(), kFrameBytes);
}

void CTarn_MirlaDlg::LoadSkin() {
    const QString path = folders_.programFolder +
                         (compact_ ? QStringLiteral("img/MSN/MSN Page_Back W.bmp")
                                   : QStringLiteral("img/bk/Main Panel W.bmp"));
    skin_ = QImage(path);
}

void CTarn_MirlaDlg::LayoutMainWindow() {
    const QSize size = skin_.isNull() ? (compact_ ? QSize(250, 470) : QSize(570, 525)) : skin_.size();
    setFixedSize(size);
    if (const QScreen* screen = this->screen()) {
        const QRect s = screen->geometry();
        move(std::max(0, (s.width() - size.width() - 262) / 2), (s.height() - size.height()) / 2);
    }
    if (!compact_) {
        videoArea_ = new VideoArea(&displayImage_, this);
        videoArea_->setGeometry(96, 33, kFrameWidth, kFrameHeight);
    }
}

void CTarn_MirlaDlg::OnInitDialog() {
    LayoutMainWindow();
    setWindowTitle(QStringLiteral("Mirla"));

    control_ = std::make_unique<ControlServer>(
        [this](const QString& line) { return HandleControlCommand(line); }, this);
    control_->Listen(ControlSocketPath());

    welcome_.Start(Local(folders_.programFolder));
    // The welcome animation stays up for this pause.
    QThread::msleep(1000);
    welcome_.SetInitialisationFinished();

    connect(&frameTimer_, &QTimer::timeout, this, &CTarn_MirlaDlg::FrameTick);
    SetFrameTimer(33);

    if (options_.quitAfterMs >= 0) {
        QTimer::singleShot(options_.quitAfterMs, this, [this] { accept(); });
    }
}

void CTarn_MirlaDlg::SetFrameTimer(int periodMs) {
    st_.tickPeriodMs = periodMs;
    frameTimer_.start(periodMs);
}

void CTarn_MirlaDlg::KillFrameTimer() { frameTimer_.stop(); }

void CTarn_MirlaDlg::done(int result) {
    WriteScreenshot();
    QDialog::done(result);
}

void CTarn_MirlaDlg::WriteScreenshot() {
    if (options_.screenshotFile.isEmpty()) return;
    grab().save(options_.screenshotFile, "PNG");
}

void CTarn_MirlaDlg::OnDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    KillFrameTimer();
    control_.reset();
    rawFrame_.RestoreStandbyFrame();
}

bool CTarn_MirlaDlg::event(QEvent* e) {
    const int type = static_cast<int>(e->type());
    if (type == kMsgVirtualCameraControl) {
        st_.outputFlag = static_cast<const WindowMessage*>(e)->lParam == 1;
        return true;
    }
    return QDialog::event(e);
}

void CTarn_MirlaDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!skin_.isNull()) p.drawImage(0, 0, skin_);
}

void CTarn_MirlaDlg::DisableMainControls() { controlsEnabled_ = false; }
void CTarn_MirlaDlg::EnableMainControls() { controlsEnabled_ = true; }
