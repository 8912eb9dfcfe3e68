#pragma once
// What Camprep starts and how long it waits, apart from the Windows calls.
#include <cstdint>
#include <string>
#include <string_view>

namespace mirla::installer {

inline constexpr std::wstring_view kCamprepCommand32 = L"inst.bat TarnLiveVirtualCamera.inf";
inline constexpr std::wstring_view kCamprepCommand64 = L"inst64.bat TarnLiveVirtualCamera.inf";

// The script may keep running after this; Camprep only waits so long.
inline constexpr std::uint32_t kCamprepWaitMs = 30000;

// Camprep always ends with this code, whatever the script did.
inline constexpr int kCamprepExitCode = 1;

// A 32-bit launcher on 64-bit Windows must start the 64-bit script; on a
// 32-bit system (or from a native 64-bit build) the 32-bit one.
std::wstring_view CamprepCommandLine(bool runsUnderWow64);

// The script's file name alone ("inst64.bat" or "inst.bat").
std::wstring_view CamprepScriptName(bool runsUnderWow64);

// The command line to start: with the script's full path when the search
// found it (quoted, so folders with blanks work), else the plain command line.
std::wstring CamprepCommandLineFor(std::wstring_view scriptPath, bool runsUnderWow64);

}  // namespace mirla::installer
