/*
 * Parses a guide source into a HelpSource. ParseHelpSource removes carriage returns and splits the
 * text into lines. ReadHeader consumes the leading % lines, then each body line has its {{ID}}
 * placeholders replaced by table texts escaped for Markdown. Line numbers in errors are 1-based
 * lines of the normalised text.
 */
#include "HelpSource.h"

#include <QRegularExpression>
#include <QStringList>

namespace mirla::help {

QString InlineMarkdownText(const QString& text) {
    // Every character in this set gets a backslash. For example, "Save (F2)" becomes "Save
    // \(F2\)".
    static const QString kMarkup = QStringLiteral("\\`*_{}[]<>()#+!|~");
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        // "a\nb" becomes "a b", and "a \nb" also becomes "a b".
        if (c == u'\n') {
            // "when \nprogram" already has its blank: do not double it.
            if (!out.endsWith(u' ')) out.append(u' ');
            continue;
        }
        if (kMarkup.contains(c)) out.append(u'\\');
        out.append(c);
    }
    return out;
}

namespace {

bool ReadHeader(const QStringList& lines, qsizetype* bodyStart, HelpSource* source,
                QString* error) {
    qsizetype n = 0;
    // The header ends at the first line that does not start with %. A % line further down belongs
    // to the body.
    for (; n < lines.size() && lines.at(n).startsWith(u'%'); ++n) {
        const QString line = lines.at(n).mid(1);
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) {
            *error = QStringLiteral("line %1: header line without ':'").arg(n + 1);
            return false;
        }
        // Keys and values are trimmed. When a key repeats, the later value wins.
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == u"title") {
            source->title = value;
        } else if (key == u"tagline") {
            source->tagline = value;
        } else if (key == u"contents") {
            source->contents = value;
        } else {
            *error = QStringLiteral("line %1: unknown header key '%2'").arg(n + 1).arg(key);
            return false;
        }
    }
    // All three keys are required, and a key with an empty value counts as missing.
    if (source->title.isEmpty() || source->tagline.isEmpty() || source->contents.isEmpty()) {
        *error = QStringLiteral("the header needs title, tagline and contents");
        return false;
    }
    *bodyStart = n;
    return true;
}

bool ExpandLine(const QString& line, qsizetype lineNo, const StringTable& table, QString* out,
                QString* error) {
    // Blanks inside the braces are allowed, so "{{ 12 }}" reads as ID 12.
    static const QRegularExpression kPlaceholder(QStringLiteral("\\{\\{\\s*(\\d+)\\s*\\}\\}"));
    QString result;
    qsizetype last = 0;
    for (auto it = kPlaceholder.globalMatch(line); it.hasNext();) {
        const auto match = it.next();
        const int id = match.captured(1).toInt();
        if (!table.contains(id)) {
            *error = QStringLiteral("line %1: no text %2 in the table").arg(lineNo).arg(id);
            return false;
        }
        // Copies the text between the previous match and this one, then the escaped table text.
        result += line.mid(last, match.capturedStart() - last);
        result += InlineMarkdownText(table.text(id));
        last = match.capturedEnd();
    }
    result += line.mid(last);
    // Escaping turns any braces in table texts into \{, so a remaining "{{" can only be a
    // placeholder the pattern did not match, such as "{{x}}" or "{{12".
    if (result.contains(QStringLiteral("{{"))) {
        *error = QStringLiteral("line %1: malformed placeholder").arg(lineNo);
        return false;
    }
    *out = result;
    return true;
}

}  // namespace

std::optional<HelpSource> ParseHelpSource(const QString& text, const StringTable& table,
                                          QString* error) {
    QString normalized = text;
    normalized.remove(u'\r');
    const QStringList lines = normalized.split(u'\n');
    HelpSource source;
    qsizetype bodyStart = 0;
    if (!ReadHeader(lines, &bodyStart, &source, error)) return std::nullopt;
    QStringList body;
    for (qsizetype n = bodyStart; n < lines.size(); ++n) {
        QString expanded;
        if (!ExpandLine(lines.at(n), n + 1, table, &expanded, error)) return std::nullopt;
        body.append(expanded);
    }
    // Trimming drops blank lines between the header and the first chapter.
    source.markdown = body.join(u'\n').trimmed();
    if (source.markdown.isEmpty()) {
        *error = QStringLiteral("the guide has no chapters");
        return std::nullopt;
    }
    return source;
}

}  // namespace mirla::help
