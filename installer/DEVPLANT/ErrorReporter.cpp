/*
 * Builds DEVPLANT's error report for a failed step and shows it under the title DEVPLANT, asking
 * the system for the code's own text first so that the report can prefer it over a setup error
 * name or the bare code.
 */
#include "ErrorReporter.h"

#include <windows.h>

#include <optional>
#include <string>

#include "ErrorReport.h"
#include "MessageOut.h"
#include "ProgressWindow.h"

namespace mirla::installer {
namespace {

// Null when the system has no message for the code; the text is copied before the buffer the call
// allocated is freed.
std::optional<std::wstring> SystemText(std::uint32_t code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPWSTR>(&buffer),
        0, nullptr);
    if (length == 0 || buffer == nullptr) return std::nullopt;
    std::wstring text(buffer, length);
    LocalFree(buffer);
    return text;
}

}  // namespace

void ReportError(ProgressWindow* progress, std::wstring_view operation, std::uint32_t code) {
    if (progress != nullptr) progress->hide();
    ShowMessage(FormatErrorReport(code, OperationTextFor(operation, code), SystemText(code)),
                L"DEVPLANT");
}

}  // namespace mirla::installer
