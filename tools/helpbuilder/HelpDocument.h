#pragma once
// Turns a guide's Markdown into a styled, paginated QTextDocument: headings,
// captions and tip boxes in the guide's look, right-to-left blocks for Arabic
// and Farsi, and every ![](figure:NAME) replaced by the vector illustration.
// The document lays out for the given paint device (the PDF writer), so its
// units are that device's pixels. Owns the document and the figure handler;
// one thread.
#include <QFont>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "FigureObject.h"
#include "HelpSource.h"
#include "LanguageStyle.h"

class QPaintDevice;

namespace mirla::help {

struct ChapterMark {
    QString title;
    int page = 0;       // 0-based page of the document
    QPointF underline;  // where the heading's accent rule starts, document units
};

class HelpDocument {
public:
    // bodySize: the text area of one page in device pixels; mm: pixels per mm.
    HelpDocument(const LanguageStyle& style, QPaintDevice* device, QSizeF bodySize, double mm);

    // false with *error for an unknown figure or an empty guide.
    bool build(const QString& markdown, QString* error);

    QTextDocument& document() { return doc_; }
    int pageCount() const { return doc_.pageCount(); }
    const std::vector<ChapterMark>& chapters() const { return chapters_; }
    QFont baseFont() const { return base_; }

private:
    bool placeFigures(QString* error);
    void styleBlocks();
    void collectChapters();

    LanguageStyle style_;
    QSizeF body_;
    double mm_;
    QFont base_;
    QTextDocument doc_;
    std::unique_ptr<FigureObject> figures_;
    std::vector<ChapterMark> chapters_;
    qsizetype placed_ = 0;
};

}  // namespace mirla::help
