#pragma once
// The text of DEVPLANT's error report. Kept free of Windows calls so that the
// three forms (system text, table name, bare code) can be checked anywhere;
// the Windows side only asks the system for its text and shows the result.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirla::installer {

// Operation texts shown after "in".
inline constexpr std::wstring_view kOpOpenInf = L"SetupOpenInfFile";
inline constexpr std::wstring_view kOpSearchDevice = L"search for specified device";
inline constexpr std::wstring_view kOpCreateList = L"SetupDiCreateDeviceInfoList";
inline constexpr std::wstring_view kOpCreateDevice =
    L"SetupDiCreateDeviceInfo or SetupDiSetDeviceRegistryProperty";
inline constexpr std::wstring_view kOpRegisterDevice =
    L"SetupDiCallClassInstaller(DIF_REGISTERDEVICE)";
inline constexpr std::wstring_view kOpUpdateDriver = L"UpdateDriverForPlugAndPlayDevices";
inline constexpr std::wstring_view kOpWow64 = L"Application error in 64 bit";

// The setup interface's answer when a 32-bit process tries to install a
// device on 64-bit Windows.
inline constexpr std::uint32_t kErrorInWow64 = 0xE0000235;

// The operation text to report for a failure of a step: the last two steps
// name the bitness problem instead of the call when the code says so.
std::wstring_view OperationTextFor(std::wstring_view operation, std::uint32_t code);

// "Error %d in %s: %s\n" when the system described the code, otherwise
// "Error %8.8lX in %s: %s\n" with the table name, or "Error %8.8lX in %s\n".
std::wstring FormatErrorReport(std::uint32_t code, std::wstring_view operation,
                               const std::optional<std::wstring>& systemText);

}  // namespace mirla::installer
