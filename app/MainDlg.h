#pragma once
// The main window: the program's only top-level window, run modally by the
// application object. It owns every picture buffer for its whole life (other
// parts get plain views for one call), the settings, the frame timer and the
// tick state. Everything here runs on the main thread.
//
// The operations are defined in several files by role: MainDlg.cpp (start,
// end, events), MainDlgTick.cpp (the frame tick and the present step),
// MainDlgPhotos.cpp (snapshots), MainDlgControl.cpp (control socket).
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/RawFrameFile.h"
#include "app/RunOptions.h"
#include "app/Settings.h"
#include "app/WelcomeLauncher.h"
#include "core/Bitmap32.h"
#include "core/FrameSizes.h"

namespace mirla {
class ControlServer;
class VideoArea;
}  // namespace mirla

// Custom event types are the window message numbers.
inline constexpr int kMsgVirtualCameraControl = 0x415;
inline constexpr int kMsgCaptureGraphEvent = 0x8001;

namespace mirla {
// The state the frame tick reads and writes (start values as at construction).
struct TickState {
    int tickPeriodMs = 0;
    bool tickReady = true;
    bool deviceLost = false;
    bool outputFlag = false;       // virtual camera output switched on (0x415)
    int appliedCategory = -1;      // 0 layers, 1 face, 2 image, 3 user-defined
    int shownCategory = 0;
    int selectedEffect = -1;
    int effectLevel = 255;
    bool faceFound = false;
    bool faceOverlaySent = false;
    bool recordOn = false;
    bool indicatorVisible = false;
    int blinkCounter = 0;
    int animationCounter = 0;      // 0..108 in steps of 2; picture = counter / 10
    double pulseLevel = 255.0;
    bool pulseFalling = false;
    bool snapshotRequest = false;
    bool burstActive = false;
    int burstRemaining = 0;
    int burstTickCounter = 0;
    int ticksPerShot = 15;
};
}  // namespace mirla

class CTarn_MirlaDlg : public QDialog {
    Q_OBJECT
public:
    // folders: where the program, the user's data and the raw frame file are
    // (FindFolders() for the running program; tests pass their own).
    CTarn_MirlaDlg(const mirla::RunOptions& options, const mirla::Folders& folders,
                   QWidget* parent = nullptr);
    ~CTarn_MirlaDlg() override;

    // The dialog initialisation, run once before the modal loop starts.
    void OnInitDialog();
    // The end sequence: timer, capture graph, standby frame, buffers.
    void OnDestroy();

    // Frame tick and the present step.
    void FrameTick();
    void PresentFrame(mirla::Bitmap32& bitmap);

    // Photos.
    void OnSnapshot();
    void OnSnapshots();
    void TakeSnapshot(const QString& folder);

    void DisableMainControls();
    void EnableMainControls();

    // One control socket command line -> one answer line.
    QString HandleControlCommand(const QString& line);
    QString StatusJson() const;

    bool compactMode() const { return compact_; }
    const mirla::Folders& folders() const { return folders_; }
    const mirla::Settings& settings() const { return settings_; }
    const std::vector<QString>& photos() const { return photos_; }
    const mirla::Bitmap32& displayBitmap() const { return display_; }
    qint64 firstFrameMs() const { return firstFrameMs_; }
    const mirla::TickState& tickState() const { return st_; }
    bool controlsEnabled() const { return controlsEnabled_; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void done(int result) override;

private:
    void LoadSkin();
    void LayoutMainWindow();
    void SetFrameTimer(int periodMs);
    void KillFrameTimer();
    void FillFromDefaultStill();
    void LoadPictures();
    bool FaceNeeded() const;
    void WriteScreenshot();

    mirla::RunOptions options_;
    bool compact_ = false;
    mirla::Folders folders_;
    mirla::Settings settings_;
    QString currentDeviceName_;
    mirla::RawFrameFile rawFrame_;
    mirla::WelcomeLauncher welcome_;
    std::unique_ptr<mirla::ControlServer> control_;

    // Picture buffers, allocated once by the constructor.
    std::vector<std::uint8_t> frameBuffer_;      // 320 x 240 frame layout
    mirla::Bitmap32 display_;                    // what is shown
    std::vector<std::uint8_t> effectScratch_;    // 320 x 240 x 4
    std::vector<std::uint8_t> smallFrame_;       // 80 x 60 frame layout
    std::vector<std::uint8_t> smallScratch_;     // 80 x 60 x 4
    mirla::Bitmap32 smallBitmap_;                // 80 x 60
    std::array<mirla::Bitmap32, 20> listThumbs_;  // effect list pictures
    mirla::Bitmap32 snapshotThumb_;              // 80 x 60
    std::vector<std::uint8_t> kaleidoScratch_;   // 640 x 480 x 4
    std::vector<std::uint8_t> faceDetection_;    // planar 320 x 240: blue, green, red planes
    std::vector<std::uint8_t> defaultStill_;     // frame layout copy of the default picture
    bool defaultStillLoaded_ = false;
    mirla::Bitmap32 recIndicator_;               // 50 x 25, premultiplied alpha
    QImage skin_;
    QImage displayImage_;  // wraps display_ for painting, no copy

    // Tick state.
    QTimer frameTimer_;
    mirla::TickState st_;
    bool controlsEnabled_ = true;

    std::vector<QString> photos_;
    std::vector<QString> videos_;

    // Figures for status and the demo summary.
    QElapsedTimer sinceStart_;
    qint64 firstFrameMs_ = -1;
    qint64 ticks_ = 0;
    qint64 ticksWithFace_ = 0;
    bool destroyed_ = false;

    mirla::VideoArea* videoArea_ = nullptr;
};
