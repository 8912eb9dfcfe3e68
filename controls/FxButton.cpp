/*
 * Implements a skinned picture button. Setters fill four per-state looks (normal, down, hot,
 * disabled, at indices 0 to 3). refresh() makes the configuration live: it copies the parent's
 * skin, recomputes border colours and picture rectangles, applies the feature-off mask and marks
 * the button configured; before that first refresh, setters change the looks without repainting.
 * paintEvent takes the look of currentState() and paints background, picture, text, border and
 * focus in that order. Mouse, enter and leave events keep the hover flag current, and checking a
 * radio button sends an uncheck event to its group siblings at once.
 */
#include "controls/FxButton.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>

#include "controls/BitmapResource.h"

namespace mirla {
namespace {

// Offset that makes a picture or background follow its border: raised moves it one pixel up-left,
// sunken one pixel down-right, and any other style leaves it in place.
QPoint StyleShift(int borderStyle) {
    if (borderStyle == kBorderRaised) {
        return {-1, -1};
    }
    if (borderStyle == kBorderSunken) {
        return {1, 1};
    }
    return {0, 0};
}

// The outline of a picture filled with one colour (its alpha is the shape).
QImage Silhouette(const QPixmap& picture, const QColor& color) {
    // Premultiplied ARGB starts fully transparent, so only the picture's own alpha carries into
    // the result.
    QImage img(picture.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter q(&img);
    q.drawPixmap(0, 0, picture);
    // SourceIn keeps the destination alpha and replaces every colour with `color`, which leaves
    // the shape filled with one flat colour.
    q.setCompositionMode(QPainter::CompositionMode_SourceIn);
    q.fillRect(img.rect(), color);
    return img;
}

// Top and left lines in `topLeft`, bottom and right lines in `bottomRight`;
// the bottom-right colour owns the two corners it shares.
void Draw3dRect(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    const int x = r.x();
    const int y = r.y();
    const int cx = r.width();
    const int cy = r.height();
    // An empty rectangle draws nothing; without this check the widths below would go negative.
    if (cx <= 0 || cy <= 0) {
        return;
    }
    // For a 10x6 rectangle at 0,0 the top line covers x 0 to 8 and the left line y 0 to 4. The
    // right line (x 9, full height) and the bottom line (y 5, full width) then paint all three
    // other corners in the bottom-right colour.
    p.fillRect(x, y, cx - 1, 1, topLeft);
    p.fillRect(x, y, 1, cy - 1, topLeft);
    p.fillRect(x + cx - 1, y, 1, cy, bottomRight);
    p.fillRect(x, y + cy - 1, cx, 1, bottomRight);
}

}  // namespace

CFxButton::CFxButton(Kind kind, QWidget* parent, bool pushLike, bool leftText)
    : QAbstractButton(parent), kind_(kind), pushLike_(pushLike), leftText_(leftText) {
    // Only check and radio kinds are checkable, so a push button can never report isChecked().
    setCheckable(kind_ != Kind::Push);
    setAutoExclusive(false);  // the group rule below replaces Qt's own
    const bool buttonLook = kind_ == Kind::Push || pushLike_;
    // Every state starts from the palette's button colours. A button look is centred and raised;
    // otherwise it is left-middle and flat.
    for (int i = 0; i < 4; ++i) {
        FxStateLook& look = looks_[i];
        look.fillColor = palette().color(QPalette::Active, QPalette::Button);
        look.textColor = palette().color(QPalette::Active, QPalette::ButtonText);
        look.textAlignment = buttonLook ? kAlignCentre : kAlignLeftMiddle;
        look.borderStyle = buttonLook ? kBorderRaised : kBorderFlat;
    }
    if (buttonLook) {
        looks_[Index(State::Down)].borderStyle = kBorderSunken;
    }
    looks_[Index(State::Disabled)].textColor =
        palette().color(QPalette::Disabled, QPalette::ButtonText);
    // Border colours are derived from fill colour and style, so they are computed only after both
    // are final.
    for (FxStateLook& look : looks_) {
        look.borderColors = BorderColors(look.fillColor, look.borderStyle);
    }
    // Connecting toggled covers both clicks and programmatic setChecked(true), so both enforce the
    // radio group.
    connect(this, &QAbstractButton::toggled, this, &CFxButton::onToggled);
}

CFxButton::~CFxButton() = default;

void CFxButton::setPictures(int normal, bool copy, int down, int hot, int disabled) {
    const QPixmap n = LoadBitmapResource(normal);
    // An id of 0 becomes the normal picture when `copy` is set, and a null pixmap otherwise.
    // Because copying is resolved here, setPixmaps receives copy = false.
    auto pick = [&](int id) { return id == 0 ? (copy ? n : QPixmap()) : LoadBitmapResource(id); };
    const QPixmap d = pick(down);
    const QPixmap h = pick(hot);
    const QPixmap x = pick(disabled);
    setPixmaps(n, false, d, h, x);
}

void CFxButton::setPixmaps(const QPixmap& normal, bool copy, const QPixmap& down,
                           const QPixmap& hot, const QPixmap& disabled) {
    const std::array<QPixmap, 4> given{normal, down, hot, disabled};
    for (int i = 0; i < 4; ++i) {
        // With `copy`, only the null down, hot and disabled entries fall back to the normal
        // picture; pictures that were given are kept.
        const QPixmap& pic = (i > 0 && copy && given[i].isNull()) ? normal : given[i];
        looks_[i].picture = pic;
        if (!pic.isNull()) {
            // hasPictures_ is only set here, never cleared, so passing all-null pictures later
            // does not turn picture drawing off.
            hasPictures_ = true;
        }
    }
    layoutPictures();
    repaintIfConfigured();
}

void CFxButton::setBorderWidths(int normal, bool copy, int down, int hot, int disabled) {
    const std::array<int, 4> given{normal, down, hot, disabled};
    for (int i = 0; i < 4; ++i) {
        // A value of 2 means keep what the state already has. For example (0, true, 2, 1, 2) gives
        // normal 0, down 0, hot 1 and disabled 0. A normal value of 2 keeps the normal width as it
        // is.
        if (given[i] != 2) {
            looks_[i].borderWidth = given[i];
        } else if (copy && i > 0) {
            looks_[i].borderWidth = normal;
        }
    }
    repaintIfConfigured();
}

void CFxButton::setBorderStyles(int normal, bool copy, int down, int hot, int disabled) {
    looks_[0].borderStyle = normal;
    const std::array<int, 3> given{down, hot, disabled};
    // The keep values match the down, hot and disabled entries of looks_[1..3]. The call in
    // configureStandard (flat, copy, sunken, raised, flat) therefore makes all four states flat.
    const std::array<int, 3> keep{kBorderSunken, kBorderRaised, kBorderFlat};
    for (int i = 0; i < 3; ++i) {
        if (given[i] != keep[i]) {
            looks_[i + 1].borderStyle = given[i];
        } else if (copy) {
            looks_[i + 1].borderStyle = normal;
        }
    }
    for (FxStateLook& look : looks_) {
        look.borderColors = BorderColors(look.fillColor, look.borderStyle);
    }
    repaintIfConfigured();
}

void CFxButton::setPictureShift(bool normal, bool copy, bool down, bool hot, bool disabled) {
    const std::array<bool, 4> given{normal, down, hot, disabled};
    for (int i = 0; i < 4; ++i) {
        // With `copy`, every state takes the normal flag and the other arguments are ignored.
        looks_[i].pictureShift = copy ? normal : given[i];
    }
    repaintIfConfigured();
}

void CFxButton::setPictureOpacity(State state, int opacity) {
    // Stored in the range 0 to 255 and drawn as opacity / 255.0, so 128 paints at about half
    // strength.
    looks_[Index(state)].pictureOpacity = std::clamp(opacity, 0, 255);
    repaintIfConfigured();
}

void CFxButton::setPictureAlignment(State state, int alignment) {
    looks_[Index(state)].pictureAlignment = alignment;
    layoutPictures();
    repaintIfConfigured();
}

void CFxButton::setFillColor(State state, const QColor& color) {
    FxStateLook& look = looks_[Index(state)];
    look.fillColor = color;
    look.borderColors = BorderColors(look.fillColor, look.borderStyle);
    repaintIfConfigured();
}

void CFxButton::setTooltip(const QString& text, const QColor& textColor, const QColor& backColor) {
    tooltip_ = text;
    tooltipText_ = textColor;
    tooltipBack_ = backColor;
    setToolTip(text);
}

void CFxButton::refresh(const QPixmap* skin, int featureOffMask, bool check) {
    if (kind_ != Kind::Push) {
        // The check value is applied first. For radio buttons setChecked(true) triggers onToggled,
        // which unchecks the group before the rest of the refresh.
        setCheck(check);
    }
    if (skin != nullptr && !skin->isNull()) {
        for (FxStateLook& look : looks_) {
            // With a skin copy the solid fill is turned off for every state, so the parent's skin
            // shows through.
            look.fill = false;
        }
        // The skin is 1:1 with the parent's client area, where pos() lies.
        background_ = skin->copy(QRect(pos(), size()));
    }
    for (FxStateLook& look : looks_) {
        look.borderColors = BorderColors(look.fillColor, look.borderStyle);
    }
    layoutPictures();
    // The mask can only switch drawing features off. drawText_, drawBorder_ and drawFocus_ are
    // never set back to true, so a feature that is off stays off through later refreshes.
    if (featureOffMask != kNoFeaturesOff) {
        if ((featureOffMask & kOffFill) != 0) {
            for (FxStateLook& look : looks_) {
                look.fill = false;
            }
        }
        drawText_ = drawText_ && (featureOffMask & kOffText) == 0;
        hasPictures_ = hasPictures_ && (featureOffMask & kOffPictures) == 0;
        drawBorder_ = drawBorder_ && (featureOffMask & kOffBorder) == 0;
        drawFocus_ = drawFocus_ && (featureOffMask & kOffFocus) == 0;
    }
    // The hover flag is read from the real cursor position, because the pointer may already be
    // over the button when it is refreshed.
    hot_ = cursorOverButton();
    configured_ = true;
    update();
}

void CFxButton::returnToNormalLook(const QPixmap* skin, int featureOffMask) {
    background_ = QPixmap();
    refresh(skin, featureOffMask, false);
}

void CFxButton::configureStandard(const QString& tooltip, const QPixmap* skin) {
    // Border width 0 for every state means drawBorder paints nothing.
    setBorderWidths(0, false, 0, 0, 0);
    setBorderStyles(kBorderFlat, true, kBorderSunken, kBorderRaised, kBorderFlat);
    const QPalette tips = QToolTip::palette();
    setTooltip(tooltip, tips.color(QPalette::ToolTipText), tips.color(QPalette::ToolTipBase));
    refresh(skin);
}

void CFxButton::setCheck(bool on) {
    if (kind_ == Kind::Push) {
        return;
    }
    setChecked(on);
    repaintIfConfigured();
}

// Order of precedence: disabled, then pressed or checked (both show the down look), then hovered,
// then normal.
CFxButton::State CFxButton::currentState() const {
    if (!isEnabled()) {
        return State::Disabled;
    }
    if (isDown() || isChecked()) {
        return State::Down;
    }
    return hot_ ? State::Hot : State::Normal;
}

QSize CFxButton::sizeHint() const {
    const QPixmap& pic = looks_[0].picture;
    // Without a normal picture the hint is a fixed 48x38.
    return pic.isNull() ? QSize(48, 38) : pic.size();
}

bool CFxButton::event(QEvent* e) {
    // Handled and consumed for every kind, but only a checked radio button reacts. Because the
    // event goes through setChecked, this button's toggled signal also fires.
    if (e->type() == kUncheckEvent) {
        if (kind_ == Kind::Radio && isChecked()) {
            setChecked(false);
        }
        return true;
    }
    if (e->type() == QEvent::ToolTip && !tooltip_.isEmpty()) {
        // Qt keeps one tooltip palette for the whole program; take this
        // button's colours just before showing its text.
        QPalette pal = QToolTip::palette();
        pal.setColor(QPalette::ToolTipText, tooltipText_);
        pal.setColor(QPalette::ToolTipBase, tooltipBack_);
        QToolTip::setPalette(pal);
        // Passing rect() keeps the tip up only while the pointer stays inside the button.
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tooltip_, this, rect());
        return true;
    }
    return QAbstractButton::event(e);
}

void CFxButton::enterEvent(QEnterEvent* e) {
    // Any update() scheduled here repaints with the hover look, because currentState() reads hot_.
    hot_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void CFxButton::leaveEvent(QEvent* e) {
    hot_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void CFxButton::keyPressEvent(QKeyEvent* e) {
    // Enter and Return are accepted here and never reach QAbstractButton.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The button keeps Enter, so that Enter on a focused button cannot
        // press the window's default button (which would end the window).
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void CFxButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressedHere_ = true;
        // Pressing the button hides a tooltip that is still showing.
        QToolTip::hideText();
    }
    QAbstractButton::mousePressEvent(e);
}

void CFxButton::mouseMoveEvent(QMouseEvent* e) {
    if (pressedHere_ && (e->buttons() & Qt::LeftButton) != 0) {
        // Qt keeps the pointer with the pressed button; the hover look
        // follows whether the pointer is over it.
        const bool over = hitButton(e->position().toPoint());
        if (over != hot_) {
            hot_ = over;
            update();
        }
    }
    QAbstractButton::mouseMoveEvent(e);
}

void CFxButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressedHere_ = false;
        // hot_ is recomputed before the base class handles the release, so the repaint after the
        // click shows hover only if the pointer was released over the button.
        hot_ = hitButton(e->position().toPoint());
    }
    // The check state changes before the click reaches the handlers, so a
    // handler reads the new state.
    QAbstractButton::mouseReleaseEvent(e);
}

void CFxButton::focusOutEvent(QFocusEvent* e) {
    // Losing the focus ends press tracking, so mouseMoveEvent stops changing the hover look for a
    // drag that was interrupted.
    pressedHere_ = false;
    QAbstractButton::focusOutEvent(e);
}

void CFxButton::nextCheckState() {
    if (kind_ == Kind::Check) {
        // A check button toggles. A radio button only ever checks itself, so clicking a checked
        // radio button leaves it checked. A push button never changes.
        setChecked(!isChecked());
    } else if (kind_ == Kind::Radio) {
        setChecked(true);
    }
}

void CFxButton::onToggled(bool checked) {
    if (checked && kind_ == Kind::Radio) {
        uncheckGroupSiblings();
    }
}

void CFxButton::uncheckGroupSiblings() {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    // Only direct children of the same parent are searched, and every one with an equal group
    // number receives the event. Buttons that keep the default group 0 therefore share one group.
    const auto siblings = parent->findChildren<CFxButton*>(Qt::FindDirectChildrenOnly);
    for (CFxButton* other : siblings) {
        if (other != this && other->group_ == group_) {
            QEvent uncheck(kUncheckEvent);
            // sendEvent delivers the event synchronously, so the siblings are already unchecked
            // when this returns.
            QCoreApplication::sendEvent(other, &uncheck);
        }
    }
}

void CFxButton::repaintIfConfigured() {
    if (configured_) {
        update();
    }
}

bool CFxButton::cursorOverButton() const {
    // A hidden button or a minimised window never counts as hovered, even when the cursor's screen
    // position falls inside the button's rectangle.
    if (!isVisible() || window()->isMinimized()) {
        return false;
    }
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CFxButton::layoutPictures() {
    for (FxStateLook& look : looks_) {
        // Only states that have a picture are laid out, and drawPicture skips the others. The
        // layout is redone on resize and on alignment changes, because it depends on rect().
        if (!look.picture.isNull()) {
            look.pictureRect = PlaceByAlignment(look.picture.size(), rect(), look.pictureAlignment);
        }
    }
}

void CFxButton::resizeEvent(QResizeEvent* e) {
    layoutPictures();
    QAbstractButton::resizeEvent(e);
}

void CFxButton::paintEvent(QPaintEvent* /*e*/) {
    // Qt already composes every widget off screen, so the parts are painted
    // straight into the backing store and reach the screen in one step.
    QPainter p(this);
    const State state = currentState();
    const FxStateLook& look = looks_[Index(state)];
    // Later layers paint over earlier ones: text and border go over the picture, and the focus
    // frame goes over everything.
    drawBackground(p, look);
    if (hasPictures_) {
        drawPicture(p, state, look);
    }
    if (drawText_) {
        drawText(p, look);
    }
    if (drawBorder_) {
        drawBorder(p, look);
    }
    if (drawFocus_ && hasFocus()) {
        drawFocus(p);
    }
}

void CFxButton::drawBackground(QPainter& p, const FxStateLook& look) const {
    if (!background_.isNull()) {
        // The background copy moves with the border style, for example one pixel down-right when
        // sunken, so the whole face looks pressed. With no copy, the fill colour is used only if
        // fill is still on.
        const QPoint shift = shiftBackground_ ? StyleShift(look.borderStyle) : QPoint();
        p.drawPixmap(shift, background_);
    } else if (look.fill) {
        p.fillRect(rect(), look.fillColor);
    }
}

void CFxButton::drawPicture(QPainter& p, State state, const FxStateLook& look) const {
    if (look.picture.isNull()) {
        return;
    }
    QRect r = look.pictureRect;
    if (look.pictureShift) {
        r.translate(StyleShift(look.borderStyle));
    }
    const QPixmap& normal = looks_[Index(State::Normal)].picture;
    // Equal cache keys mean the disabled state shares the normal pixmap, which happens through
    // `copy`. A disabled picture of its own is drawn normally instead.
    if (state == State::Disabled && look.picture.cacheKey() == normal.cacheKey()) {
        // No picture of its own: an embossed outline of the normal one.
        const QColor shade(static_cast<int>(look.fillColor.red() * 0.7),
                           static_cast<int>(look.fillColor.green() * 0.7),
                           static_cast<int>(look.fillColor.blue() * 0.7));
        p.drawImage(r, Silhouette(look.picture, Qt::white));
        p.drawImage(r.translated(-1, -1), Silhouette(look.picture, shade));
        return;
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(look.pictureOpacity / 255.0);
    p.drawPixmap(r, look.picture);
    p.restore();
}

void CFxButton::drawText(QPainter& p, const FxStateLook& look) const {
    QRect textRect = rect();
    // Only non-push-like check and radio buttons draw a style indicator, at the left or, with
    // leftText_, at the right. The text keeps clear of it by the indicator width plus 4 pixels, so
    // a 13-pixel indicator takes 17 pixels.
    if (kind_ != Kind::Push && !pushLike_) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this);
        const int x = leftText_ ? rect().right() - side + 1 : 0;
        opt.rect = QRect(x, (height() - side) / 2, side, side);
        opt.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
        const auto mark =
            kind_ == Kind::Check ? QStyle::PE_IndicatorCheckBox : QStyle::PE_IndicatorRadioButton;
        style()->drawPrimitive(mark, &opt, &p, this);
        textRect.adjust(leftText_ ? 0 : side + 4, 0, leftText_ ? -(side + 4) : 0, 0);
    }
    if (text().isEmpty()) {
        return;
    }
    p.setPen(look.textColor);
    p.drawText(textRect, static_cast<int>(AlignmentFlags(look.textAlignment)) | Qt::TextSingleLine,
               text());
}

void CFxButton::drawBorder(QPainter& p, const FxStateLook& look) const {
    const auto& c = look.borderColors;
    if (look.borderWidth >= 1) {
        // Outer ring uses colours 0 and 2. Width 2 adds an inner ring one pixel inside it with
        // colours 1 and 3. Width 0 draws nothing.
        Draw3dRect(p, rect(), c[0], c[2]);
    }
    if (look.borderWidth >= 2) {
        Draw3dRect(p, rect().adjusted(1, 1, -1, -1), c[1], c[3]);
    }
}

void CFxButton::drawFocus(QPainter& p) const {
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    // The focus frame sits 3 pixels inside the edge, within a two-pixel border.
    opt.rect = rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
}

}  // namespace mirla
