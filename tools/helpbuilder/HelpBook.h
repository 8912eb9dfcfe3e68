#pragma once
// Writes one language's user guide as an A4 PDF: a cover with the program's
// name, the guide's title, a picture of the main window and the contents,
// then the chapters with a running head and page numbers. The file is
// replaced only when the whole guide was written, so a failed build never
// leaves a half-written guide that looks up to date. One thread.
#include <QString>

#include "HelpSource.h"
#include "LanguageStyle.h"

namespace mirla::help {

// false with *error when the file cannot be written or the guide is broken.
bool WriteHelpPdf(const HelpSource& source, const LanguageStyle& style, const QString& path,
                  QString* error);

}  // namespace mirla::help
