#include "RootDeviceInstaller.h"

#include <newdev.h>

#include <vector>

#include "DevplantArgs.h"
#include "ErrorReport.h"
#include "ErrorReporter.h"
#include "ModelsSearch.h"
#include "SetupInfReader.h"

namespace mirla::installer {
namespace {

constexpr DWORD kClassNameChars = 64;

}  // namespace

RootDeviceInstaller::~RootDeviceInstaller() {
    if (registered_) {
        // The driver did not go on: leave no device without a driver behind.
        SetupDiCallClassInstaller(DIF_REMOVE, deviceSet_, &device_);
    }
    if (deviceSet_ != INVALID_HANDLE_VALUE) SetupDiDestroyDeviceInfoList(deviceSet_);
    if (inf_ != INVALID_HANDLE_VALUE) SetupCloseInfFile(inf_);
}

bool RootDeviceInstaller::fail(std::wstring_view operation, DWORD code) {
    ReportError(progress_.get(), operation, code);
    return false;
}

bool RootDeviceInstaller::openInf(const std::wstring& firstArg) {
    infPath_ = InfPathAsOpened(firstArg);
    inf_ = SetupOpenInfFileW(infPath_.c_str(), nullptr, INF_STYLE_WIN4, nullptr);
    if (inf_ == INVALID_HANDLE_VALUE) return fail(kOpOpenInf, GetLastError());

    std::vector<wchar_t> name(kClassNameChars, L'\0');
    if (!SetupDiGetINFClassW(infPath_.c_str(), &classGuid_, name.data(), kClassNameChars, nullptr)) {
        return fail(kOpOpenInf, GetLastError());
    }
    className_ = name.data();
    if (IsEqualGUID(classGuid_, GUID_NULL)) {
        // The INF names only its class: take the first class of that name.
        DWORD found = 0;
        if (!SetupDiClassGuidsFromNameW(className_.c_str(), &classGuid_, 1, &found)) {
            return fail(kOpOpenInf, GetLastError());
        }
    }
    return true;
}

bool RootDeviceInstaller::createDevice() {
    deviceSet_ = SetupDiCreateDeviceInfoList(&classGuid_, nullptr);
    if (deviceSet_ == INVALID_HANDLE_VALUE) return fail(kOpCreateList, GetLastError());

    device_.cbSize = sizeof device_;
    // The hardware ID property is a multi-string: the ID, its zero and one more.
    std::wstring ids = hardwareId_;
    ids.push_back(L'\0');
    ids.push_back(L'\0');
    const DWORD bytes = static_cast<DWORD>(ids.size() * sizeof(wchar_t));
    if (!SetupDiCreateDeviceInfoW(deviceSet_, className_.c_str(), &classGuid_, nullptr, nullptr,
                                  DICD_GENERATE_ID, &device_) ||
        !SetupDiSetDeviceRegistryPropertyW(deviceSet_, &device_, SPDRP_HARDWAREID,
                                           reinterpret_cast<const BYTE*>(ids.data()), bytes)) {
        return fail(kOpCreateDevice, GetLastError());
    }
    if (!SetupDiCallClassInstaller(DIF_REGISTERDEVICE, deviceSet_, &device_)) {
        return fail(kOpRegisterDevice, GetLastError());
    }
    registered_ = true;
    return true;
}

bool RootDeviceInstaller::hasDriver() const {
    wchar_t key[MAX_PATH] = {};
    DWORD type = 0;
    // The installed driver's key name, for example "{class}\\0000", is what
    // every installed driver leaves on its device. The call wants a writable record.
    SP_DEVINFO_DATA device = device_;
    return SetupDiGetDeviceRegistryPropertyW(deviceSet_, &device, SPDRP_DRIVER, &type,
                                             reinterpret_cast<BYTE*>(key), sizeof key, nullptr) &&
           type == REG_SZ && key[0] != L'\0';
}

bool RootDeviceInstaller::install(const std::wstring& firstArg, const std::wstring& wantedId) {
    if (!openInf(firstArg)) return false;

    const DeviceSearchResult found = SearchDevice(SetupInfReader(inf_), wantedId);
    if (found.error != 0) return fail(kOpSearchDevice, found.error);
    hardwareId_ = found.hardwareId;
    description_ = found.description;

    progress_ = std::make_unique<ProgressWindow>(instance_, description_, infPath_);
    if (!createDevice()) return false;

    BOOL restart = FALSE;  // a restart prompt is not ours to make
    if (!UpdateDriverForPlugAndPlayDevicesW(nullptr, hardwareId_.c_str(), infPath_.c_str(),
                                            INSTALLFLAG_FORCE, &restart)) {
        return fail(kOpUpdateDriver, GetLastError());
    }
    // Some setup implementations answer success when they found no driver for
    // the ID; a device without a driver is a failed installation all the same.
    if (!hasDriver()) return fail(kOpUpdateDriver, ERROR_NO_DRIVER_SELECTED);
    registered_ = false;
    progress_->hide();
    return true;
}

}  // namespace mirla::installer
