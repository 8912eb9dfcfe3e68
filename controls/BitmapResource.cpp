/*
 * Keeps the program folder in a function-local static, with a trailing slash once set, and builds
 * numbered PNG paths under it.
 */
#include "controls/BitmapResource.h"

#include <QCoreApplication>

namespace mirla {
namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

}  // namespace

void SetProgramFolder(const QString& folder) {
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) {
        f += QLatin1Char('/');
    }
    Folder() = f;
}

// An empty folder, whether never set or set to empty, falls back to the executable's folder.
QString ProgramFolder() {
    if (Folder().isEmpty()) {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/');
    }
    return Folder();
}

QString BitmapResourcePath(int id) {
    return ProgramFolder() + QStringLiteral("img/res/%1.png").arg(id);
}

QImage LoadBitmapResourceImage(int id) {
    if (id <= 0) {
        return {};
    }
    return QImage(BitmapResourcePath(id));
}

QPixmap LoadBitmapResource(int id) {
    if (id <= 0) {
        return {};
    }
    return QPixmap(BitmapResourcePath(id));
}

}  // namespace mirla
