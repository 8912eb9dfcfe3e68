// Camprep: starts the virtual camera's installation script that matches the
// bitness of the running Windows, waits a bounded time for it and ends. It
// shows nothing; the script and the installer it calls report for
// themselves. Everything runs on the main thread before any message loop.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "CamprepCommand.h"

namespace {

// True only when this 32-bit program runs on 64-bit Windows. A native 64-bit
// build, or a system that cannot say, counts as "no".
bool RunsUnderWow64() {
    BOOL wow64 = FALSE;
    if (!IsWow64Process(GetCurrentProcess(), &wow64)) return false;
    return wow64 != FALSE;
}

// The script's full path by the usual program search: our own folder first,
// then the current folder and the system folders. The command interpreter
// that runs a batch file searches again from the current folder only, so a
// bare name would miss a script that lies beside us when we were started
// from elsewhere. Empty when the script is nowhere.
std::wstring FindScript(bool wow64) {
    const std::wstring name(mirla::installer::CamprepScriptName(wow64));
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length =
        SearchPathW(nullptr, name.c_str(), nullptr, MAX_PATH, path.data(), nullptr);
    if (length == 0 || length >= MAX_PATH) return {};
    path.resize(length);
    return path;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = 0xFF;
    InitCommonControlsEx(&controls);

    const bool wow64 = RunsUnderWow64();
    // CreateProcess may write into the command line, so it gets its own copy.
    std::wstring command =
        mirla::installer::CamprepCommandLineFor(FindScript(wow64), wow64);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // No application name: the system runs the script with the command
    // interpreter.
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process)) {
        // The script may go on after this; the installer it runs is not ours to stop.
        WaitForSingleObject(process.hProcess, mirla::installer::kCamprepWaitMs);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return mirla::installer::kCamprepExitCode;
}
