/*
 * Paints the guide PDF. WriteHelpPdf sets up an A4 writer at 300 dpi with no margins, builds a
 * HelpDocument for the page body, then paints the cover and, for each document page, a running
 * frame plus that page's slice of the document. All geometry is in writer pixels, converted from
 * millimetres through kMm. Output goes through a QSaveFile that is committed only at the end, so
 * any early return leaves the previous file untouched.
 */
#include "HelpBook.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "FigureKit.h"
#include "Figures.h"
#include "HelpDocument.h"

namespace mirla::help {
namespace {

constexpr int kDpi = 300;
// Pixels per millimetre: 300 / 25.4 ≈ 11.81, so 20 mm is about 236 pixels.
constexpr double kMm = kDpi / 25.4;
const QColor kText{0x2B, 0x2F, 0x33};
const QColor kMuted{0x7A, 0x80, 0x86};

struct PageGeometry {
    QSizeF page;
    QRectF body;  // text area
};

// Draws text in rect with the guide's reading direction.
void DirectedText(QPainter& p, const QRectF& rect, const QString& text, bool rtl, int flags) {
    // Absolute: the caller already chose the physical side for the reading
    // direction, and Qt would otherwise mirror it a second time.
    QTextOption option{Qt::Alignment(flags) | Qt::AlignAbsolute};
    option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    p.drawText(rect, text, option);
}

// Takes the font by value, so the caller's base font is never changed.
QFont Sized(QFont font, double points, bool bold) {
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays out the contents list. A 9 mm title row comes first, then one 6.4 mm row per chapter
// starting 11 mm below the top. Each row has a dotted leader inset 12 mm from both ends, a title
// that keeps 14 mm clear on the end side, and the page number right-aligned in that space.
void DrawContents(QPainter& p, const HelpDocument& doc, const HelpSource& source, bool rtl,
                  const QRectF& area) {
    const int start = rtl ? Qt::AlignRight : Qt::AlignLeft;
    const int end = rtl ? Qt::AlignLeft : Qt::AlignRight;
    p.setPen(fig::kAccentDeep);
    p.setFont(Sized(doc.baseFont(), 13, true));
    DirectedText(p, QRectF(area.left(), area.top(), area.width(), 9 * kMm), source.contents, rtl,
                 start | Qt::AlignVCenter);
    double y = area.top() + 11 * kMm;
    const double row = 6.4 * kMm;
    p.setFont(Sized(doc.baseFont(), 11, false));
    for (const ChapterMark& chapter : doc.chapters()) {
        const QRectF line(area.left(), y, area.width(), row);
        p.setPen(QPen(QColor(0xD0, 0xD3, 0xD6), 0.25 * kMm, Qt::DotLine));
        p.drawLine(QPointF(line.left() + 12 * kMm, line.bottom() - 1.2 * kMm),
                   QPointF(line.right() - 12 * kMm, line.bottom() - 1.2 * kMm));
        p.setPen(kText);
        DirectedText(p, line.adjusted(rtl ? 14 * kMm : 0, 0, rtl ? 0 : -14 * kMm, 0), chapter.title,
                     rtl, start | Qt::AlignVCenter);
        // The cover is page 1, so the document's page k is printed as k + 2.
        p.drawText(line, end | Qt::AlignVCenter, QString::number(chapter.page + 2));
        y += row;
    }
}

void DrawCover(QPainter& p, const PageGeometry& g, const HelpDocument& doc,
               const HelpSource& source, bool rtl) {
    // A 92 mm dark band across the top of the page, with a 2.5 mm accent strip directly beneath
    // it.
    const QRectF band(0, 0, g.page.width(), 92 * kMm);
    p.fillRect(band, fig::kGraphite);
    p.fillRect(QRectF(0, band.bottom(), g.page.width(), 2.5 * kMm), fig::kAccent);
    const QRectF text(g.body.left(), 18 * kMm, g.body.width(), 20 * kMm);
    const int start = rtl ? Qt::AlignRight : Qt::AlignLeft;
    p.setPen(fig::kPaper);
    QFont mark = fig::FigureFont(1);
    mark.setPointSizeF(40);
    p.setFont(mark);
    p.drawText(text, start | Qt::AlignVCenter, QStringLiteral("Mirla"));
    p.setPen(fig::kAccent);
    p.setFont(Sized(doc.baseFont(), 22, true));
    DirectedText(p, text.translated(0, 22 * kMm), source.title, rtl, start | Qt::AlignVCenter);
    p.setPen(QColor(0xC9, 0xCE, 0xD3));
    p.setFont(Sized(doc.baseFont(), 12, false));
    DirectedText(p, QRectF(text.left(), 64 * kMm, text.width(), 22 * kMm), source.tagline, rtl,
                 start | Qt::AlignTop);
    // Safe to dereference because "cover" is in the figure table. The picture is 118 mm wide and,
    // at the 600:540 design ratio, 106.2 mm tall. It is centred horizontally and starts 102 mm
    // from the top.
    const QSizeF design = *FigureDesignSize(QStringLiteral("cover"));
    const double width = 118 * kMm;
    const QRectF picture((g.page.width() - width) / 2, 102 * kMm, width,
                         width * design.height() / design.width());
    DrawFigure(p, QStringLiteral("cover"), picture);
    // The contents begin 8 mm below the picture's bottom edge.
    DrawContents(p, doc, source, rtl,
                 QRectF(g.body.left(), picture.bottom() + 8 * kMm, g.body.width(), 60 * kMm));
}

void DrawPageFrame(QPainter& p, const PageGeometry& g, const HelpDocument& doc,
                   const HelpSource& source, bool rtl, int number) {
    // The running head sits 10 mm from the top and is 7 mm high. The program name goes on the end
    // side, and the title goes on the start side, keeping 20 mm clear of the name.
    const QRectF head(g.body.left(), 10 * kMm, g.body.width(), 7 * kMm);
    const int start = rtl ? Qt::AlignRight : Qt::AlignLeft;
    const int end = rtl ? Qt::AlignLeft : Qt::AlignRight;
    p.setPen(fig::kAccentDeep);
    p.setFont(Sized(fig::FigureFont(1), 9, true));
    p.drawText(head, end | Qt::AlignVCenter, QStringLiteral("Mirla"));
    p.setPen(kMuted);
    p.setFont(Sized(doc.baseFont(), 9, false));
    DirectedText(p, head.adjusted(rtl ? 20 * kMm : 0, 0, rtl ? 0 : -20 * kMm, 0), source.title,
                 rtl, start | Qt::AlignVCenter);
    p.setPen(QPen(QColor(0xDD, 0xDF, 0xE2), 0.3 * kMm));
    p.drawLine(QPointF(head.left(), head.bottom() + 1.5 * kMm),
               QPointF(head.right(), head.bottom() + 1.5 * kMm));
    // A 4 mm dark strip at the foot of the page, with the page number centred in a row 14 mm above
    // the bottom edge.
    p.fillRect(QRectF(0, g.page.height() - 4 * kMm, g.page.width(), 4 * kMm), fig::kGraphite);
    p.setPen(kMuted);
    p.setFont(Sized(fig::FigureFont(1), 9, false));
    p.drawText(QRectF(0, g.page.height() - 14 * kMm, g.page.width(), 6 * kMm), Qt::AlignCenter,
               QString::number(number));
}

// The document is laid out as one tall flow in which each page is body-height tall. Page index
// shows the band from index*h to (index+1)*h. The translation moves that band to the top of the
// body, and the clip and paint context are given in document coordinates. Example: the body is 249
// mm ≈ 2941 px, so page 2 shows document y 5882 to 8823.
void DrawBodyPage(QPainter& p, const PageGeometry& g, HelpDocument& doc, int index) {
    const double pageHeight = g.body.height();
    p.save();
    p.translate(g.body.left(), g.body.top() - index * pageHeight);
    const QRectF clip(0, index * pageHeight, g.body.width(), pageHeight);
    p.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, kText);
    doc.document().documentLayout()->draw(&p, context);
    for (const ChapterMark& chapter : doc.chapters()) {
        if (chapter.page != index) continue;
        // Underline positions are in document coordinates, so they land correctly under the same
        // translation.
        p.fillRect(QRectF(chapter.underline, QSizeF(16 * kMm, 1.1 * kMm)), fig::kAccent);
    }
    p.restore();
}

}  // namespace

bool WriteHelpPdf(const HelpSource& source, const LanguageStyle& style, const QString& path,
                  QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    {
        // Kept in its own block so the painter and writer are destroyed before file.commit() runs.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(kDpi);
        writer.setTitle(source.title);
        writer.setCreator(QStringLiteral("Mirla"));
        // The A4 page in writer pixels, about 2480 x 3508. The body leaves 20 mm at each side and
        // 24 mm at top and bottom, giving 170 x 249 mm.
        const QSizeF page(writer.width(), writer.height());
        const PageGeometry g{page, QRectF(20 * kMm, 24 * kMm, page.width() - 40 * kMm,
                                          page.height() - 48 * kMm)};
        HelpDocument doc(style, &writer, g.body.size(), kMm);
        // The document is built before the painter opens, because its layout measures text on the
        // writer. On failure the save file is never committed.
        if (!doc.build(source.markdown, error)) return false;
        QPainter painter(&writer);
        if (!painter.isActive()) {
            *error = QStringLiteral("cannot draw into %1").arg(path);
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        // The cover uses the writer's first page without newPage. Each document page then opens a
        // new PDF page and is numbered i + 2.
        DrawCover(painter, g, doc, source, style.rightToLeft);
        for (int i = 0; i < doc.pageCount(); ++i) {
            writer.newPage();
            DrawPageFrame(painter, g, doc, source, style.rightToLeft, i + 2);
            DrawBodyPage(painter, g, doc, i);
        }
        painter.end();
    }
    if (!file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace mirla::help
