/*
 * Builds and runs the main window. The constructor reads settings, checks the virtual camera frame
 * file, allocates every frame and thumbnail buffer at fixed sizes, and loads pictures, skin and
 * face model. OnInitDialog then lays out the controls and starts the media framework, the control
 * socket and the welcome animation, and last of all the live picture and a 33 ms frame timer.
 * Custom events from the virtual camera, the capture graph and the sliders arrive through event().
 * OnDestroy tears down once, from the destructor.
 */
#include "app/MainDlg.h"

#include <gst/gst.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include "app/ControlServer.h"
#include "app/InstanceLock.h"
#include "app/MainLayout.h"
#include "app/MessageBox.h"
#include "app/TarnMirlaApp.h"
#include "app/TextTable.h"
#include "app/WindowMessage.h"
#include "capture/CaptureDevices.h"
#include "capture/CaptureGraph.h"
#include "controls/BitmapResource.h"
#include "controls/BitmapSlider.h"
#include "controls/DragBand.h"
#include "controls/FxButton.h"
#include "controls/SliderEvent.h"
#include "controls/WindowShape.h"
#include "core/IniFile.h"
#include "effects/PictureLoading.h"

using namespace mirla;

namespace {

std::string Local(const QString& s) { return s.toLocal8Bit().toStdString(); }

}  // namespace

CTarn_MirlaDlg::CTarn_MirlaDlg(const RunOptions& options, const Folders& folders, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Window),
      options_(options),
      compact_(IsCompactModeArgument(options.firstArgument)),
      folders_(folders),
      settings_(ReadSettings(folders_)),
      rawFrame_(Local(folders_.rawFrameFile()), Local(folders_.standbyFrameFile())) {
    // Started first so that timings taken later in startup count from construction.
    sinceStart_.start();
    setObjectName(QStringLiteral("mainWindow"));
    SetProgramFolder(folders_.programFolder);
    CaptureDevices::SetProgramFolder(Local(folders_.programFolder));
    st_.ticksPerShot = settings_.ticksPerShot();
    // Where the effect download page lives; a setting, so a mirror can be used.
    downloadServer_ = QString::fromStdString(IniFile::GetString(
        Local(folders_.settingsFile()), "Main", "downloadserver", "https://effects.mirla.example"));

    // When the frame file check fails, a message is shown and a program reset is started, but
    // construction goes on.
    if (!rawFrame_.TestRawFrameFile()) {
        ShowMessageId(nullptr, 248);
        StartResetProgram(Local(folders_.programFolder));
    }

    // Buffers are sized once here; displayImage_ below wraps display_'s pixels without copying, so
    // display_ must not be reallocated while the window lives.
    frameBuffer_.assign(kFrameBytes, 0);
    display_.allocate(kFrameWidth, kFrameHeight);
    effectScratch_.allocate(kFrameWidth, kFrameHeight);
    smallFrame_.assign(kThumbBytes, 0);
    smallScratch_.allocate(kThumbWidth, kThumbHeight);
    smallBitmap_.allocate(kThumbWidth, kThumbHeight);
    for (auto& t : listThumbs_) t.allocate(kThumbWidth, kThumbHeight);
    snapshotThumb_.allocate(kThumbWidth, kThumbHeight);
    kaleidoScratch_.assign(640 * 480 * 4, 0);
    faceDetection_.allocate(kFrameWidth, kFrameHeight, 3);
    displayImage_ = QImage(display_.bits(), kFrameWidth, kFrameHeight, display_.stride(),
                           QImage::Format_RGB32);
    // Loaded before OnInitDialog because LayoutMainWindow sizes the window from skin_.
    LoadPictures();
    LoadSkin();
    faceStep_.LoadModel(Local(folders_.programFolder + QStringLiteral("data/")));
    // Created last, once the catalogue has its pictures; it reaches the window through the
    // EffectSelectionView interface and gets its texts through Text.
    selection_ = std::make_unique<EffectSelection>(
        catalogue_, static_cast<EffectSelectionView&>(*this), [](int id) { return Text(id); },
        compact_);
}

// Goes through OnDestroy, whose guard turns any second call into a no-op.
CTarn_MirlaDlg::~CTarn_MirlaDlg() { OnDestroy(); }

void CTarn_MirlaDlg::LoadPictures() {
    catalogue_.LoadEffectPictures(folders_.programFolder, folders_.userEffectsFolder());
    const QString others = folders_.programFolder + QStringLiteral("img/others/");
    // Kept premultiplied at 50 x 25, the form the present step blends.
    Bitmap32 rec;
    DecodePicture(others + QStringLiteral("REC.png"), rec);
    RenderStretched(rec, 50, 25, 50, 25, recIndicator_);
    capture::LoadStillPicture(Local(others + QStringLiteral("default_img W.png")), defaultStill_);
}

void CTarn_MirlaDlg::LoadSkin() {
    const QString path = folders_.programFolder +
                         (compact_ ? QStringLiteral("img/MSN/MSN Page_Back W.bmp")
                                   : QStringLiteral("img/bk/Main Panel W.bmp"));
    skin_ = QImage(path);
    skinPixmap_ = QPixmap::fromImage(skin_);
}

void CTarn_MirlaDlg::LayoutMainWindow() {
    // Without a skin picture the size falls back to 250 x 470 in compact mode or 570 x 525
    // otherwise; with one, the skin's own size is used.
    const QSize size = skin_.isNull() ? (compact_ ? QSize(250, 470) : QSize(570, 525)) : skin_.size();
    setFixedSize(size);
    if (const QScreen* screen = this->screen()) {
        const QRect s = screen->availableGeometry();
        // Horizontal centring leaves out 262 extra pixels and is clamped at 0: a 1920-wide screen
        // and a 570-wide window give x = (1920 - 570 - 262) / 2 = 544.
        move(s.x() + std::max(0, (s.width() - size.width() - 262) / 2),
             s.y() + (s.height() - size.height()) / 2);
    }
    CreateControls();
}

void CTarn_MirlaDlg::OnInitDialog(int pauseMs) {
    LayoutMainWindow();
    if (!skin_.isNull()) ShapeWindow(*this, skin_);
    new DragBand(*this);  // the caption-less window moves by its top strip
    SetUpMainButtons();
    setWindowIcon(QIcon(LoadBitmapResource(128)));
    setWindowTitle(QStringLiteral("Mirla"));
    // The media framework takes the place of the platform's component
    // library: without it there is no camera at all.
    if (!gst_init_check(nullptr, nullptr, nullptr)) {
        // Without the media framework the program shows a message and exits at once with status 0.
        ShowMessageId(this, 302);
        std::exit(0);
    }
    if (CFxButton* b = button(1034)) b->setCheck(true);

    control_ = std::make_unique<ControlServer>(
        [this](const QString& line) { return HandleControlCommand(line); }, this);
    control_->Listen(ControlSocketPath());

    // The welcome side is started, then the GUI thread sleeps for pauseMs, handling no events,
    // before the welcome side is told that initialisation has finished.
    welcome_.Start(Local(folders_.programFolder));
    // The welcome animation stays up for this pause.
    QThread::msleep(static_cast<unsigned long>(std::max(0, pauseMs)));
    welcome_.SetInitialisationFinished();

    ShowEffectList(kBackgroundCategory, kLayerCount, false);
    if (slider_) {
        // The slider runs from 0 to 100 in pages of 25 and starts at 0, matching the 0% label
        // drawn below.
        slider_->setRange(0, 100, false);
        slider_->setPosition(0);
        slider_->setPageSize(25);
        slider_->setFocusRectDrawing(false, false);
    }
    levelLabelBase_ = QImage(folders_.programFolder + QStringLiteral("img/others/slidervalue.bmp"));
    DrawLevelLabel(QStringLiteral("0%"));
    SetSliderLabel(Text(249));

    StartLivePicture();
    connect(&frameTimer_, &QTimer::timeout, this, &CTarn_MirlaDlg::FrameTick);
    // 33 ms is about 30 ticks per second; SetFrameTimer also records the period in
    // st_.tickPeriodMs.
    SetFrameTimer(33);

    // A negative quitAfterMs means no automatic quit.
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
    // accept and reject both end in done, so the screenshot is taken while the window still shows
    // its last picture.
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
    // The frame timer stops first so that no tick runs after the capture graph is torn down; the
    // standby frame is restored last.
    KillFrameTimer();
    control_.reset();
    CaptureGraph::TearDownCaptureGraph();
    rawFrame_.RestoreStandbyFrame();
}

bool CTarn_MirlaDlg::event(QEvent* e) {
    const int type = static_cast<int>(e->type());
    if (type == kMsgVirtualCameraControl) {
        // lParam 1 turns virtual camera output on; any other value turns it off.
        st_.outputFlag = static_cast<const WindowMessage*>(e)->lParam == 1;
        return true;
    }
    if (type == kMsgCaptureGraphEvent) {
        OnCaptureGraphEvent();
        return true;
    }
    // Every slider event is consumed, but only control 1020 changes the effect level.
    if (const SliderEvent* s = SliderEvent::From(e)) {
        if (s->controlId() == 1020) OnEffectLevelChanged(s->position());
        return true;
    }
    if (e->type() == QEvent::WhatsThis || e->type() == QEvent::ShortcutOverride) {
        // F1 is also caught at the WhatsThis and ShortcutOverride stages, before keyPressEvent.
        if (auto* k = dynamic_cast<QKeyEvent*>(e); k && k->key() == Qt::Key_F1) {
            ShowHelpFile();
            return true;
        }
    }
    return QDialog::event(e);
}

void CTarn_MirlaDlg::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ShowHelpFile();
        return;
    }
    QDialog::keyPressEvent(e);  // Escape ends the dialog like Exit
}

void CTarn_MirlaDlg::moveEvent(QMoveEvent* e) {
    QDialog::moveEvent(e);
    theApp().mainWindowRect = frameGeometry();
    update(compact_ ? QRect(210, 104, 20, 271) : QRect(435, 353, 22, 159));
}

void CTarn_MirlaDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!skin_.isNull()) p.drawImage(0, 0, skin_);
    // A minimised window gets only the skin and no text.
    if (isMinimized()) return;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    p.setFont(font);
    // Full mode draws the slider label and the version; compact mode draws white text and shows
    // the percentage only while the slider is shown.
    if (!compact_) {
        p.setPen(Qt::black);
        p.drawText(kSliderLabelRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   sliderLabel_);
        p.setPen(QColor(50, 50, 50));
        p.drawText(kVersionRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                   QStringLiteral("ver 1.0.2.4"));
    } else {
        p.setPen(Qt::white);
        if (sliderShown_ && slider_) {
            p.drawText(kCompactPercentRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                       QStringLiteral("%1%").arg(slider_->position()));
        }
        p.drawText(kCompactSliderLabelRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   sliderLabel_);
    }
}
