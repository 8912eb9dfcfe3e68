/*
 * Checks the INF reader. It splits section lines into fields with the key first, resolves quotes,
 * comments and line continuations, matches section names in any case, and replaces %name% tokens
 * from the Strings section.
 */
#include <gtest/gtest.h>

#include "InfFile.h"

using namespace mirla::installer;

namespace {

// Reads line i of a section, expects the reader's success code 0, and returns the fields it
// filled.
std::vector<std::wstring> Line(const InfFile& inf, std::wstring_view section, std::size_t i) {
    std::vector<std::wstring> fields;
    EXPECT_EQ(inf.readLine(section, i, fields), 0u) << i;
    return fields;
}

using Fields = std::vector<std::wstring>;

TEST(InfFile, FieldsQuotesCommentsAndContinuations) {
    const InfFile inf(
        "\xEF\xBB\xBF; leading comment\r\n"
        "ignored = before any section\n"
        "[ Models ]\r\n"
        "  %Desc% = Install ,  Root\\Cam , \"A, quoted; id\" ; comment\r\n"
        "Key = \"say \"\"hi\"\"\", plain text here ,,\n"
        "NoKey, second\n"
        "Long = one, \\\n"
        "    two\n"
        "Empty =\n"
        "\"Quoted Key\" = v\n"
        "Unterminated = \"open, still\n"
        "[strings]\n"
        "Desc = \"My Cam\"\n");
    // The %Desc% key is already replaced from [strings]. The quoted field keeps its comma and
    // semicolon.
    EXPECT_EQ(Line(inf, L"models", 0), (Fields{L"My Cam", L"Install", L"Root\\Cam", L"A, quoted; id"}));
    EXPECT_EQ(Line(inf, L"MODELS", 1), (Fields{L"Key", L"say \"hi\"", L"plain text here", L"", L""}));
    // A line without = still gets an empty key as its first field, so the field positions stay the
    // same on every line.
    EXPECT_EQ(Line(inf, L"Models", 2), (Fields{L"", L"NoKey", L"second"}));
    EXPECT_EQ(Line(inf, L"Models", 3), (Fields{L"Long", L"one", L"two"}));
    EXPECT_EQ(Line(inf, L"Models", 4), (Fields{L"Empty", L""}));
    EXPECT_EQ(Line(inf, L"Models", 5), (Fields{L"Quoted Key", L"v"}));
    EXPECT_EQ(Line(inf, L"Models", 6), (Fields{L"Unterminated", L"open, still"}));
    std::vector<std::wstring> fields;
    // An index past the last line and a section that does not exist each give their own nonzero
    // code.
    EXPECT_EQ(inf.readLine(L"Models", 7, fields), 0xE0000102u);
    EXPECT_EQ(inf.readLine(L"Version", 0, fields), 0xE0000101u);
    // The byte-order mark, the leading comment and the line before any section add no section, so
    // only Models and strings count.
    EXPECT_EQ(inf.sectionCount(), 2u);
}

TEST(InfFile, StringSubstitution) {
    const InfFile inf("[Strings]\nName = Cam\nPct = 50\n");
    const struct {
        std::wstring_view in, out;
    } cases[] = {
        {L"%Name%", L"Cam"},
        {L"%name% and %PCT%%%", L"Cam and 50%"},
        {L"%Undefined%", L"%Undefined%"},
        {L"100%", L"100%"},
        {L"%%", L"%"},
        {L"a%Name", L"a%Name"},
    };
    // %% gives a single %. An unknown name or an unclosed % stays as written. Names are matched in
    // any case, as %name% and %PCT% show.
    for (const auto& c : cases) EXPECT_EQ(inf.substitute(c.in), c.out);
}

}  // namespace
