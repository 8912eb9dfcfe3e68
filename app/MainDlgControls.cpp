// The main window's controls: buttons, category radio buttons, the effect
// list with its outside scroll bar, the effect slider and its labels.
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include "app/EffectList.h"
#include "app/MainDlg.h"
#include "app/MainLayout.h"
#include "app/TarnMirlaApp.h"
#include "app/TextTable.h"
#include "app/VideoArea.h"
#include "controls/BitmapSlider.h"
#include "controls/ControlId.h"
#include "controls/FxButton.h"
#include "controls/ListCtrlHiddenSB.h"

using namespace mirla;

namespace {

// The buttons that a burst or a recording locks.
constexpr int kLockedButtons[] = {1027, 1028, 1030, 1029, 1013, 1014, 1015, 1016, 1038, 1073, 1074};

// Maps the four category radio buttons to effect categories. Any other id gives -1, which OnButton
// uses to tell radio clicks from other buttons.
int CategoryOfRadio(int id) {
    switch (id) {
        case 1034: return kBackgroundCategory;
        case 1032: return kFaceCategory;
        case 1033: return kImageCategory;
        case 1035: return kUserCategory;
        default: return -1;
    }
}

// Reverse lookup by trying each radio in turn. A category with no radio gives 0, and ShowCategory
// then passes 0 to button(), which finds no match unless some control has that id.
int RadioOfCategory(int category) {
    for (int id : {1034, 1032, 1033, 1035}) {
        if (CategoryOfRadio(id) == category) return id;
    }
    return 0;
}

}  // namespace

// Linear search of the created buttons by control id. It returns null when no button has the id,
// which is why every caller checks the result.
CFxButton* CTarn_MirlaDlg::button(int id) const {
    for (CFxButton* b : buttons_) {
        if (ControlId(b) == id) return b;
    }
    return nullptr;
}

bool CTarn_MirlaDlg::photoToggleChecked() const {
    const CFxButton* b = button(1013);
    return b && b->getCheck();
}

// Creates one widget per entry of the control table, using its compact or normal rectangle. A
// button whose rectangle is empty is still created, only hidden, so button() and the locking lists
// still find it. The video area is created only in the normal layout, so in compact mode
// videoArea_ stays null.
void CTarn_MirlaDlg::CreateControls() {
    for (const MainControlSpec& c : MainControls()) {
        const QRect r = compact_ ? c.compact : c.normal;
        const bool shown = !r.isEmpty();
        QWidget* w = nullptr;
        switch (c.kind) {
            case MainControlKind::Push:
            case MainControlKind::Toggle:
            case MainControlKind::Radio: {
                const auto kind = c.kind == MainControlKind::Push     ? CFxButton::Kind::Push
                                  : c.kind == MainControlKind::Toggle ? CFxButton::Kind::Check
                                                                      : CFxButton::Kind::Radio;
                auto* b = new CFxButton(kind, this);
                if (kind == CFxButton::Kind::Radio) b->setGroup(1);
                buttons_.push_back(b);
                w = b;
                break;
            }
            case MainControlKind::Static:
                // continue also skips the id, geometry and visibility steps below, since no widget
                // exists.
                if (compact_) continue;
                videoArea_ = new VideoArea(&displayImage_, this);
                w = videoArea_;
                break;
            case MainControlKind::List:
                effectList_ = new CListCtrlHiddenSB(this);
                w = effectList_;
                break;
            case MainControlKind::ScrollBar:
                effectScroll_ = new QScrollBar(Qt::Vertical, this);
                w = effectScroll_;
                break;
            case MainControlKind::Slider:
                slider_ = new CBitmapSlider(this);
                w = slider_;
                break;
            case MainControlKind::Picture:
                levelLabelControl_ = new QLabel(this);
                w = levelLabelControl_;
                break;
        }
        SetControlId(*w, c.id, QString::fromLatin1(c.name));
        w->setGeometry(r);
        w->setVisible(shown);
    }
    if (effectList_) {
        effectModel_ = new EffectListModel(&listThumbs_, this);
        effectList_->setModel(effectModel_);
        effectList_->setItemDelegate(new EffectListDelegate(effectModel_, this));
        effectList_->setViewMode(QListView::IconMode);
        effectList_->setMovement(QListView::Static);
        effectList_->setResizeMode(QListView::Adjust);
        effectList_->setWrapping(true);
        // The grid cell sets the spacing of the thumbnails in icon mode: 93 x 66 in compact mode,
        // 85 x 70 otherwise.
        effectList_->setGridSize(compact_ ? QSize(93, 66) : QSize(85, 70));
        effectList_->setMouseTracking(true);
        effectList_->setUniformItemSizes(true);
        // Black behind the thumbnails; the normal layout tiles its list picture.
        QPalette pal = effectList_->palette();
        pal.setBrush(QPalette::Base, QBrush(Qt::black));
        const QImage tile(folders_.programFolder + QStringLiteral("img/others/listback.bmp"));
        // When the tile picture is missing or the layout is compact, the black brush set above
        // stays.
        if (!compact_ && !tile.isNull()) pal.setBrush(QPalette::Base, QBrush(tile));
        effectList_->setPalette(pal);
        effectList_->viewport()->setPalette(pal);
        effectList_->viewport()->setAutoFillBackground(true);
        effectList_->setFrameShape(QFrame::NoFrame);
        // The outside scroll bar is attached only in the normal layout, and only when the table
        // created one.
        if (!compact_ && effectScroll_) effectList_->attachScrollBar(effectScroll_);
        effectList_->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    // Connection comes last because it walks buttons_ and effectList_, which must exist by then.
    ConnectControls();
}

// Pictures are set only for buttons shown in the current layout, but every button gets its tooltip
// and the skin. Only buttons 1027 and 1029 pass copy as true.
void CTarn_MirlaDlg::SetUpMainButtons() {
    for (CFxButton* b : buttons_) {
        const MainControlSpec* c = FindMainControl(ControlId(b));
        if (!c) continue;
        const auto& pics = compact_ ? c->compactPictures : c->normalPictures;
        const bool copy = c->id == 1027 || c->id == 1029;  // copy missing pictures
        if (!(compact_ ? c->compact : c->normal).isEmpty()) {
            b->setPictures(pics[0], copy, pics[1], pics[2], pics[3]);
        }
        b->configureStandard(Text(c->tooltip), &skinPixmap_);
    }
    // The application object keeps pointers to the two gallery toggles; either can be null if the
    // table has no such button.
    theApp().photoToggle = button(1013);
    theApp().videoToggle = button(1014);
    if (slider_) {
        if (compact_) slider_->setChannelPictures(272, 273);
        else slider_->setChannelPictures(145, 146);
    }
}

void CTarn_MirlaDlg::ConnectControls() {
    for (CFxButton* b : buttons_) {
        const int id = ControlId(b);
        // The id is captured by value, so each click handler reports its own button.
        connect(b, &QAbstractButton::clicked, this, [this, id] { OnButton(id); });
    }
    if (effectList_) {
        connect(effectList_, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index) { SelectEffect(index.row()); });
        connect(effectList_, &CListCtrlHiddenSB::keyDown, this,
                [this](int key) { OnEffectListKey(key); });
        connect(effectList_, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& pos) { OnEffectListContextMenu(pos); });
    }
}

void CTarn_MirlaDlg::OnButton(int id) {
    CFxButton* b = button(id);
    // Radio clicks go straight to ShowCategory and skip the normal-look reset that push buttons
    // get below.
    if (const int category = CategoryOfRadio(id); category >= 0) {
        ShowCategory(category);
        return;
    }
    if (b && b->kind() == CFxButton::Kind::Push) b->returnToNormalLook(&skinPixmap_);
    switch (id) {
        case 1027: OnSnapshot(); break;
        case 1028: OnSnapshots(); break;
        case 1029: ApplySettings(nullptr); break;
        case 1030:
            // Recording is not built into this program yet: the toggle goes
            // back off so that it never claims to record.
            if (b) b->setCheck(false);
            break;
        case 1082: ShowHelpFile(); break;
        case 1013:
        case 1014: OnGalleryToggle(id); break;
        case 1015: OpenEffectDownloadPage(); break;
        case 1016: showMinimized(); break;
        case 1038: accept(); break;
        case 1045: ClearEffect(); break;
        case 1073: OnAddEffect(); break;
        case 1074: OnDeleteEffect(); break;
        default: break;
    }
}

// The two gallery toggles exclude each other: clicking one clears the other. panelHidden is 0 only
// when the clicked toggle ends up checked, so clicking 1013 off sets it to 1.
void CTarn_MirlaDlg::OnGalleryToggle(int id) {
    CFxButton* self = button(id);
    CFxButton* other = button(id == 1013 ? 1014 : 1013);
    if (other) other->setCheck(false);
    // The side panel that shows the galleries slides in and out with these
    // toggles; until it exists the flag keeps its state for it.
    theApp().panelHidden = self && self->getCheck() ? 0 : 1;
}

// controlsEnabled_ is the flag the control socket's burst command checks. The tick calls
// EnableMainControls when a burst has taken its last shot.
void CTarn_MirlaDlg::DisableMainControls() {
    controlsEnabled_ = false;
    for (int id : kLockedButtons) {
        if (CFxButton* b = button(id)) b->setEnabled(false);
    }
}

void CTarn_MirlaDlg::EnableMainControls() {
    controlsEnabled_ = true;
    for (int id : kLockedButtons) {
        if (CFxButton* b = button(id)) b->setEnabled(true);
    }
}

void CTarn_MirlaDlg::ShowHelpFile() {
    // Text(309) names the help file relative to the program folder. Nothing happens when that file
    // is absent.
    const QString file = folders_.programFolder + Text(309);
    if (QFileInfo::exists(file)) QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void CTarn_MirlaDlg::OpenEffectDownloadPage() {
    // The download button is set back to unchecked so it does not stay on after the page opens.
    if (CFxButton* b = button(1015)) b->setCheck(false);
    QDesktopServices::openUrl(QUrl(downloadServer_ + QStringLiteral("/html/popup/mirla/index_en.html")));
}

// Starts from a fresh copy of the base picture each time, so no earlier text remains under the new
// one. The text sits 3 pixels from the left, with its baseline 5 pixels plus the font ascent from
// the top.
void CTarn_MirlaDlg::DrawLevelLabel(const QString& text) {
    if (compact_ || !levelLabelControl_ || levelLabelBase_.isNull()) return;
    levelLabel_ = levelLabelBase_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&levelLabel_);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(3, 5 + p.fontMetrics().ascent()), text);
    p.end();
    levelLabelControl_->setPixmap(QPixmap::fromImage(levelLabel_));
}

// --- effect selection --------------------------------------------------

void CTarn_MirlaDlg::ShowEffectList(int category, int itemCount, bool userButtonsVisible) {
    // Exactly the radio of the given category is checked and the others are cleared. A category
    // with no radio clears all four.
    for (int id : {1034, 1032, 1033, 1035}) {
        if (CFxButton* b = button(id)) b->setCheck(CategoryOfRadio(id) == category);
    }
    for (int id : {1073, 1074}) {
        if (CFxButton* b = button(id)) b->setVisible(userButtonsVisible);
    }
    // The item count is set before layout because LayoutEffectList reads rowCount to choose the
    // width.
    if (effectModel_) effectModel_->SetItems(itemCount);
    LayoutEffectList();
}

void CTarn_MirlaDlg::LayoutEffectList() {
    if (compact_ || !effectList_) return;
    const int count = effectModel_ ? effectModel_->rowCount() : 0;
    // Fewer than 9 items give a width of 345, and 9 or more give 363. Focus goes to the list so
    // its Enter and Delete keys reach OnEffectListKey.
    effectList_->setGeometry(87, 354, count < 9 ? 345 : 363, 156);
    effectList_->setFocus();
}

void CTarn_MirlaDlg::SetSliderPosition(int position) {
    if (slider_) slider_->setPosition(position);
    // In compact mode the percentage is drawn by the window itself, so its rectangle must be
    // repainted.
    if (compact_) update(kCompactPercentRect);
}

void CTarn_MirlaDlg::SetSliderShown(bool sliderShown, bool percentageShown) {
    sliderShown_ = sliderShown;
    percentageShown_ = percentageShown;
    if (slider_) slider_->setVisible(sliderShown);
    if (levelLabelControl_ && !compact_) levelLabelControl_->setVisible(percentageShown);
    // Repaints the label area so paintEvent can draw or hide the text according to the new flags.
    update(compact_ ? kCompactPercentRect : kSliderLabelRect);
}

void CTarn_MirlaDlg::SetSliderLabel(const QString& text) {
    sliderLabel_ = text;
    update(compact_ ? kCompactSliderLabelRect : kSliderLabelRect);
}

void CTarn_MirlaDlg::ShowCategory(int category) {
    if (selection_->ShowCategory(category)) return;
    // Already shown: its button stays on.
    if (CFxButton* b = button(RadioOfCategory(category))) b->setCheck(true);
}

void CTarn_MirlaDlg::SelectEffect(int index) { selection_->SelectEffect(index); }

void CTarn_MirlaDlg::ClearEffect() { selection_->ClearEffect(); }

// The compact percentage is redrawn from the level the selection has just stored.
void CTarn_MirlaDlg::OnEffectLevelChanged(int position) {
    selection_->OnEffectLevelChanged(position);
    if (compact_) update(kCompactPercentRect);
}

void CTarn_MirlaDlg::OnEffectListKey(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // currentRow is -1 when no row is focused; that case selects nothing.
        if (effectList_ && effectList_->currentRow() >= 0) SelectEffect(effectList_->currentRow());
    } else if (key == Qt::Key_Delete && effectState().shownCategory == kUserCategory) {
        OnDeleteEffect();
    }
}

void CTarn_MirlaDlg::OnEffectListContextMenu(const QPoint& pos) {
    // The menu appears only on a focused row of the user category.
    if (effectState().shownCategory != kUserCategory || !effectList_ ||
        effectList_->currentRow() < 0) {
        return;
    }
    QMenu menu(this);
    menu.addAction(Text(284), this, [this] { OnDeleteEffect(); });
    // pos comes in viewport coordinates, so it is mapped to the screen before the menu opens.
    menu.exec(effectList_->viewport()->mapToGlobal(pos));
}
