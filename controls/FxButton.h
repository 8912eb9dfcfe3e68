#pragma once
// CFxButton: the picture button of every skinned window. It draws one of four
// state pictures over a solid colour or over a copy of its parent's skin,
// shows a tooltip, tracks hovering and implements push, check ("toggle") and
// radio behaviour; all of the program's check and radio buttons look like
// push buttons.
//
// Ownership: a child of its window (Qt parent), which configures it once after
// creating it. The button owns its pictures, its background copy and its
// tooltip settings. Main (GUI) thread only.
//
// Radio groups: radio buttons with the same parent and the same group number
// form a group; checking one unchecks the others (event 0x464, delivered at
// once so that two quick checks cannot leave the group empty).
#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QPixmap>
#include <array>

#include "controls/FxButtonLook.h"

namespace mirla {

class CFxButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Kind { Push = 270, Check = 271, Radio = 272 };
    enum class State { Normal = 260, Down = 261, Hot = 262, Disabled = 263 };

    // Bits of the feature-off mask of refresh().
    static constexpr int kOffFill = 1;
    static constexpr int kOffText = 2;
    static constexpr int kOffPictures = 4;
    static constexpr int kOffBorder = 8;
    static constexpr int kOffFocus = 16;
    static constexpr int kNoFeaturesOff = -1;

    // Sent to the other radio buttons of a group when one becomes checked.
    static constexpr QEvent::Type kUncheckEvent = static_cast<QEvent::Type>(0x464);

    explicit CFxButton(Kind kind, QWidget* parent = nullptr, bool pushLike = true,
                       bool leftText = false);
    ~CFxButton() override;

    Kind kind() const { return kind_; }
    bool pushLike() const { return pushLike_; }

    // Pictures by bitmap resource id (0 = none). With `copy`, each state whose
    // id is 0 uses the normal picture. A missing file leaves the state without
    // a picture, so the background shows.
    void setPictures(int normal, bool copy, int down, int hot, int disabled);
    // The same with pictures already loaded (null = none).
    void setPixmaps(const QPixmap& normal, bool copy, const QPixmap& down, const QPixmap& hot,
                    const QPixmap& disabled);

    // Values equal to 2 keep the default; with `copy` they take the normal value.
    void setBorderWidths(int normal, bool copy, int down, int hot, int disabled);
    // Down 259, hot 258 and disabled 257 keep the default; with `copy` they
    // take the normal value.
    void setBorderStyles(int normal, bool copy, int down, int hot, int disabled);
    void setPictureShift(bool normal, bool copy, bool down, bool hot, bool disabled);
    void setPictureOpacity(State state, int opacity);
    void setPictureAlignment(State state, int alignment);
    void setFillColor(State state, const QColor& color);

    void setTooltip(const QString& text, const QColor& textColor, const QColor& backColor);
    QString tooltipText() const { return tooltip_; }
    QColor tooltipTextColor() const { return tooltipText_; }
    QColor tooltipBackColor() const { return tooltipBack_; }

    // Applies the configuration: check value for check and radio buttons,
    // background copy from `skin` (the parent's skin, 1:1 with the parent's
    // client area; null = keep the solid fill), border colours, picture
    // layout, the feature-off mask, and the hover state.
    void refresh(const QPixmap* skin, int featureOffMask = kNoFeaturesOff, bool check = false);

    // Drops the background copy and refreshes with check value 0, which clears
    // a stale hover or pressed look. Every button handler does this first.
    void returnToNormalLook(const QPixmap* skin, int featureOffMask = kNoFeaturesOff);

    // The look every window of the program gives its buttons: no borders,
    // flat in every state, the tooltip in the system's tooltip colours, then
    // refresh over `skin`.
    void configureStandard(const QString& tooltip, const QPixmap* skin);

    bool getCheck() const { return isChecked(); }
    // Push buttons stay unchecked.
    void setCheck(bool on);

    void setGroup(int group) { group_ = group; }
    int group() const { return group_; }

    State currentState() const;
    bool isHot() const { return hot_; }
    bool isConfigured() const { return configured_; }
    const FxStateLook& look(State state) const { return looks_[Index(state)]; }
    const QPixmap& backgroundCopy() const { return background_; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void nextCheckState() override;

private:
    static int Index(State s) { return static_cast<int>(s) - static_cast<int>(State::Normal); }

    void onToggled(bool checked);
    void uncheckGroupSiblings();
    void repaintIfConfigured();
    bool cursorOverButton() const;
    void layoutPictures();
    void drawBackground(QPainter& p, const FxStateLook& look) const;
    void drawPicture(QPainter& p, State state, const FxStateLook& look) const;
    void drawText(QPainter& p, const FxStateLook& look) const;
    void drawBorder(QPainter& p, const FxStateLook& look) const;
    void drawFocus(QPainter& p) const;

    Kind kind_;
    bool pushLike_;
    bool leftText_;
    int group_ = 0;
    bool hot_ = false;
    bool pressedHere_ = false;
    bool configured_ = false;
    bool hasPictures_ = false;
    bool drawText_ = true;
    bool drawBorder_ = true;
    bool drawFocus_ = true;
    bool shiftBackground_ = true;
    std::array<FxStateLook, 4> looks_;
    QPixmap background_;
    QString tooltip_;
    QColor tooltipText_;
    QColor tooltipBack_;
};

}  // namespace mirla
