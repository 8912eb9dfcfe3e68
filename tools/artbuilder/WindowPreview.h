#pragma once

#include <QImage>
#include <QString>

#include "WindowLayout.h"

namespace art {

// A window as the program would show it: the skin cut to its outline, every
// button in its normal picture, sample texts in their colours and stand-ins
// for the video area, lists and edit fields. For review only.
QImage composeWindowPreview(const WindowLayout& layout, const QString& programFolder);

}  // namespace art
