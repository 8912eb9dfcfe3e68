/*
 * Builds the styled guide document in a fixed order. build rewrites figure links, parses the text
 * with Qt's GitHub Markdown reader, replaces each figure image with an object character drawn by
 * the FigureObject handler, restyles every block, sets the page size so Qt paginates, and finally
 * records each level-2 heading's page and accent-rule position. collectChapters reads the
 * paginated layout, so it must follow setPageSize. styleBlocks relies on the figure characters
 * already being in place.
 */
#include "HelpDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "FigureKit.h"
#include "Figures.h"

namespace mirla::help {
namespace {

const QColor kHeading{0x22, 0x25, 0x29};
const QColor kCaption{0x6A, 0x70, 0x76};
const QColor kTipBack{0xFC, 0xF1, 0xE3};
// Lengths in text formats (margins) are given in 96-dpi pixels; the layout
// scales them to the paint device itself.
constexpr double kFormatMm = 96.0 / 25.4;

// Document position of a figure's image character, and the figure name with its "figure:" prefix
// removed.
struct FigureRef {
    int position;
    QString name;
};

// A block counts as a figure block when any of its fragments carries the figure object type.
bool IsFigureBlock(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().objectType() == FigureObject::kObjectType) return true;
    }
    return false;
}

// A block's length includes its trailing separator, so the selection stops one character short of
// that.
void SelectBlock(QTextCursor& c, const QTextBlock& block) {
    c.setPosition(block.position());
    c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
}

}  // namespace

HelpDocument::HelpDocument(const LanguageStyle& style, QPaintDevice* device, QSizeF bodySize,
                           double mm)
    : style_(style), body_(bodySize), mm_(mm), figures_(std::make_unique<FigureObject>()) {
    base_.setFamilies(style_.families);
    base_.setPointSizeF(10.5);
    // The layout measures text on the PDF writer, so all document units are writer pixels.
    doc_.documentLayout()->setPaintDevice(device);
    doc_.setDefaultFont(base_);
    doc_.setDocumentMargin(0);
    QTextOption option = doc_.defaultTextOption();
    option.setTextDirection(style_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc_.setDefaultTextOption(option);
    doc_.documentLayout()->registerHandler(FigureObject::kObjectType, figures_.get());
}

bool HelpDocument::build(const QString& markdown, QString* error) {
    // The Markdown reader drops an image whose alternative text is empty, so
    // give every figure one; the count below catches any other loss.
    QString text = markdown;
    text.replace(QLatin1String("![](figure:"), QLatin1String("![figure](figure:"));
    // Example: a guide with two figure references gives wanted = 2. If the reader drops one of
    // them, only 1 is placed and build fails with "1 of 2 figures could not be placed".
    const qsizetype wanted = text.count(QLatin1String("](figure:"));
    doc_.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    if (doc_.isEmpty()) {
        *error = QStringLiteral("the guide is empty");
        return false;
    }
    if (!placeFigures(error)) return false;
    if (placed_ != wanted) {
        *error = QStringLiteral("%1 of %2 figures could not be placed").arg(wanted - placed_).arg(wanted);
        return false;
    }
    styleBlocks();
    // Set after styling, so pagination sees the final margins and the chapter page breaks.
    doc_.setPageSize(body_);
    collectChapters();
    return true;
}

bool HelpDocument::placeFigures(QString* error) {
    std::vector<FigureRef> refs;
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            // "figure:" is 7 characters, so "figure:burst" yields "burst". Any other image source,
            // or a name missing from the figure table, stops the build.
            const QString src = fragment.charFormat().toImageFormat().name();
            if (!src.startsWith(QLatin1String("figure:")) || !FigureDesignSize(src.mid(7))) {
                *error = QStringLiteral("unknown figure '%1'").arg(src);
                return false;
            }
            refs.push_back({fragment.position(), src.mid(7)});
            ++placed_;
        }
    }
    // Replace from the end so that earlier positions stay valid.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        const QSizeF design = *FigureDesignSize(it->name);
        // Figures are at most 38% of the body height and at most the body width. With a 170 x 249
        // mm body, the height limit is 94.6 mm. "burst" (1000 x 360) would be 262.8 mm wide and is
        // capped at 170 mm, while "main-window" (900 x 600) gets 141.9 mm.
        const double maxHeight = body_.height() * 0.38;
        const double width = std::min(body_.width(), maxHeight * design.width() / design.height());
        QTextCharFormat format;
        format.setObjectType(FigureObject::kObjectType);
        format.setProperty(FigureObject::kNameProperty, it->name);
        format.setProperty(FigureObject::kWidthProperty, width);
        QTextCursor c(&doc_);
        // Selects the single image character and overwrites it with an object replacement
        // character that carries the figure's name and width.
        c.setPosition(it->position);
        c.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        c.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
    return true;
}

void HelpDocument::styleBlocks() {
    // Proportional line heights: 150% for CJK and right-to-left guides, 135% otherwise.
    const double lineHeight = style_.cjk || style_.rightToLeft ? 150 : 135;
    bool firstChapter = true;
    bool afterFigure = false;
    QTextCursor c(&doc_);
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat bf = b.blockFormat();
        QTextCharFormat cf;
        const int level = bf.headingLevel();
        bf.setLayoutDirection(style_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        bf.setLineHeight(lineHeight, QTextBlockFormat::ProportionalHeight);
        if (level == 2) {
            // The first chapter breaks automatically, so page 1 is not left blank. Every later
            // chapter starts on a new page.
            bf.setPageBreakPolicy(firstChapter ? QTextFormat::PageBreak_Auto
                                               : QTextFormat::PageBreak_AlwaysBefore);
            firstChapter = false;
            bf.setTopMargin(0);
            bf.setBottomMargin(7 * kFormatMm);
            cf.setFontPointSize(20);
            cf.setFontWeight(QFont::Bold);
            cf.setForeground(kHeading);
        } else if (level >= 3) {
            bf.setTopMargin(4 * kFormatMm);
            bf.setBottomMargin(1.5 * kFormatMm);
            cf.setFontPointSize(13);
            cf.setFontWeight(QFont::Bold);
            cf.setForeground(fig::kAccentDeep);
        } else if (IsFigureBlock(b)) {
            bf.setAlignment(Qt::AlignHCenter);
            bf.setTopMargin(3 * kFormatMm);
            bf.setBottomMargin(1 * kFormatMm);
            bf.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        } else if (afterFigure) {
            bf.setAlignment(Qt::AlignHCenter);
            bf.setBottomMargin(4 * kFormatMm);
            cf.setFontPointSize(9);
            cf.setForeground(kCaption);
            if (!style_.cjk && !style_.rightToLeft) cf.setFontItalic(true);
        } else if (bf.property(QTextFormat::BlockQuoteLevel).toInt() > 0) {
            bf.setBackground(kTipBack);
            bf.setLeftMargin(4 * kFormatMm);
            bf.setRightMargin(4 * kFormatMm);
            bf.setTopMargin(2 * kFormatMm);
            bf.setBottomMargin(3 * kFormatMm);
        } else {
            bf.setTopMargin(0);
            bf.setBottomMargin(2.2 * kFormatMm);
        }
        // List items get tight margins whichever branch styled them.
        if (b.textList()) {
            bf.setTopMargin(0);
            bf.setBottomMargin(1.2 * kFormatMm);
        }
        // Set only by a non-heading figure block, so the caption style reaches just the one block
        // that follows.
        afterFigure = level == 0 && IsFigureBlock(b);
        SelectBlock(c, b);
        c.setBlockFormat(bf);
        // Merged rather than set, so inline bold, italic and links survive. Only the properties
        // set above are changed.
        c.mergeCharFormat(cf);
    }
}

// Page index = floor(block top / body height). For example, a heading at y 5900 with a 2941 px
// page is on page 2. The rule is placed 1.8 mm below the heading's last text line. On
// right-to-left pages it starts 16 mm before the right edge, which matches the 16 mm rule that
// DrawBodyPage paints.
void HelpDocument::collectChapters() {
    QAbstractTextDocumentLayout* layout = doc_.documentLayout();
    const double pageHeight = body_.height();
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() != 2) continue;
        const QRectF rect = layout->blockBoundingRect(b);
        const QTextLayout* tl = b.layout();
        double bottom = rect.bottom();
        if (tl && tl->lineCount() > 0) {
            const QTextLine last = tl->lineAt(tl->lineCount() - 1);
            // Measures the bottom of the last line of text rather than the bounding rect, which
            // also spans the block's margins.
            bottom = tl->position().y() + last.y() + last.height();
        }
        const double x = style_.rightToLeft ? body_.width() - 16 * mm_ : 0;
        chapters_.push_back({b.text(), static_cast<int>(rect.top() / pageHeight),
                             QPointF(x, bottom + 1.8 * mm_)});
    }
}

}  // namespace mirla::help
