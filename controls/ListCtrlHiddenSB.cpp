/*
 * A wrapping icon-mode list whose vertical scrolling can be driven by an outside scroll bar.
 * attachScrollBar connects the list's hidden bar and the outside bar so range, steps and position
 * follow each other. updateGeometries resynchronises after every relayout, and the destroyed link
 * detaches a bar that goes away. Keys pass through keyDown before the list handles them.
 */
#include "controls/ListCtrlHiddenSB.h"

#include <QKeyEvent>

namespace mirla {

CListCtrlHiddenSB::CListCtrlHiddenSB(QWidget* parent) : QListView(parent) {
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    // Adjust re-runs the wrapping layout whenever the view is resized.
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMouseTracking(true);
}

CListCtrlHiddenSB::~CListCtrlHiddenSB() {
    for (auto& link : links_) {
        disconnect(link);
    }
}

void CListCtrlHiddenSB::attachScrollBar(QScrollBar* bar) {
    // Old links are cut first, so a bar that was attached before stops following the list.
    for (auto& link : links_) {
        disconnect(link);
        link = {};
    }
    outside_ = bar;
    if (bar == nullptr) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* own = verticalScrollBar();
    bar->setOrientation(Qt::Vertical);
    // The range is copied before the value, so the outside bar does not clamp the position against
    // its old range.
    syncRange(own->minimum(), own->maximum());
    bar->setValue(own->value());
    // The list's own bar keeps its range up to date even while hidden; the
    // outside bar copies it, and each bar's position follows the other's.
    links_[0] = connect(own, &QScrollBar::rangeChanged, this, &CListCtrlHiddenSB::syncRange);
    // The two value links do not loop: setValue emits valueChanged only when the value changes.
    links_[1] = connect(own, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    links_[2] = connect(bar, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
    // Reattaching with null restores the list's own visible bar once the outside bar is destroyed.
    links_[3] = connect(bar, &QObject::destroyed, this, [this] { attachScrollBar(nullptr); });
}

void CListCtrlHiddenSB::syncRange(int minimum, int maximum) {
    if (outside_ == nullptr) {
        return;
    }
    QScrollBar* own = verticalScrollBar();
    outside_->setRange(minimum, maximum);
    // Page and single step are copied with the range, so dragging and paging on the outside bar
    // move by the same amounts as the list's own bar.
    outside_->setPageStep(own->pageStep());
    outside_->setSingleStep(own->singleStep());
}

void CListCtrlHiddenSB::scrollToPosition(int position) { verticalScrollBar()->setValue(position); }

int CListCtrlHiddenSB::scrollPosition() const { return verticalScrollBar()->value(); }

void CListCtrlHiddenSB::updateGeometries() {
    QListView::updateGeometries();
    // A resize changes the page step without always changing the range.
    const QScrollBar* own = verticalScrollBar();
    syncRange(own->minimum(), own->maximum());
}

int CListCtrlHiddenSB::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CListCtrlHiddenSB::keyPressEvent(QKeyEvent* e) {
    // The window sees every key before the list moves the selection.
    emit keyDown(e->key());
    QListView::keyPressEvent(e);
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // The item view lets Enter go on to the window; the list owns it.
            e->accept();
            break;
        default:
            break;
    }
}

}  // namespace mirla
