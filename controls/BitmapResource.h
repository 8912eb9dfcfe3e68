#pragma once
// Bitmap resources by number. The artwork build renders every numbered
// picture to "<program folder>/img/res/<N>.png"; the windows load them from
// there. The program folder is set once at start (before any window is
// built) and only read afterwards, all on the main thread.
#include <QImage>
#include <QPixmap>
#include <QString>

namespace mirla {

// Sets the program folder (the folder of the executable). A trailing "/" is
// added when missing.
void SetProgramFolder(const QString& folder);

// The program folder with a trailing "/". Until SetProgramFolder runs this is
// the folder of the running executable.
QString ProgramFolder();

// "<program folder>/img/res/<id>.png".
QString BitmapResourcePath(int id);

// The picture of resource `id`; a missing or unreadable file, or an id <= 0,
// gives a null picture, which the controls treat as "no picture". The pixmap
// variant needs the GUI application to exist.
QPixmap LoadBitmapResource(int id);
QImage LoadBitmapResourceImage(int id);

}  // namespace mirla
