#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace art {

// One control or painted text of a skinned window.
struct LayoutItem {
    enum class Kind { Picture, Area, List, Edit, Text };
    QString id;
    QRect rect;
    Kind kind = Kind::Area;
    QString picture;      // Picture: path below the program folder
    QString sample;       // Text: a sample of what the program paints there
    bool darkText = false;  // Text: painted in black (true) or white
    int align = 0;        // Text: Qt::Alignment flags
    int line = 0;
};

struct WindowLayout {
    QString skin;  // path of the skin below the program folder
    std::vector<LayoutItem> items;
};

// The window layouts of layouts.txt. Plain value, single-threaded.
class WindowLayoutList {
public:
    bool parse(const QString& text, QString* error);
    bool load(const QString& file, QString* error);
    const std::vector<WindowLayout>& windows() const { return windows_; }

private:
    std::vector<WindowLayout> windows_;
};

}  // namespace art
