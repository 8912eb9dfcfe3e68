// The Windows programs under wine64: DEVPLANT really creates devices in
// wine's device tree, and Camprep starts the script it should.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "WineRunner.h"

namespace fs = std::filesystem;

namespace {

// Paths of the built Windows programs and the sample INF, taken from macros set outside this file.
const fs::path kWinDir = MIRLA_WIN_DIR;
const fs::path kDevplant = kWinDir / "DEVPLANT.exe";
// This is the 64-bit build; the script choice checked below depends on that.
const fs::path kCamprep64 = kWinDir / "x64" / "Camprep.exe";
// The probe takes an operation text and codes, and prints the report for each code.
const fs::path kProbe = kWinDir / "test" / "devplant_report_probe.exe";
const fs::path kSampleInf = fs::path(MIRLA_INSTALLER_DATA) / "MirlaSample.inf";

// A fresh folder per test, under the build folder (wine sees it as Z:).
fs::path WorkDir() {
    // The folder is named after the suite and the test. It is emptied first, so files left by an
    // earlier run cannot decide a result.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = fs::path(MIRLA_WINE_WORK) / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Nothing is checked here: a missing folder simply leaves no file, and the test then fails on the
// marker.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as empty, so a script that never ran shows up as an empty marker text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// GTEST_SKIP returns from the enclosing function, so the macro must be used in the test body
// itself. The do-while makes it a single statement.
#define SKIP_WITHOUT(...)                                              \
    do {                                                               \
        const std::string why = wine::MissingReason({__VA_ARGS__});    \
        if (!why.empty()) GTEST_SKIP() << why;                         \
    } while (0)

// ---------------------------------------------------------------- DEVPLANT

TEST(DevplantUnderWine, UsageText) {
    SKIP_WITHOUT(kDevplant);
    const fs::path dir = WorkDir();
    // Every list either is empty or starts with a usage request. Extra arguments after it do not
    // matter.
    const std::vector<std::vector<std::string>> cases = {{}, {"/H"}, {"-h"}, {"?"}, {"?x.inf", "id"}};
    for (const auto& extra : cases) {
        std::vector<std::string> args{kDevplant.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const wine::Result r = wine::Run(args, dir);
        EXPECT_EQ(r.out, "Usage is: DEVPLANT infname [devid]\n") << extra.size();
        EXPECT_EQ(r.exitCode, 2);
    }
}

TEST(DevplantUnderWine, InstallsTheFirstDeviceOfTheInfOnANewRootDevice) {
    SKIP_WITHOUT(kDevplant);
    const fs::path dir = WorkDir();
    fs::copy_file(kSampleInf, dir / "MirlaSample.inf");
    // The prefix is shared by all tests, so a device with this ID left over from before would make
    // the count of one below meaningless.
    ASSERT_TRUE(wine::DevicesWithHardwareId("Root\\MirlaSampleCam").empty());

    const wine::Result r = wine::Run({kDevplant.string(), "MirlaSample.inf"}, dir);
    EXPECT_EQ(r.out, "") << "success is silent";
    EXPECT_EQ(r.exitCode, 0);

    const auto devices = wine::RootDevices();
    const auto keys = wine::DevicesWithHardwareId("Root\\MirlaSampleCam");
    // Exactly one key must carry the ID: one root device was created, not more.
    ASSERT_EQ(keys.size(), 1u);
    const wine::Values& device = devices.at(keys[0]);
    EXPECT_NE(keys[0].find("\\Root\\IMAGE\\"), std::string::npos) << keys[0];
    EXPECT_EQ(device.at("DeviceDesc"), "Mirla Sample Camera");
    EXPECT_EQ(device.at("ClassGUID"), "{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}");
    // ASSERT, because device.at("Driver") below would throw without it.
    ASSERT_TRUE(device.count("Driver")) << "the driver went on the device";

    // The INF's install section ran in the driver's key.
    const wine::Result driverKey = wine::Run(
        {"reg", "query", "HKLM\\System\\CurrentControlSet\\Control\\Class\\" + device.at("Driver")}, dir);
    EXPECT_NE(driverKey.out.find("MirlaSample"), std::string::npos) << driverKey.out;
    EXPECT_NE(driverKey.out.find("installed"), std::string::npos);
}

TEST(DevplantUnderWine, QuotedInfPathWithSpaces) {
    SKIP_WITHOUT(kDevplant);
    const fs::path dir = WorkDir();
    fs::create_directories(dir / "my drivers");
    fs::copy_file(kSampleInf, dir / "my drivers" / "Mirla Sample.inf");
    // The Z: form of an absolute path that contains spaces.
    const std::string path = wine::WinPath(dir / "my drivers" / "Mirla Sample.inf");

    // As a shell passes it (quotes taken off by the command line parser) and
    // with the quotes kept as part of the argument.
    const struct {
        std::string arg, id;
    } cases[] = {
        {path, "Root\\MirlaSampleCamAlt"},
        {"\"" + path + "\"", "Root\\MirlaSecondCam"},
    };
    // Each case asks for a different ID, so each can be checked by its own count of one. The run
    // starts in the INF's folder.
    for (const auto& c : cases) {
        const wine::Result r = wine::Run({kDevplant.string(), c.arg, c.id}, dir / "my drivers");
        EXPECT_EQ(r.out, "") << c.arg;
        EXPECT_EQ(r.exitCode, 0);
        const auto keys = wine::DevicesWithHardwareId(c.id);
        ASSERT_EQ(keys.size(), 1u) << c.id;
        EXPECT_TRUE(wine::RootDevices().at(keys[0]).count("Driver"));
    }
}

TEST(DevplantUnderWine, IdOfTheSecondManufacturerIsNotFound) {
    SKIP_WITHOUT(kDevplant);
    const fs::path dir = WorkDir();
    fs::copy_file(kSampleInf, dir / "MirlaSample.inf");
    const wine::Result r = wine::Run({kDevplant.string(), "MirlaSample.inf", "Root\\MirlaOtherCam"}, dir);
    EXPECT_EQ(r.exitCode, 1);
    // rfind with position 0 tests for a prefix. The system text after the colon is not compared.
    EXPECT_EQ(r.out.rfind("Error 259 in search for specified device: ", 0), 0u) << r.out;
    EXPECT_TRUE(wine::DevicesWithHardwareId("Root\\MirlaOtherCam").empty());
}

TEST(DevplantUnderWine, FailedDriverInstallationRemovesTheNewDevice) {
    SKIP_WITHOUT(kDevplant);
    const fs::path dir = WorkDir();
    fs::copy_file(kSampleInf, dir / "MirlaSample.inf");
    // The broken camera has no 64-bit driver in the INF.
    const wine::Result r = wine::Run({kDevplant.string(), "MirlaSample.inf", "Root\\MirlaBrokenCam"}, dir);
    EXPECT_EQ(r.exitCode, 1);
    // The expected text ends with one more newline than FormatErrorReport gives for the same code
    // and operation.
    EXPECT_EQ(r.out, "Error E0000203 in UpdateDriverForPlugAndPlayDevices: ERROR_NO_DRIVER_SELECTED\n\n");
    // The device created before the driver step must be gone after that step fails.
    EXPECT_TRUE(wine::DevicesWithHardwareId("Root\\MirlaBrokenCam").empty())
        << "no device without a driver is left behind";
}

TEST(DevplantUnderWine, MissingInfIsReportedWithTheSystemText) {
    SKIP_WITHOUT(kDevplant);
    const fs::path dir = WorkDir();
    // "-x" is not an option: it names the INF .\-x, which is not there.
    for (const std::string arg : {"-x", "nothere.inf"}) {
        const wine::Result r = wine::Run({kDevplant.string(), arg}, dir);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out.rfind("Error 2 in SetupOpenInfFile: ", 0), 0u) << r.out;
    }
}

TEST(DevplantUnderWine, ReportFormsForCodesTheSystemDoesNotKnow) {
    SKIP_WITHOUT(kProbe);
    const fs::path dir = WorkDir();
    const wine::Result r = wine::Run(
        {kProbe.string(), "Application error in 64 bit", "E0000235", "E0000203", "5"}, dir);
    EXPECT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    // The reports are read line by line with a blank line between them, so the third line read is
    // the second report.
    std::string first, blank, second;
    std::getline(lines, first);
    std::getline(lines, blank);
    std::getline(lines, second);
    EXPECT_EQ(first, "Error E0000235 in Application error in 64 bit");  // short form
    EXPECT_EQ(second, "Error E0000203 in Application error in 64 bit: ERROR_NO_DRIVER_SELECTED");
    // Code 5 is known to the system, so it appears in decimal with the system text.
    EXPECT_NE(r.out.find("Error 5 in Application error in 64 bit: "), std::string::npos) << r.out;
}

// ---------------------------------------------------------------- Camprep

// A test script that leaves its name and arguments in a marker file beside
// itself, after a pause of about two seconds (so a launcher that does not
// wait would end before the marker exists).
const std::string kSlowScript =
    "@echo off\r\nping -n 3 127.0.0.1 >nul\r\necho %~nx0 %*> \"%~dp0marker.txt\"\r\n";

TEST(CamprepUnderWine, StartsTheScriptBesideItAndWaitsForIt) {
    SKIP_WITHOUT(kCamprep64);
    const fs::path dir = WorkDir();
    // Camprep starts from another folder, so the script can only be found beside Camprep.exe.
    fs::create_directories(dir / "package");
    fs::create_directories(dir / "elsewhere");
    fs::copy_file(kCamprep64, dir / "package" / "Camprep.exe");
    WriteFile(dir / "package" / "inst.bat", kSlowScript);
    // Both scripts are present and write the same marker, so the marker's first word shows which
    // one was chosen.
    WriteFile(dir / "package" / "inst64.bat", kSlowScript);

    const wine::Result r = wine::Run({(dir / "package" / "Camprep.exe").string()}, dir / "elsewhere");
    // Camprep ends with code 1 even after the script ran.
    EXPECT_EQ(r.exitCode, 1) << "always 1, also after a successful script";
    // A 64-bit process is not under the 32-bit emulation layer: inst.bat.
    EXPECT_EQ(ReadFile(dir / "package" / "marker.txt"), "inst.bat TarnLiveVirtualCamera.inf\r\n");
}

TEST(CamprepUnderWine, FindsTheScriptInTheCurrentFolderToo) {
    SKIP_WITHOUT(kCamprep64);
    const fs::path dir = WorkDir();
    fs::create_directories(dir / "package");
    fs::create_directories(dir / "current");
    fs::copy_file(kCamprep64, dir / "package" / "Camprep.exe");
    // The package folder has no script; only the current folder has one.
    WriteFile(dir / "current" / "inst.bat", kSlowScript);

    const wine::Result r = wine::Run({(dir / "package" / "Camprep.exe").string()}, dir / "current");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ReadFile(dir / "current" / "marker.txt"), "inst.bat TarnLiveVirtualCamera.inf\r\n");
}

TEST(CamprepUnderWine, MissingScriptEndsAtOnceWithCodeOne) {
    SKIP_WITHOUT(kCamprep64);
    const fs::path dir = WorkDir();
    fs::copy_file(kCamprep64, dir / "Camprep.exe");
    const auto start = std::chrono::steady_clock::now();
    const wine::Result r = wine::Run({(dir / "Camprep.exe").string()}, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "") << "Camprep shows nothing";
    // The 25-second bound is shorter than the 30-second wait the message names, so a run without a
    // script must not wait it out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25))
        << "no script, no 30-second wait";
}

}  // namespace
