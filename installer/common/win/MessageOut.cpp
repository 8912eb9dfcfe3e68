/*
 * Shows a message either as a modal message box or, when the switch variable holds exactly "1", as
 * one UTF-8 line on standard output.
 */
#include "MessageOut.h"

#include <windows.h>

#include <string>

namespace mirla::installer {
namespace {

bool MessagesToStdout() {
    wchar_t value[8] = {};
    // With a buffer of 8, n is the value's length when it fits, so n == 1 admits "1" but not "10"
    // or an empty or unset value.
    const DWORD n = GetEnvironmentVariableW(kMessagesToStdoutVar, value, 8);
    return n == 1 && value[0] == L'1';
}

void WriteUtf8(HANDLE out, std::wstring_view text) {
    const int wide = static_cast<int>(text.size());
    // The first call only sizes the UTF-8 output; a zero result, from empty text or a failed
    // conversion, writes nothing.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return;
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, utf8.data(), bytes, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

}  // namespace

void ShowMessage(std::wstring_view text, std::wstring_view title) {
    if (MessagesToStdout()) {
        HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        if (out != nullptr && out != INVALID_HANDLE_VALUE) {
            // One message per line, whatever the text ends with.
            WriteUtf8(out, text);
            WriteUtf8(out, L"\n");
        }
        return;
    }
    // MessageBoxW needs null-terminated strings, which a string_view does not guarantee, so both
    // are copied first.
    const std::wstring body(text), caption(title);
    MessageBoxW(nullptr, body.c_str(), caption.c_str(), MB_OK);
}

}  // namespace mirla::installer
