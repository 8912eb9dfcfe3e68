#pragma once
// Creates a root-enumerated device with a hardware ID from an INF and installs
// the INF's driver on it. Owns the open INF, the device information set and
// the progress window for one installation; whatever fails on the way is
// reported and undone by the destructor (a registered device that did not
// get its driver is removed again). Main thread only.
#include <windows.h>
#include <setupapi.h>

#include <memory>
#include <string>

#include "ProgressWindow.h"

namespace mirla::installer {

class RootDeviceInstaller {
public:
    explicit RootDeviceInstaller(HINSTANCE instance) : instance_(instance) {}
    ~RootDeviceInstaller();
    RootDeviceInstaller(const RootDeviceInstaller&) = delete;
    RootDeviceInstaller& operator=(const RootDeviceInstaller&) = delete;

    // firstArg is the INF as given on the command line, wantedId the optional
    // hardware ID (empty: the INF's first). Returns true when the driver was
    // installed; every failure has been reported when it returns false.
    bool install(const std::wstring& firstArg, const std::wstring& wantedId);

private:
    bool openInf(const std::wstring& firstArg);
    bool createDevice();
    bool hasDriver() const;
    bool fail(std::wstring_view operation, DWORD code);

    HINSTANCE instance_;
    // INF handle record
    std::wstring infPath_;
    std::wstring className_;
    GUID classGuid_{};
    HINF inf_ = INVALID_HANDLE_VALUE;
    // device record
    HDEVINFO deviceSet_ = INVALID_HANDLE_VALUE;
    SP_DEVINFO_DATA device_{};
    std::wstring hardwareId_;
    bool registered_ = false;
    // search record
    std::wstring description_;
    std::unique_ptr<ProgressWindow> progress_;
};

}  // namespace mirla::installer
