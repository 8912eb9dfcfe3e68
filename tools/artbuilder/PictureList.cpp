/*
 * Reads the picture list, where each line that is neither blank nor a '#' comment holds 'path |
 * WxH | painter args' and becomes a PictureEntry. Each entry's accessors work out the target
 * folder, the path below it and the file format purely from the path text. parse checks every line
 * and keeps either all entries or, after the first error, none.
 */
#include "PictureList.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace art {

namespace {
const QString kWelcomePrefix = QStringLiteral("welcome/");
}

PictureRoot PictureEntry::root() const {
    // The prefix test is case-sensitive, so a path starting "Welcome/" goes to the program folder.
    return path.startsWith(kWelcomePrefix) ? PictureRoot::Welcome : PictureRoot::ProgramFolder;
}

QString PictureEntry::relativePath() const {
    // "welcome/icons/a.png" becomes "icons/a.png"; other paths are returned whole.
    return root() == PictureRoot::Welcome ? path.mid(kWelcomePrefix.size()) : path;
}

PictureFormat PictureEntry::format() const {
    // The extension test ignores case. Any other name, including one with no extension, is stored
    // as raw.
    if (path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) return PictureFormat::Bmp24;
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return PictureFormat::Png;
    return PictureFormat::RawBgr;
}

bool PictureList::parse(const QString& text, QString* error) {
    entries_.clear();
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d+)x(\\d+)$"));
    QSet<QString> seen;
    // Splitting on '\n' leaves a '\r' at the end of CRLF lines; trimmed() below removes it.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        auto fail = [&](const QString& why) {
            // Clearing here means a failed parse never leaves a partial list behind.
            if (error) *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            entries_.clear();
            return false;
        };
        if (fields.size() != 3) return fail(QStringLiteral("expected 'path | WxH | painter'"));
        PictureEntry e;
        e.line = i + 1;
        e.path = fields[0].trimmed();
        // This rejects empty, absolute and backslash paths, and any path containing ".." anywhere,
        // so even "a..b.png" is refused.
        if (e.path.isEmpty() || e.path.startsWith(QLatin1Char('/')) ||
            e.path.contains(QStringLiteral("..")) || e.path.contains(QLatin1Char('\\')))
            return fail(QStringLiteral("bad path '%1'").arg(e.path));
        const auto m = sizeRe.match(fields[1].trimmed());
        if (!m.hasMatch()) return fail(QStringLiteral("bad size '%1'").arg(fields[1].trimmed()));
        e.width = m.captured(1).toInt();
        e.height = m.captured(2).toInt();
        // toInt returns 0 when the digits overflow an int, so "99999999999x10" is also reported as
        // out of range.
        if (e.width < 1 || e.height < 1 || e.width > 4096 || e.height > 4096)
            return fail(QStringLiteral("size out of range"));
        e.painter = fields[2].trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (e.painter.isEmpty()) return fail(QStringLiteral("no painter"));
        // Duplicates are checked only once the rest of the line is valid, and the comparison is
        // exact and case-sensitive.
        if (seen.contains(e.path)) return fail(QStringLiteral("duplicate path '%1'").arg(e.path));
        seen.insert(e.path);
        entries_.push_back(std::move(e));
    }
    return true;
}

bool PictureList::load(const QString& file, QString* error) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1").arg(file);
        return false;
    }
    // The whole file is decoded as UTF-8 and handed to parse, which reports any line errors.
    return parse(QString::fromUtf8(f.readAll()), error);
}

}  // namespace art
