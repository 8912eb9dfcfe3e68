#pragma once
// One language's table of program texts as it is kept in the source tree:
// UTF-8, one "ID<TAB>text" line per text, a line break inside a text written
// as the two characters \n and a backslash as \\. The reader is strict on
// purpose: a stray carriage return, an unknown escape or a repeated ID is a
// mistake in a translation, and the build should stop there rather than ship
// it. Plain value type; used on one thread at a time.
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

namespace mirla::help {

class StringTable {
public:
    // The table in utf8, or nothing with a message naming the line in *error.
    static std::optional<StringTable> parse(const QByteArray& utf8, QString* error);
    static std::optional<StringTable> load(const QString& path, QString* error);

    bool contains(int id) const { return texts_.count(id) != 0; }
    // The text with its escapes resolved; empty when the table has no such ID.
    QString text(int id) const;
    const std::map<int, QString>& entries() const { return texts_; }

private:
    std::map<int, QString> texts_;
};

// Resolves \n and \\; false for any other backslash sequence.
bool UnescapeText(const QString& raw, QString* out);

}  // namespace mirla::help
