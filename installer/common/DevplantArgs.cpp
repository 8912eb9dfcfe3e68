/*
 * Applies DEVPLANT's command-line rules and fills its resource texts, using plain string work
 * only.
 */
#include "DevplantArgs.h"

namespace mirla::installer {

bool IsUsageRequest(std::span<const std::wstring> args) {
    if (args.empty()) return true;
    const std::wstring& first = args.front();
    // Only the first two characters count, so "-Help" or "/hx" also asks for usage.
    if (first.size() >= 2 && (first[0] == L'-' || first[0] == L'/') &&
        (first[1] == L'h' || first[1] == L'H')) {
        return true;
    }
    // Any first argument starting with '?' counts; an empty first argument does not.
    return !first.empty() && first[0] == L'?';
}

std::wstring InfPathAsOpened(std::wstring_view firstArg) {
    std::wstring path(firstArg);
    // "\"my cam.inf\"" becomes "my cam.inf" here and ".\my cam.inf" after the next step.
    if (!path.empty() && path.front() == L'"') {
        // A lone quote leaves nothing rather than reading before the text.
        path = path.size() >= 2 ? path.substr(1, path.size() - 2) : std::wstring();
    }
    if (path.find(L'\\') == std::wstring::npos) path.insert(0, L".\\");
    return path;
}

std::wstring FillTwoStrings(std::wstring_view pattern, std::wstring_view first,
                            std::wstring_view second) {
    std::wstring out;
    int filled = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A third "%s" and any other '%' sequence are copied unchanged; "%s" at the very end is
        // still filled.
        if (filled < 2 && pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L's') {
            out += filled == 0 ? first : second;
            ++filled;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace mirla::installer
