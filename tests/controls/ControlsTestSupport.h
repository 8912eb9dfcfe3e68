#pragma once
// Shared pieces of the control tests: one QApplication for the whole run and
// a temporary program folder holding small solid-colour bitmap resources.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

namespace mirla::test {

// A temporary program folder; the resources written into it are found by
// LoadBitmapResource while the object lives.
class ResourceFolder {
public:
    ResourceFolder();
    ~ResourceFolder();
    bool valid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    // Writes img/res/<id>.png, a solid picture of the given size and colour.
    void addSolid(int id, QSize size, const QColor& color);
    void addImage(int id, const QImage& image);

private:
    QTemporaryDir dir_;
};

// The colour of one pixel of what the widget shows.
QColor PixelOf(QWidget& widget, QPoint at);

// Shows a top-level window at a fixed place and waits until it is exposed.
void ShowWindow(QWidget& window, QPoint at = QPoint(100, 100));

// Moves the pointer to a place no test window covers.
void ParkCursor();

}  // namespace mirla::test
