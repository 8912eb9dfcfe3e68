/*
 * Backs the effect list view. The model exposes count_ rows and maps each row to one of 20
 * thumbnail bitmaps it does not own, and the delegate draws that bitmap centred in its cell,
 * straight from the bitmap's memory. The thumbnail array must outlive the model.
 */
#include "app/EffectList.h"

#include <QPainter>

namespace mirla {

EffectListModel::EffectListModel(const std::array<Bitmap32, 20>* thumbs, QObject* parent)
    : QAbstractListModel(parent), thumbs_(thumbs) {
    // Item i shows picture i until SetPictureOfItem changes it; SetItems restores this mapping on
    // every reset.
    for (int i = 0; i < 20; ++i) pictureOfItem_[static_cast<std::size_t>(i)] = i;
}

void EffectListModel::SetItems(int count) {
    beginResetModel();
    // Clamped to the 20 pictures: 25 gives 20 rows, and -1 gives none.
    count_ = std::clamp(count, 0, 20);
    for (int i = 0; i < 20; ++i) pictureOfItem_[static_cast<std::size_t>(i)] = i;
    endResetModel();
}

void EffectListModel::SetPictureOfItem(int item, int picture) {
    // Out-of-range values are ignored; no change signal is sent, so the view shows the new picture
    // on its next repaint.
    if (item < 0 || item >= 20 || picture < 0 || picture >= 20) return;
    pictureOfItem_[static_cast<std::size_t>(item)] = picture;
}

const Bitmap32* EffectListModel::Picture(int item) const {
    // Rows at or beyond count_ give nullptr even though a mapping exists for them.
    if (item < 0 || item >= count_) return nullptr;
    return &(*thumbs_)[static_cast<std::size_t>(pictureOfItem_[static_cast<std::size_t>(item)])];
}

int EffectListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant EffectListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count_) return {};
    if (role == Qt::AccessibleTextRole) return QStringLiteral("effect %1").arg(index.row());
    return {};
}

EffectListDelegate::EffectListDelegate(const EffectListModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void EffectListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const Bitmap32* picture = model_->Picture(index.row());
    if (!picture || picture->empty()) return;
    // RGB32 ignores the alpha byte, so thumbnails are drawn opaque.
    const QImage image(picture->bits(), picture->width(), picture->height(), picture->stride(),
                       QImage::Format_RGB32);
    const QRect r = option.rect;
    // An 80 x 60 picture in an 80 x 60 cell lands at the cell's origin; in a 90 x 70 cell it lands
    // at (5, 5) from it.
    const QPoint at(r.x() + (r.width() - image.width()) / 2, r.y() + (r.height() - image.height()) / 2);
    painter->drawImage(at, image);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hover = option.state & QStyle::State_MouseOver;
    if (selected || hover) {
        painter->setPen(QPen(selected ? QColor(255, 170, 60) : QColor(100, 100, 100), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(at, image.size()).adjusted(-1, -1, 0, 0));
    }
}

QSize EffectListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {80, 60};
}

}  // namespace mirla
