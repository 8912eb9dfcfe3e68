// devplant_report_probe OPERATION CODE...: shows DEVPLANT's error report for
// each hexadecimal CODE, exactly as DEVPLANT would for a failing OPERATION.
#include <windows.h>

#include <cwchar>
#include <string>

#include "ErrorReporter.h"

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    const std::wstring operation = argv[1];
    for (int i = 2; i < argc; ++i) {
        wchar_t* end = nullptr;
        const unsigned long code = std::wcstoul(argv[i], &end, 16);
        if (end == argv[i] || *end != L'\0') return 2;
        mirla::installer::ReportError(nullptr, operation, static_cast<std::uint32_t>(code));
    }
    return 0;
}
