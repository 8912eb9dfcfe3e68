#include "ErrorReport.h"

#include "SetupErrorNames.h"

namespace mirla::installer {

std::wstring_view OperationTextFor(std::wstring_view operation, std::uint32_t code) {
    const bool lateStep = operation == kOpRegisterDevice || operation == kOpUpdateDriver;
    return lateStep && code == kErrorInWow64 ? kOpWow64 : operation;
}

std::wstring FormatErrorReport(std::uint32_t code, std::wstring_view operation,
                               const std::optional<std::wstring>& systemText) {
    std::wstring text = L"Error ";
    if (systemText) {
        // The code is printed as the signed number a %d of the 32-bit value gives.
        text += std::to_wstring(static_cast<std::int32_t>(code));
    } else {
        // Eight upper-case hexadecimal digits, as "%8.8lX" prints them.
        for (int shift = 28; shift >= 0; shift -= 4) {
            text += L"0123456789ABCDEF"[(code >> shift) & 0xFu];
        }
    }
    text += L" in ";
    text += operation;
    const wchar_t* name = systemText ? nullptr : FindSetupErrorName(code);
    if (systemText) {
        text += L": ";
        text += *systemText;
    } else if (name != nullptr) {
        text += L": ";
        text += name;
    }
    text += L"\n";
    return text;
}

}  // namespace mirla::installer
