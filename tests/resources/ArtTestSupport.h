#pragma once

#include <QImage>
#include <QString>

#include "PictureList.h"

namespace arttest {

// Creates the one QGuiApplication the painters need for fonts (idempotent).
void ensureGuiApp();

QString programFolder();
QString welcomeFolder();
QString sourceFile(const QString& relative);  // below resources/art

// The picture list of the build, loaded once.
const art::PictureList& pictureList();
const art::PictureEntry* findEntry(const QString& path);

// Reads a built picture (BMP, PNG or the raw frame file) back as ARGB32.
QImage loadBuilt(const art::PictureEntry& e);

// Share of pixels in rect whose alpha is at least minAlpha.
double coverage(const QImage& img, const QRect& rect, int minAlpha = 128);
double meanAlpha(const QImage& img, const QRect& rect);
double meanLuminance(const QImage& img, const QRect& rect);

}  // namespace arttest
