#pragma once
// The progress window of an installation: created hidden, holding the
// "Installing ... from ..." text and a bar. Owns its window; main thread only.
// Creating it may fail (no desktop): the installation goes on without it.
#include <windows.h>

#include <string_view>

namespace mirla::installer {

class ProgressWindow {
public:
    ProgressWindow(HINSTANCE instance, std::wstring_view description, std::wstring_view infPath);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void hide();

private:
    HWND window_ = nullptr;
};

}  // namespace mirla::installer
