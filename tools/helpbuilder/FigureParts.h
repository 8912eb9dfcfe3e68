#pragma once
// The figure painters, each drawing in its own design space (see Figures.cpp
// for the sizes), and the main window body that several of them reuse.
#include <QPainter>

namespace mirla::help::fig {

// Which effect category the drawn main window has selected, and whether the
// Record button is on (which greys the locked buttons and shows REC).
struct MainWindowLook {
    int category = 0;  // 0 background, 1 face, 2 image, 3 user-defined
    bool recording = false;
    bool photosOn = false;
};

// The main window in its own pixel coordinates (570 x 520) at the painter's
// current origin.
void MainWindowBody(QPainter& p, const MainWindowLook& look);
// The recording indicator as drawn over the top left of the picture.
void RecBadge(QPainter& p, const QPointF& topLeft, double scale);

void FigMainWindow(QPainter& p);
void FigCover(QPainter& p);
void FigCategories(QPainter& p);
void FigImageEffects(QPainter& p);
void FigBurst(QPainter& p);
void FigRecording(QPainter& p);
void FigCompact(QPainter& p);
void FigGallery(QPainter& p);
void FigViewer(QPainter& p);
void FigMail(QPainter& p);
void FigSettings(QPainter& p);
void FigVirtualCamera(QPainter& p);

}  // namespace mirla::help::fig
