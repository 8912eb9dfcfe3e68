#pragma once
// Photo files: time-stamped names in the save folder and JPEG encoding.
#include <QString>
#include <functional>

#include "core/Bitmap32.h"

namespace mirla {

// The current local time formatted with a strftime pattern, at most 128
// characters; empty when the conversion or the formatting fails.
QString FormatLocalTime(const char* pattern);

// "<folder>/photo_<time>.jpg", or the first free "<folder>/photo_<time>_<k>.jpg".
QString PhotoFileName(const QString& folder, const QString& time,
                      const std::function<bool(const QString&)>& exists);

// Index of the first image writer whose MIME type is exactly mimeType,
// -1 when there is none.
int FindEncoder(const QString& mimeType);

// Saves the bitmap as "<folder>/photo_<time>[_k].jpg" at JPEG quality 100 and
// returns the name used. The folder is created first. When
// writing fails nothing is written, but the name is returned all the same.
QString SavePhoto(const QString& folder, const Bitmap32& bitmap);

}  // namespace mirla
