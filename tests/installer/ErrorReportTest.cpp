/*
 * Checks how installer errors become messages. With system text, the code is printed in decimal
 * and the text follows unchanged. With only a table name, the code is printed as eight hex digits
 * followed by the name. Otherwise only the zero-padded hex code is printed. It also checks which
 * operation name the bitness error shows, and the order and uniqueness of the setup error name
 * table.
 */
#include <gtest/gtest.h>

#include <set>

#include "ErrorReport.h"
#include "SetupErrorNames.h"

using namespace mirla::installer;

namespace {

// A systemText of nullopt stands for a code the system has no message for, and it forces one of
// the two table-driven forms.
struct ReportCase {
    std::uint32_t code;
    std::wstring_view operation;
    std::optional<std::wstring> systemText;
    std::wstring expected;
};

TEST(ErrorReport, TheThreeForms) {
    // Every form gets a newline appended, so a system text that already ends in \r\n gives \r\n\n.
    const ReportCase cases[] = {
        // The system knows the code: decimal, with its text as it came.
        {5, kOpOpenInf, L"Access is denied.\r\n", L"Error 5 in SetupOpenInfFile: Access is denied.\r\n\n"},
        {259, kOpSearchDevice, L"No more data is available.\r\n",
         L"Error 259 in search for specified device: No more data is available.\r\n\n"},
        // %d of a setup code prints the signed value.
        {0xE000020B, kOpUpdateDriver, L"x",
         L"Error -536870389 in UpdateDriverForPlugAndPlayDevices: x\n"},
        // Unknown to the system, known to the table: eight hex digits and the name.
        {0xE0000203, kOpUpdateDriver, std::nullopt,
         L"Error E0000203 in UpdateDriverForPlugAndPlayDevices: ERROR_NO_DRIVER_SELECTED\n"},
        {0xE0000000, kOpOpenInf, std::nullopt,
         L"Error E0000000 in SetupOpenInfFile: ERROR_EXPECTED_SECTION_NAME\n"},
        {0xE0001000, kOpRegisterDevice, std::nullopt,
         L"Error E0001000 in SetupDiCallClassInstaller(DIF_REGISTERDEVICE): ERROR_NOT_INSTALLED\n"},
        // Known nowhere: the short form, zero-padded.
        {0xE0000235, kOpWow64, std::nullopt, L"Error E0000235 in Application error in 64 bit\n"},
        {0x12, kOpCreateList, std::nullopt, L"Error 00000012 in SetupDiCreateDeviceInfoList\n"},
        {0xE0000103, kOpOpenInf, std::nullopt, L"Error E0000103 in SetupOpenInfFile\n"},
    };
    // On failure the code is streamed in hex, the form the cases are written in.
    for (const ReportCase& c : cases) {
        EXPECT_EQ(FormatErrorReport(c.code, c.operation, c.systemText), c.expected)
            << std::hex << c.code;
    }
}

// kErrorInWow64 replaces the operation text only for the register and update steps. Any other code
// leaves every operation text as it was.
TEST(ErrorReport, BitnessErrorRenamesOnlyTheLastTwoSteps) {
    EXPECT_EQ(OperationTextFor(kOpRegisterDevice, kErrorInWow64), kOpWow64);
    EXPECT_EQ(OperationTextFor(kOpUpdateDriver, kErrorInWow64), kOpWow64);
    EXPECT_EQ(OperationTextFor(kOpCreateDevice, kErrorInWow64), kOpCreateDevice);
    EXPECT_EQ(OperationTextFor(kOpOpenInf, kErrorInWow64), kOpOpenInf);
    EXPECT_EQ(OperationTextFor(kOpUpdateDriver, 0xE0000234), kOpUpdateDriver);
}

// The 57 rows are 4 + 3 + 45 ranged codes (0x200 through 0x22C is 45 codes) followed by 5 repeated
// codes. The order is checked index by index.
TEST(SetupErrorNamesTable, CoversTheRangesOnceWithAliasesAfter) {
    const auto table = SetupErrorNames();
    ASSERT_EQ(table.size(), 57u);
    std::vector<std::uint32_t> expected;
    for (std::uint32_t c = 0xE0000000; c <= 0xE0000003; ++c) expected.push_back(c);
    for (std::uint32_t c = 0xE0000100; c <= 0xE0000102; ++c) expected.push_back(c);
    for (std::uint32_t c = 0xE0000200; c <= 0xE000022C; ++c) expected.push_back(c);
    expected.insert(expected.end(), {0xE000021A, 0xE000021B, 0xE000021C, 0xE0000225, 0xE0001000});
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].code, expected[i]) << i;

    // The aliases are shadowed: the first spelling wins.
    EXPECT_STREQ(FindSetupErrorName(0xE000021A), L"ERROR_NO_DEFAULT_DEVICE_INTERFACE");
    EXPECT_STREQ(FindSetupErrorName(0xE0000225), L"ERROR_NO_SUCH_DEVICE_INTERFACE");
    EXPECT_STREQ(FindSetupErrorName(0xE000022C), L"ERROR_INVALID_FILTER_DRIVER");
    // A code outside the table gives nullptr, and that is what sends FormatErrorReport to the
    // short form.
    EXPECT_EQ(FindSetupErrorName(kErrorInWow64), nullptr);
    EXPECT_EQ(FindSetupErrorName(0), nullptr);

    // Codes repeat, but each name appears only once, so every alias row must carry a spelling
    // different from the first.
    std::set<std::wstring> names;
    for (const auto& row : table) names.insert(row.name);
    EXPECT_EQ(names.size(), table.size()) << "every name appears once";
}

}  // namespace
