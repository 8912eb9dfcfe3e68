/*
 * Builds a static table of setup error codes and names by expanding SetupErrorNames.inc, each
 * entry becoming {code, L"name"}; lookup scans it in order and the first match wins.
 */
#include "SetupErrorNames.h"

namespace mirla::installer {
namespace {

constexpr SetupErrorName kTable[] = {
#define MIRLA_SETUP_ERROR(name, code) {code, L## #name},
#include "SetupErrorNames.inc"
#undef MIRLA_SETUP_ERROR
};

}  // namespace

std::span<const SetupErrorName> SetupErrorNames() { return kTable; }

const wchar_t* FindSetupErrorName(std::uint32_t code) {
    for (const SetupErrorName& row : kTable) {
        if (row.code == code) return row.name;
    }
    return nullptr;
}

}  // namespace mirla::installer
