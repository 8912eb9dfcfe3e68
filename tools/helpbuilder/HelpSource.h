#pragma once
// The text source of one language's user guide: a few "% key: value" lines
// at the top (title, tagline, contents) followed by Markdown. Inside the
// text, {{ID}} stands for the program's own wording of text ID from the same
// language's table, so the guide names buttons exactly as the window does.
// Plain value type.
#include <QString>
#include <optional>

#include "StringTable.h"

namespace mirla::help {

struct HelpSource {
    QString title;     // cover and running head
    QString tagline;   // one line under the title on the cover
    QString contents;  // heading of the table of contents
    QString markdown;  // the chapters, placeholders already replaced
};

// Splits the header from the body and replaces every {{ID}}. A missing header
// key, an unknown key or a placeholder whose ID the table lacks is an error.
std::optional<HelpSource> ParseHelpSource(const QString& text, const StringTable& table,
                                          QString* error);

// A table text as it may stand inside Markdown: line breaks become blanks and
// characters that Markdown would read as markup are escaped.
QString InlineMarkdownText(const QString& text);

}  // namespace mirla::help
