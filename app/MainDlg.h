#pragma once
// The main window: the program's only top-level window, run modally by the
// application object. It owns every picture buffer for its whole life (other
// parts get plain views for one call), the settings, the effect catalogue,
// the face step, the frame timer and the tick state. Everything here runs on
// the main thread.
//
// The operations are defined in several files by role: MainDlg.cpp (start,
// end, events, painting), MainDlgControls.cpp (buttons, slider, effect list,
// layout), MainDlgTick.cpp (the frame tick and the present step),
// MainDlgCapture.cpp (live picture, camera events, settings),
// MainDlgPhotos.cpp (snapshots), MainDlgUserEffects.cpp (adding and deleting
// the user's own effects), MainDlgControl.cpp (control socket).
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/RawFrameFile.h"
#include "app/RunOptions.h"
#include "app/Settings.h"
#include "app/WelcomeLauncher.h"
#include "capture/PlanarPicture.h"
#include "core/Bitmap32.h"
#include "core/FrameSizes.h"
#include "effects/EffectCatalogue.h"
#include "effects/EffectRenderer.h"
#include "effects/EffectSelection.h"
#include "effects/EffectSelectionView.h"
#include "face/FaceStep.h"

class QLabel;
class QScrollBar;

namespace mirla {
class CBitmapSlider;
class CFxButton;
class CListCtrlHiddenSB;
class ControlServer;
class EffectListModel;
class VideoArea;

// The state the frame tick reads and writes besides the effect selection
// (start values as at construction).
struct TickState {
    int tickPeriodMs = 0;
    bool tickReady = true;
    bool deviceLost = false;
    bool outputFlag = false;  // virtual camera output switched on (0x415)
    bool faceFound = false;
    bool recordOn = false;
    bool indicatorVisible = false;
    int blinkCounter = 0;
    double pulseLevel = 255.0;
    bool pulseFalling = false;
    bool snapshotRequest = false;
    bool burstActive = false;
    int burstRemaining = 0;
    int burstTickCounter = 0;
    int ticksPerShot = 15;
};
}  // namespace mirla

// Custom event types are the window message numbers.
inline constexpr int kMsgVirtualCameraControl = 0x415;
inline constexpr int kMsgCaptureGraphEvent = 0x8001;

class CTarn_MirlaDlg : public QDialog, private mirla::EffectSelectionView {
    Q_OBJECT
public:
    // folders: where the program, the user's data and the raw frame file are
    // (FindFolders() for the running program; tests pass their own).
    CTarn_MirlaDlg(const mirla::RunOptions& options, const mirla::Folders& folders,
                   QWidget* parent = nullptr);
    ~CTarn_MirlaDlg() override;

    // The dialog initialisation, run once before the modal loop starts.
    // pauseMs is the pause that keeps the welcome animation up.
    void OnInitDialog(int pauseMs = 1000);
    // The end sequence: timer, capture graph, standby frame.
    void OnDestroy();

    // Frame tick and the present step.
    void FrameTick();
    void PresentFrame(mirla::Bitmap32& bitmap);

    // Live picture and camera events.
    void StartLivePicture();
    void OnCaptureGraphEvent();
    // The settings dialog's answer (null: it did not end with OK).
    void ApplySettings(const mirla::SettingsDialogResult* accepted);

    // Photos.
    void OnSnapshot();
    void OnSnapshots();
    void TakeSnapshot(const QString& folder);

    // Effects.
    void ShowCategory(int category);
    void SelectEffect(int index);
    void ClearEffect();
    void OnEffectLevelChanged(int position);
    void OnAddEffect();
    void OnDeleteEffect();
    bool AddUserEffect(const QString& path, int type);
    QString ChooseImageFile();
    void LayoutEffectList();

    void DisableMainControls();
    void EnableMainControls();
    void ShowHelpFile();
    void OpenEffectDownloadPage();
    void DrawLevelLabel(const QString& text) override;

    // One control socket command line -> one answer line.
    QString HandleControlCommand(const QString& line);
    QString StatusJson() const;

    bool compactMode() const { return compact_; }
    const mirla::Folders& folders() const { return folders_; }
    const mirla::Settings& settings() const { return settings_; }
    const std::vector<QString>& photos() const { return photos_; }
    const mirla::Bitmap32& displayBitmap() const { return display_; }
    const mirla::TickState& tickState() const { return st_; }
    const mirla::EffectSelectionState& effectState() const { return selection_->state(); }
    const mirla::EffectCatalogue& catalogue() const { return catalogue_; }
    const ::FaceStep& faceStep() const { return faceStep_; }
    bool controlsEnabled() const { return controlsEnabled_; }
    qint64 firstFrameMs() const { return firstFrameMs_; }
    qint64 ticks() const { return ticks_; }
    qint64 ticksWithFace() const { return ticksWithFace_; }
    qint64 faceStepTicks() const { return faceStepTicks_; }
    QString currentDeviceName() const { return currentDeviceName_; }
    mirla::CFxButton* button(int id) const;
    bool photoToggleChecked() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

private:
    // EffectSelectionView
    void ShowEffectList(int category, int itemCount, bool userButtonsVisible) override;
    void SetSliderPosition(int position) override;
    void SetSliderShown(bool sliderShown, bool percentageShown) override;
    void SetSliderLabel(const QString& text) override;

    void LoadSkin();
    void LayoutMainWindow();
    void CreateControls();
    void SetUpMainButtons();
    void ConnectControls();
    void OnButton(int id);
    void OnGalleryToggle(int id);
    void OnEffectListKey(int key);
    void OnEffectListContextMenu(const QPoint& pos);
    void SetFrameTimer(int periodMs);
    void KillFrameTimer();
    void LoadPictures();
    void WriteScreenshot();

    mirla::RunOptions options_;
    bool compact_ = false;
    mirla::Folders folders_;
    mirla::Settings settings_;
    QString currentDeviceName_;
    QString downloadServer_;
    mirla::RawFrameFile rawFrame_;
    mirla::WelcomeLauncher welcome_;
    std::unique_ptr<mirla::ControlServer> control_;

    // Picture buffers, allocated once by the constructor.
    std::vector<std::uint8_t> frameBuffer_;      // 320 x 240 frame layout
    mirla::Bitmap32 display_;                    // what is shown
    mirla::Bitmap32 effectScratch_;              // 320 x 240 x 4
    std::vector<std::uint8_t> smallFrame_;       // 80 x 60 frame layout
    mirla::Bitmap32 smallScratch_;               // 80 x 60 x 4
    mirla::Bitmap32 smallBitmap_;                // 80 x 60
    std::array<mirla::Bitmap32, 20> listThumbs_;  // effect list pictures
    mirla::Bitmap32 snapshotThumb_;              // 80 x 60
    std::vector<std::uint8_t> kaleidoScratch_;   // 640 x 480 x 4
    mirla::capture::PlanarPicture faceDetection_;  // planes blue, green, red
    mirla::capture::PlanarPicture defaultStill_;   // planes red, green, blue
    mirla::Bitmap32 recIndicator_;               // 50 x 25, premultiplied alpha
    QImage skin_;
    QPixmap skinPixmap_;
    QImage displayImage_;  // wraps display_ for painting, no copy
    QImage levelLabelBase_;
    QImage levelLabel_;

    // Engines.
    mirla::EffectCatalogue catalogue_;
    std::unique_ptr<mirla::EffectSelection> selection_;
    mirla::EffectRenderer renderer_{catalogue_};
    ::FaceStep faceStep_;
    mirla::ThumbnailUpdate thumbs_;

    // Tick state.
    QTimer frameTimer_;
    mirla::TickState st_;
    bool controlsEnabled_ = true;
    bool sliderShown_ = true;
    bool percentageShown_ = true;
    QString sliderLabel_;

    std::vector<QString> photos_;
    std::vector<QString> videos_;

    // Figures for status and the demo summary.
    QElapsedTimer sinceStart_;
    qint64 firstFrameMs_ = -1;
    qint64 ticks_ = 0;
    qint64 ticksWithFace_ = 0;
    qint64 faceStepTicks_ = 0;
    bool destroyed_ = false;

    // Controls (children of the window).
    mirla::VideoArea* videoArea_ = nullptr;
    std::vector<mirla::CFxButton*> buttons_;
    mirla::CListCtrlHiddenSB* effectList_ = nullptr;
    mirla::EffectListModel* effectModel_ = nullptr;
    QScrollBar* effectScroll_ = nullptr;
    mirla::CBitmapSlider* slider_ = nullptr;
    QLabel* levelLabelControl_ = nullptr;
};
