#pragma once
// Names of the setup interface's own error codes. The system's message table
// does not describe most of them, so the installer's error report falls back
// to the names a developer would search for.
#include <cstdint>
#include <span>

namespace mirla::installer {

struct SetupErrorName {
    std::uint32_t code;
    const wchar_t* name;
};

// The whole table in search order (static storage, never freed).
std::span<const SetupErrorName> SetupErrorNames();

// Name of the first row with this code, or nullptr when the table has none.
const wchar_t* FindSetupErrorName(std::uint32_t code);

}  // namespace mirla::installer
