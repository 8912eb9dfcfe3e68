#include "SetupInfReader.h"

#include <string>

namespace mirla::installer {
namespace {

// One field as text; a field that cannot be read counts as empty, the way a
// models line without hardware IDs has one empty ID.
std::wstring Field(INFCONTEXT& context, DWORD index) {
    DWORD size = 0;
    if (!SetupGetStringFieldW(&context, index, nullptr, 0, &size) || size == 0) return {};
    std::wstring text(size, L'\0');
    if (!SetupGetStringFieldW(&context, index, text.data(), size, &size)) return {};
    text.resize(size > 0 ? size - 1 : 0);  // the size counts the terminating zero
    return text;
}

}  // namespace

std::uint32_t SetupInfReader::readLine(std::wstring_view section, std::size_t index,
                                       std::vector<std::wstring>& fields) const {
    const std::wstring name(section);
    INFCONTEXT context{};
    if (!SetupGetLineByIndexW(inf_, name.c_str(), static_cast<DWORD>(index), &context)) {
        return GetLastError();
    }
    const DWORD count = SetupGetFieldCount(&context);
    fields.clear();
    for (DWORD i = 0; i <= count; ++i) fields.push_back(Field(context, i));
    return 0;
}

}  // namespace mirla::installer
