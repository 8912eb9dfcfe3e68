#pragma once
// The welcome window: a frameless, always-on-top, translucent tool window
// (no taskbar entry) that never takes the focus or a click. It shows the
// background picture with the walking figure over it, composed with
// per-pixel alpha and shown with a constant alpha of 254, and advances the
// figure every 200 ms. Owns its pictures and buffers; GUI thread only.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

#include "WelcomeWalk.h"
#include "core/Bitmap32.h"

namespace mirla::welcome {

class WelcomeWindow : public QWidget {
    Q_OBJECT
public:
    // Decodes the built-in pictures; check loaded() before showing.
    WelcomeWindow();

    bool loaded() const { return loaded_; }
    const WelcomeWalk& walk() const { return walk_; }
    const QTimer& timer() const { return timer_; }
    // The picture as it goes on the screen (premultiplied, constant alpha applied).
    const QImage& screenImage() const { return screenImage_; }
    QSize frameSize(int k) const;

public slots:
    // Timer 1: advance the figure and draw.
    void onTimer();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool loadPictures();
    void drawImage();

    bool loaded_ = false;
    Bitmap32 background_;
    std::array<Bitmap32, kFrameCount> frames_;
    Bitmap32 composed_;  // background + frame, per-pixel alpha
    Bitmap32 screen_;    // composed_ with the constant alpha
    QImage screenImage_; // wraps screen_'s pixels
    WelcomeWalk walk_;
    QTimer timer_;
};

}  // namespace mirla::welcome
