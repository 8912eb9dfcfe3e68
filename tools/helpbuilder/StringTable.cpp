/*
 * Reads one language's text table from UTF-8 bytes or a file into a map from ID to text, stopping
 * at the first bad line. load opens the file and passes its bytes to parse. parse decodes them,
 * splits on line feeds and hands each line to ParseLine, which checks the ID and calls
 * UnescapeText for the text. A failure yields a message with the 1-based line number, and load
 * puts the path in front of it.
 */
#include "StringTable.h"

#include <QFile>
#include <QStringDecoder>

namespace mirla::help {

bool UnescapeText(const QString& raw, QString* out) {
    QString result;
    result.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != u'\\') {
            result.append(c);
            continue;
        }
        // A backslash as the last character has nothing to escape, so the whole text is rejected.
        if (i + 1 >= raw.size()) return false;
        // For the four characters a, backslash, n, b the result is a, a line feed, b.
        const QChar next = raw.at(++i);
        if (next == u'n') {
            result.append(u'\n');
        } else if (next == u'\\') {
            result.append(u'\\');
        } else {
            return false;
        }
    }
    *out = result;
    return true;
}

namespace {

// Parses one "ID<TAB>text" line; the message says what is wrong with it.
bool ParseLine(const QString& line, int* id, QString* text, QString* problem) {
    const qsizetype tab = line.indexOf(u'\t');
    // Covers both a missing tab (-1) and an empty ID (tab at 0).
    if (tab <= 0) {
        *problem = QStringLiteral("expected ID, a tab and the text");
        return false;
    }
    bool numeric = false;
    const QString idText = line.left(tab);
    for (QChar c : idText) {
        // isDigit alone would accept non-ASCII digits; a minus sign fails too, so IDs are never
        // negative.
        if (!c.isDigit() || c.unicode() > 0x7F) {
            *problem = QStringLiteral("the ID is not a decimal number");
            return false;
        }
    }
    *id = idText.toInt(&numeric);
    if (!numeric) {
        *problem = QStringLiteral("the ID is out of range");
        return false;
    }
    const QString raw = line.mid(tab + 1);
    // Lines from a file with CRLF line ends fail here.
    if (raw.contains(u'\t') || raw.contains(u'\r')) {
        *problem = QStringLiteral("tab or carriage return inside the text");
        return false;
    }
    if (!UnescapeText(raw, text)) {
        *problem = QStringLiteral("unknown escape (only \\n and \\\\ are allowed)");
        return false;
    }
    return true;
}

}  // namespace

std::optional<StringTable> StringTable::parse(const QByteArray& utf8, QString* error) {
    // Stateless decoding of the whole buffer lets hasError see every malformed sequence.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString all = decoder.decode(utf8);
    if (decoder.hasError()) {
        *error = QStringLiteral("not valid UTF-8");
        return std::nullopt;
    }
    StringTable table;
    const QStringList lines = all.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        // The file ends with a line break, which leaves one empty piece.
        if (line.isEmpty() && n == lines.size() - 1) break;
        int id = 0;
        QString text;
        QString problem;
        if (!ParseLine(line, &id, &text, &problem)) {
            *error = QStringLiteral("line %1: %2").arg(n + 1).arg(problem);
            return std::nullopt;
        }
        // emplace keeps the first text and returns false for a repeated ID.
        if (!table.texts_.emplace(id, text).second) {
            *error = QStringLiteral("line %1: ID %2 appears twice").arg(n + 1).arg(id);
            return std::nullopt;
        }
    }
    return table;
}

std::optional<StringTable> StringTable::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString problem;
    auto table = parse(file.readAll(), &problem);
    if (!table) *error = QStringLiteral("%1: %2").arg(path, problem);
    return table;
}

QString StringTable::text(int id) const {
    const auto it = texts_.find(id);
    return it == texts_.end() ? QString() : it->second;
}

}  // namespace mirla::help
