#pragma once
// CListCtrlHiddenSB: the thumbnail list of every window (icon view, pixel
// scrolling). Its own vertical scroll bar can be replaced by an outside one
// that the window places and skins: the outside bar then mirrors the list's
// range and position both ways and the list's own bar stays hidden. Without
// an outside bar the list shows its own.
//
// The list keeps the keys it handles (arrows, Enter, Delete) away from the
// window, so Enter applies an item instead of pressing the window's default
// button; keyDown tells the window about every key first.
//
// Ownership: a child of its window; the outside scroll bar belongs to the
// window and may be destroyed first (the list then forgets it). The model is
// the caller's. Main (GUI) thread only.
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <array>

namespace mirla {

class CListCtrlHiddenSB : public QListView {
    Q_OBJECT

public:
    explicit CListCtrlHiddenSB(QWidget* parent = nullptr);
    ~CListCtrlHiddenSB() override;

    // Drives the list from `bar` (null: back to the list's own bar).
    void attachScrollBar(QScrollBar* bar);
    QScrollBar* attachedScrollBar() const { return outside_; }

    // Scrolls so that the first visible pixel row is `position`.
    void scrollToPosition(int position);
    int scrollPosition() const;

    // The row of the current item, or -1.
    int currentRow() const;

signals:
    // Every key pressed while the list has the focus, before the list acts
    // on it.
    void keyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void updateGeometries() override;

private:
    void syncRange(int minimum, int maximum);

    QPointer<QScrollBar> outside_;
    std::array<QMetaObject::Connection, 4> links_;
};

}  // namespace mirla
