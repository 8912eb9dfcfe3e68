#include <gtest/gtest.h>

#include "CamprepCommand.h"

using namespace mirla::installer;

TEST(CamprepCommand, ScriptFollowsTheBitnessOfWindows) {
    EXPECT_EQ(CamprepCommandLine(true), L"inst64.bat TarnLiveVirtualCamera.inf");
    EXPECT_EQ(CamprepCommandLine(false), L"inst.bat TarnLiveVirtualCamera.inf");
}
