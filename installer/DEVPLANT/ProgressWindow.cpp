/*
 * Builds the installation's progress dialog from the IDD_PROGRESS resource, fills its text from
 * the IDS_INSTALLING pattern with the device description and INF path, and sets up its bar. Every
 * method checks the window handle, so a dialog that could not be created turns hide and
 * destruction into no-ops.
 */
#include "ProgressWindow.h"

#include <commctrl.h>

#include <string>

#include "DevplantArgs.h"
#include "resource.h"

namespace mirla::installer {
namespace {

// Returning TRUE for WM_INITDIALOG lets the system place the focus; every other message goes to
// default dialog handling.
INT_PTR CALLBACK ProgressProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::wstring LoadText(HINSTANCE instance, UINT id) {
    const wchar_t* text = nullptr;
    // With a zero buffer size the call hands out a pointer into the resource.
    const int length = LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
    // Copied by length because the resource text it points into need not end with a zero; a
    // missing string gives empty text.
    return length > 0 && text != nullptr ? std::wstring(text, static_cast<std::size_t>(length))
                                         : std::wstring();
}

}  // namespace

ProgressWindow::ProgressWindow(HINSTANCE instance, std::wstring_view description,
                               std::wstring_view infPath) {
    window_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_PROGRESS), nullptr, ProgressProc, 0);
    // Without a window there is nothing to fill.
    if (window_ == nullptr) return;
    const std::wstring text =
        FillTwoStrings(LoadText(instance, IDS_INSTALLING), description, infPath);
    SetDlgItemTextW(window_, IDC_PROGRESS_TEXT, text.c_str());
    // Bar from 0 to 100 starting empty; a step of 5 would reach the end after 20 steps.
    SendDlgItemMessageW(window_, IDC_PROGRESS_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendDlgItemMessageW(window_, IDC_PROGRESS_BAR, PBM_SETPOS, 0, 0);
    SendDlgItemMessageW(window_, IDC_PROGRESS_BAR, PBM_SETSTEP, 5, 0);
}

ProgressWindow::~ProgressWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

void ProgressWindow::hide() {
    if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

}  // namespace mirla::installer
