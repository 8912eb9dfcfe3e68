#pragma once
// Shows DEVPLANT's error report for a failed step: the system's text for the
// code when it has one, else the setup error name, else the bare code. Main
// thread only.
#include <cstdint>
#include <string_view>

namespace mirla::installer {

class ProgressWindow;

// Hides `progress` (may be null) first, so the report stands alone.
void ReportError(ProgressWindow* progress, std::wstring_view operation, std::uint32_t code);

}  // namespace mirla::installer
