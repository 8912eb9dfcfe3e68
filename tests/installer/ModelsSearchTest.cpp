/*
 * Checks the device search in an INF. Only the models section named by the first manufacturer line
 * is read. With no ID wanted, the first model is taken; otherwise the model whose hardware ID
 * equals the wanted one exactly. The reader's own error codes pass through unchanged. The last
 * test ties the camera INF in the source tree to the install script that names its ID.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "InfFile.h"
#include "ModelsSearch.h"

using namespace mirla::installer;

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, and the
// shipped-INF test checks for that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The sample INF is parsed once, on first use, and shared by every test here.
const InfFile& Sample() {
    static const InfFile inf(ReadFile(MIRLA_INSTALLER_DATA "/MirlaSample.inf"));
    return inf;
}

TEST(ModelsSearch, ChoosesTheWantedIdInTheFirstManufacturer) {
    const struct {
        std::wstring_view wanted;
        std::uint32_t error;
        std::wstring_view description, id;
    } cases[] = {
        {L"", 0, L"Mirla Sample Camera", L"Root\\MirlaSampleCam"},
        {L"Root\\MirlaSampleCamAlt", 0, L"Mirla Sample Camera", L"Root\\MirlaSampleCamAlt"},
        {L"Root\\MirlaSecondCam", 0, L"Mirla Second Camera", L"Root\\MirlaSecondCam"},
        {L"Root\\MirlaBrokenCam", 0, L"Mirla Broken Camera", L"Root\\MirlaBrokenCam"},
        // Only the second manufacturer names it: not searched.
        {L"Root\\MirlaOtherCam", kErrorNoMoreItems, L"", L""},
        // IDs are compared exactly.
        {L"root\\mirlasamplecam", kErrorNoMoreItems, L"", L""},
        {L"Root\\MirlaSample", kErrorNoMoreItems, L"", L""},
    };
    // The failure message shows the wanted ID's length, because the IDs are wide strings.
    for (const auto& c : cases) {
        const DeviceSearchResult r = SearchDevice(Sample(), c.wanted);
        EXPECT_EQ(r.error, c.error) << c.wanted.size();
        EXPECT_EQ(r.description, c.description);
        EXPECT_EQ(r.hardwareId, c.id);
        EXPECT_EQ(r.manufacturer, L"Mirla Test");
        EXPECT_EQ(r.modelsSection, L"MirlaModels");  // as written, no decoration
    }
}

TEST(ModelsSearch, LinesWithoutIdsAndMissingSections) {
    const InfFile noIds("[Manufacturer]\nM = Models\n[Models]\nBare = Install\nCam = Install, ID1\n");
    // With no ID wanted, the first model line wins even though it has no hardware ID, so
    // hardwareId comes back empty.
    DeviceSearchResult r = SearchDevice(noIds, L"");
    EXPECT_EQ(r.error, 0u);
    EXPECT_EQ(r.description, L"Bare");
    EXPECT_EQ(r.hardwareId, L"");
    r = SearchDevice(noIds, L"ID1");
    EXPECT_EQ(r.error, 0u);
    EXPECT_EQ(r.description, L"Cam");

    // The reader's own code comes back when there is no manufacturer at all.
    const InfFile noMfg("[Version]\nClass=Image\n");
    // With no Manufacturer section, or an empty one, the reader's missing-section and no-line
    // codes are returned as they are.
    EXPECT_EQ(SearchDevice(noMfg, L"").error, 0xE0000101u);
    const InfFile emptyMfg("[Manufacturer]\n");
    EXPECT_EQ(SearchDevice(emptyMfg, L"").error, 0xE0000102u);

    // A missing or empty models section finds nothing.
    EXPECT_EQ(SearchDevice(InfFile("[Manufacturer]\nM = Gone\n"), L"").error, kErrorNoMoreItems);
    EXPECT_EQ(SearchDevice(InfFile("[Manufacturer]\nM = Models\n[Models]\n"), L"").error,
              kErrorNoMoreItems);
    EXPECT_EQ(SearchDevice(InfFile("[Manufacturer]\nM =\n[Models]\nA = B, C\n"), L"").error,
              kErrorNoMoreItems)
        << "a manufacturer line without a models section name";
}

// The script is only searched as text, for the program name and the ID, so the INF and the script
// cannot drift apart unnoticed.
TEST(ModelsSearch, ShippedCameraInfNamesTheIdOfTheInstallScript) {
    const std::string text = ReadFile(MIRLA_SOURCE_DIR "/vcam/windows/TarnLiveVirtualCamera.inf");
    ASSERT_FALSE(text.empty());
    const std::string script = ReadFile(MIRLA_SOURCE_DIR "/vcam/windows/inst64.bat");
    const DeviceSearchResult r = SearchDevice(InfFile(text), L"Root\\TarnLiveVirtualCamera");
    EXPECT_EQ(r.error, 0u);
    EXPECT_EQ(r.description, L"Tarn Live Virtual Camera");
    EXPECT_NE(script.find("DEVPLANT.exe"), std::string::npos);
    EXPECT_NE(script.find("Root\\TarnLiveVirtualCamera"), std::string::npos);
}

}  // namespace
