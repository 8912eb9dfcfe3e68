// DEVPLANT infname [devid]: installs the driver of an INF on a new
// root-enumerated device. It reports errors, and only errors; a successful
// installation ends silently. Exit code 0 after an installation, 1 after a
// reported failure, 2 after the usage text.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "DevplantArgs.h"
#include "MessageOut.h"
#include "RootDeviceInstaller.h"

namespace {

std::vector<std::wstring> Arguments() {
    std::vector<std::wstring> args;
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (argv == nullptr) return args;
    for (int i = 1; i < count; ++i) args.emplace_back(argv[i]);
    LocalFree(argv);
    return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_PROGRESS_CLASS;
    InitCommonControlsEx(&controls);

    const std::vector<std::wstring> args = Arguments();
    if (mirla::installer::IsUsageRequest(args)) {
        mirla::installer::ShowMessage(mirla::installer::kUsageText, L"DEVPLANT");
        return 2;
    }
    mirla::installer::RootDeviceInstaller installer(instance);
    return installer.install(args[0], args.size() > 1 ? args[1] : std::wstring()) ? 0 : 1;
}
