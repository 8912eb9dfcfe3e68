/*
 * Reads the window layout text into WindowLayout records. A "[skin]" line starts a new window.
 * Each later line that is neither blank nor a # comment must be "id | x,y,w,h | kind", and it is
 * added to the most recent window. parse clears and refills windows_. On any error it clears
 * windows_ again and reports the line number, so the list is either complete or empty. load reads
 * a file as UTF-8 and passes it to parse.
 */
#include "WindowLayout.h"

#include <QFile>
#include <QRegularExpression>

namespace art {

namespace {

// Sets the kind and the fields that go with it, and returns false for an unknown kind. For
// example, text-light-top "Hi\nthere" gives white text aligned left and top, with a real line
// break in the sample.
bool parseKind(const QString& field, LayoutItem& item) {
    static const QRegularExpression textRe(
        QStringLiteral("^text-(dark|light)(-top|-bottom)?\\s+\"(.*)\"$"));
    if (field == QLatin1String("area")) {
        item.kind = LayoutItem::Kind::Area;
    } else if (field == QLatin1String("list")) {
        item.kind = LayoutItem::Kind::List;
    } else if (field == QLatin1String("edit")) {
        item.kind = LayoutItem::Kind::Edit;
    } else if (const auto m = textRe.match(field); m.hasMatch()) {
        item.kind = LayoutItem::Kind::Text;
        item.darkText = m.captured(1) == QLatin1String("dark");
        const QString v = m.captured(2);
        // Horizontal alignment is always left. With no -top or -bottom suffix the text is centred
        // vertically.
        item.align = Qt::AlignLeft | (v == QLatin1String("-top")      ? Qt::AlignTop
                                      : v == QLatin1String("-bottom") ? Qt::AlignBottom
                                                                      : Qt::AlignVCenter);
        // Only the two characters backslash and n become a newline. Because (.*) is greedy, any
        // quotes inside the sample are kept.
        item.sample = m.captured(3).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    } else if (field.startsWith(QLatin1String("img/")) && !field.contains(QLatin1String(".."))) {
        item.kind = LayoutItem::Kind::Picture;
        item.picture = field;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool WindowLayoutList::parse(const QString& text, QString* error) {
    windows_.clear();
    // x and y may be negative, but w and h are digits only, and spaces inside the field do not
    // match. For example, "-4,10,30,20" is accepted.
    static const QRegularExpression rectRe(QStringLiteral("^(-?\\d+),(-?\\d+),(\\d+),(\\d+)$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // trimmed also removes the \r of lines in CRLF files.
        const QString line = lines[i].trimmed();
        // Reports the error with a 1-based line number and clears windows_, so a caller never sees
        // half a list.
        auto fail = [&](const QString& why) {
            if (error) *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            windows_.clear();
            return false;
        };
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            windows_.push_back({line.mid(1, line.size() - 2), {}});
            continue;
        }
        if (windows_.empty()) return fail(QStringLiteral("control before the first [skin]"));
        const QStringList f = line.split(QLatin1Char('|'));
        // Exactly three fields are required, so a '|' inside a text sample makes the line fail.
        if (f.size() != 3) return fail(QStringLiteral("expected 'id | x,y,w,h | kind'"));
        LayoutItem item;
        item.line = i + 1;
        item.id = f[0].trimmed();
        const auto m = rectRe.match(f[1].trimmed());
        if (!m.hasMatch()) return fail(QStringLiteral("bad rectangle"));
        item.rect = QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                          m.captured(4).toInt());
        if (!parseKind(f[2].trimmed(), item)) return fail(QStringLiteral("unknown kind"));
        windows_.back().items.push_back(std::move(item));
    }
    return true;
}

bool WindowLayoutList::load(const QString& file, QString* error) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1").arg(file);
        return false;
    }
    // The file's bytes are decoded as UTF-8 before parsing.
    return parse(QString::fromUtf8(f.readAll()), error);
}

}  // namespace art
