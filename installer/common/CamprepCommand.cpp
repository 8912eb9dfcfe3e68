/*
 * Chooses the 32- or 64-bit installation command and derives from that one constant both the
 * script's file name and the command line to start.
 */
#include "CamprepCommand.h"

namespace mirla::installer {

std::wstring_view CamprepCommandLine(bool runsUnderWow64) {
    return runsUnderWow64 ? kCamprepCommand64 : kCamprepCommand32;
}

std::wstring_view CamprepScriptName(bool runsUnderWow64) {
    const std::wstring_view command = CamprepCommandLine(runsUnderWow64);
    // Text up to the first blank, so kCamprepCommand64 gives "inst64.bat".
    return command.substr(0, command.find(L' '));
}

std::wstring CamprepCommandLineFor(std::wstring_view scriptPath, bool runsUnderWow64) {
    const std::wstring_view command = CamprepCommandLine(runsUnderWow64);
    if (scriptPath.empty()) return std::wstring(command);
    std::wstring line = L"\"";
    line += scriptPath;
    line += L"\"";
    // Appends from the blank on, keeping the separator and the INF argument after the quoted path.
    line += command.substr(command.find(L' '));
    return line;
}

}  // namespace mirla::installer
