#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace art {

// Where a picture goes: the program folder, or the Welcome program's own
// picture folder (whose resource numbers clash with the button bitmaps).
enum class PictureRoot { ProgramFolder, Welcome };

// How a picture is stored, taken from its file name.
enum class PictureFormat { Bmp24, Png, RawBgr };

// One line of the picture list: a file, its size and the painter that draws it.
struct PictureEntry {
    QString path;         // relative, '/'-separated; "welcome/..." for the Welcome folder
    int width = 0;
    int height = 0;
    QStringList painter;  // painter name followed by its arguments
    int line = 0;         // line in the list, for messages

    PictureRoot root() const;
    QString relativePath() const;  // the path below its root
    PictureFormat format() const;
};

// The parsed picture list. Plain value; the caller owns it, any thread may read it.
class PictureList {
public:
    // Parses the text of a picture list. On a malformed line, a bad size or a
    // duplicate path returns false and describes the problem in *error.
    bool parse(const QString& text, QString* error);
    bool load(const QString& file, QString* error);

    const std::vector<PictureEntry>& entries() const { return entries_; }

private:
    std::vector<PictureEntry> entries_;
};

}  // namespace art
