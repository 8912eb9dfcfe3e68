/*
 * Checks the command line that runs the camera install script. The 64-bit flag picks inst64.bat or
 * inst.bat. A script path that was found is put in quotes so that spaces in it survive. An empty
 * path falls back to the bare script name.
 */
#include <gtest/gtest.h>

#include "CamprepCommand.h"

using namespace mirla::installer;

TEST(CamprepCommand, ScriptFollowsTheBitnessOfWindows) {
    EXPECT_EQ(CamprepCommandLine(true), L"inst64.bat TarnLiveVirtualCamera.inf");
    EXPECT_EQ(CamprepCommandLine(false), L"inst.bat TarnLiveVirtualCamera.inf");
}

TEST(CamprepCommand, FoundScriptIsStartedByItsQuotedPath) {
    EXPECT_EQ(CamprepScriptName(true), L"inst64.bat");
    EXPECT_EQ(CamprepScriptName(false), L"inst.bat");
    EXPECT_EQ(CamprepCommandLineFor(L"C:\\Program Files\\Tarn\\inst64.bat", true),
              L"\"C:\\Program Files\\Tarn\\inst64.bat\" TarnLiveVirtualCamera.inf");
    EXPECT_EQ(CamprepCommandLineFor(L"C:\\Tarn\\inst.bat", false),
              L"\"C:\\Tarn\\inst.bat\" TarnLiveVirtualCamera.inf");
    // Not found anywhere: the plain command line, which then fails to start.
    EXPECT_EQ(CamprepCommandLineFor(L"", true), L"inst64.bat TarnLiveVirtualCamera.inf");
}
