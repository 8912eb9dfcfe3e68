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

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = 0xFF;
    InitCommonControlsEx(&controls);

    // CreateProcess may write into the command line, so it gets its own copy.
    std::wstring command(mirla::installer::CamprepCommandLine(RunsUnderWow64()));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // No application name: the system looks the script up like any program
    // named on a command line (our own folder first) and runs it with the
    // command interpreter.
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process)) {
        // The script may go on after this; the installer it runs is not ours to stop.
        WaitForSingleObject(process.hProcess, mirla::installer::kCamprepWaitMs);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return mirla::installer::kCamprepExitCode;
}
