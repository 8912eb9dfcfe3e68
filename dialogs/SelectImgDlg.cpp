/*
 * Builds the effect type chooser. The two buttons sit at fixed pixel positions and end the dialog
 * through done with kBackground or kFace, and the prompt text is painted on each repaint over the
 * dialog's own background instead of living in a label.
 */
#include "dialogs/SelectImgDlg.h"

#include <QPainter>
#include <QPushButton>

namespace mirla {
namespace {
// Fallback text table used when no text function is given; unknown ids give an empty string.
QString EnglishText(int id) {
    switch (id) {
        case 278: return QStringLiteral("Face Effect");
        case 280: return QStringLiteral("Background Effect");
        case 305: return QStringLiteral("Choose the type of the effect:");
        default: return {};
    }
}
}  // namespace

SelectImgDlg::SelectImgDlg(std::function<QString(int)> text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    if (!text) text = EnglishText;
    setObjectName(QStringLiteral("selectImgDlg"));
    setWindowTitle(QString());
    prompt_ = text(305);
    // 140 x 62 dialog units of the 8-point dialog font, about 210 x 101 pixels.
    setFixedSize(210, 101);
    background_ = new QPushButton(text(280), this);
    background_->setObjectName(QStringLiteral("backgroundEffect"));
    background_->setGeometry(21, 42, 166, 23);
    // Default button plus initial focus make Enter choose the background effect.
    background_->setDefault(true);
    background_->setAutoDefault(true);
    face_ = new QPushButton(text(278), this);
    face_->setObjectName(QStringLiteral("faceEffect"));
    face_->setGeometry(21, 67, 166, 23);
    connect(background_, &QPushButton::clicked, this, [this] { done(kBackground); });
    connect(face_, &QPushButton::clicked, this, [this] { done(kFace); });
    background_->setFocus();
}

void SelectImgDlg::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    p.setFont(font);
    // The prompt wraps inside a 190 x 40 box that ends above the first button at y = 42.
    p.drawText(QRect(10, 10, 190, 40), Qt::TextWordWrap, prompt_);
}

}  // namespace mirla
