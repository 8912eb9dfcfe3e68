#pragma once
// The effect type chooser: asks whether a picture the user adds becomes a
// background effect (result 1, the default button) or a face effect (any
// other result: the second button, Escape, closing). An ordinary dialog with
// a caption, run modally without a parent on the main thread.
#include <QDialog>
#include <functional>

class QPushButton;

namespace mirla {

class SelectImgDlg : public QDialog {
    Q_OBJECT
public:
    // text: the program's text table (strings 278, 280, 305).
    explicit SelectImgDlg(std::function<QString(int)> text = {}, QWidget* parent = nullptr);

    static constexpr int kBackground = 1;
    static constexpr int kFace = 2;

    QPushButton* backgroundButton() const { return background_; }
    QPushButton* faceButton() const { return face_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString prompt_;
    QPushButton* background_;
    QPushButton* face_;
};

}  // namespace mirla
