#pragma once
// The command line rules of DEVPLANT ("DEVPLANT infname [devid]") and the
// texts it fills in, without any Windows call.
#include <span>
#include <string>
#include <string_view>

namespace mirla::installer {

inline constexpr std::wstring_view kUsageText = L"Usage is: DEVPLANT infname [devid]";

// True when the usage text is to be shown instead of installing: no argument,
// or a first argument "-h", "/h" (either case) or "?..." .
bool IsUsageRequest(std::span<const std::wstring> args);

// The INF path as it is opened: a leading double quote drops the first and
// last characters; a name without a backslash is looked for in the current
// folder (".\" in front), so "-x" opens ".\-x".
std::wstring InfPathAsOpened(std::wstring_view firstArg);

// Replaces the first two "%s" of a resource text with the given strings and
// leaves every other character alone, so that a '%' in a device description
// or path cannot be read as a format directive.
std::wstring FillTwoStrings(std::wstring_view pattern, std::wstring_view first,
                            std::wstring_view second);

}  // namespace mirla::installer
