#pragma once
// How a guide is set for each language of the program: which font families
// carry its script (Noto families from fonts-noto-core and fonts-noto-cjk,
// Latin fallback last) and whether its pages run right to left.
#include <QStringList>
#include <optional>

namespace mirla::help {

struct LanguageStyle {
    int languageId = 0;
    QStringList families;  // first one must be installed; the rest are fallbacks
    bool rightToLeft = false;
    bool cjk = false;  // no italics, a little more line height
};

// The style for a table's language identifier (1033, 1028, ...); nothing for
// an identifier that has no table.
std::optional<LanguageStyle> StyleForLanguage(int languageId);

}  // namespace mirla::help
