/*
 * Maps a table's language identifier to its fonts and flags. The Latin-script identifiers get the
 * Latin families alone. Four identifiers get a CJK family ahead of them with cjk set. Farsi and
 * Arabic get an Arabic family ahead of them with right-to-left set. Any other identifier yields
 * nothing.
 */
#include "LanguageStyle.h"

namespace mirla::help {

std::optional<LanguageStyle> StyleForLanguage(int languageId) {
    const QStringList latin{QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    // The Latin families always follow the script's own family, so Latin text within the guide
    // still has a font.
    auto cjk = [&](const char* family) {
        LanguageStyle s{languageId, QStringList{QString::fromLatin1(family)} + latin, false, true};
        return s;
    };
    switch (languageId) {
        case 1033:  // English
        case 1031:  // German
        case 1034:  // Spanish
        case 1036:  // French
        case 16:    // Italian
        case 19:    // Dutch
        case 1045:  // Polish
        case 1046:  // Brazilian Portuguese
        case 1049:  // Russian
        case 1055:  // Turkish
            return LanguageStyle{languageId, latin, false, false};
        case 1028:
            return cjk("Noto Sans CJK TC");
        case 2052:
            return cjk("Noto Sans CJK SC");
        case 1041:
            return cjk("Noto Sans CJK JP");
        case 1042:
            return cjk("Noto Sans CJK KR");
        case 1065:  // Farsi
        case 5121:  // Arabic
            return LanguageStyle{
                languageId, QStringList{QStringLiteral("Noto Naskh Arabic")} + latin, true, false};
        default:
            return std::nullopt;
    }
}

}  // namespace mirla::help
