#pragma once
// The effect list's items and how they are drawn: item i shows list picture
// thumbOfItem[i] (80 x 60) straight from the main window's list thumbnail
// bitmaps, so redrawing the live previews every tick copies no picture.
// The selected item gets an outline. Owned by the main window (Qt parent),
// main thread only.
#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <array>

#include "core/Bitmap32.h"

namespace mirla {

class EffectListModel : public QAbstractListModel {
    Q_OBJECT
public:
    EffectListModel(const std::array<Bitmap32, 20>* thumbs, QObject* parent);

    // A new set of items (category change, user effect added or removed).
    void SetItems(int count);
    // Which list picture item i shows.
    void SetPictureOfItem(int item, int picture);
    const Bitmap32* Picture(int item) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const std::array<Bitmap32, 20>* thumbs_;
    std::array<int, 20> pictureOfItem_{};
    int count_ = 0;
};

class EffectListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    EffectListDelegate(const EffectListModel* model, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const EffectListModel* model_;
};

}  // namespace mirla
