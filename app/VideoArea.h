#pragma once
// The video area (control 1004): shows the display bitmap 1:1 at its top
// left corner. It paints straight from the main window's display bitmap,
// which it does not own.
#include <QImage>
#include <QWidget>

namespace mirla {

class VideoArea : public QWidget {
    Q_OBJECT
public:
    VideoArea(const QImage* picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const QImage* picture_;
};

}  // namespace mirla
