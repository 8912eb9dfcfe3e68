#pragma once
// The one way the installers show a message. Normally a message box; when the
// environment variable MIRLA_MESSAGES_TO_STDOUT is "1" the text goes to
// standard output as UTF-8 instead, so that scripted runs and tests are never
// held up by a box nobody can click. Called from the main thread only.
#include <string_view>

namespace mirla::installer {

inline constexpr wchar_t kMessagesToStdoutVar[] = L"MIRLA_MESSAGES_TO_STDOUT";

void ShowMessage(std::wstring_view text, std::wstring_view title);

}  // namespace mirla::installer
