/*
 * Checks the installer's pure argument helpers: which argument lists ask for the usage text, how
 * the INF argument becomes the path that is opened, and how a message template with two slots is
 * filled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DevplantArgs.h"

using namespace mirla::installer;

namespace {

TEST(DevplantArgs, UsageRequests) {
    const struct {
        std::vector<std::wstring> args;
        bool usage;
    } cases[] = {
        {{}, true},
        {{L"/H"}, true},
        {{L"/h", L"x"}, true},
        {{L"-h"}, true},
        {{L"-Help"}, true},
        {{L"?"}, true},
        {{L"?x.inf"}, true},
        {{L"-x"}, false},  // taken as an INF name
        {{L"/x"}, false},
        {{L"-"}, false},
        {{L"h.inf"}, false},
        {{L""}, false},
        {{L"cam.inf", L"Root\\Cam"}, false},
    };
    // Only the first argument decides. No arguments, a leading ?, or / or - followed by h in
    // either case asks for usage. Other dash or slash words are INF names. The failure message
    // prints the first argument's length, because the case table holds wide strings.
    for (const auto& c : cases) {
        EXPECT_EQ(IsUsageRequest(c.args), c.usage) << (c.args.empty() ? L"(none)" : c.args[0]).size();
    }
}

TEST(DevplantArgs, InfPathAsOpened) {
    const struct {
        std::wstring_view arg, path;
    } cases[] = {
        {L"cam.inf", L".\\cam.inf"},
        {L"-x", L".\\-x"},
        {L"C:\\drivers\\cam.inf", L"C:\\drivers\\cam.inf"},
        {L"sub\\cam.inf", L"sub\\cam.inf"},
        {L"\"C:\\my drivers\\cam.inf\"", L"C:\\my drivers\\cam.inf"},
        {L"\"cam.inf\"", L".\\cam.inf"},
        // The first and last characters go, whatever the last one is.
        {L"\"C:\\a\\b.infx", L"C:\\a\\b.inf"},
        // A lone quote must not read before the text.
        {L"\"", L".\\"},
        {L"\"\"", L".\\"},
        {L"", L".\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(InfPathAsOpened(c.arg), c.path);
}

// The inserted strings are copied as they are, so their % signs are never read as slots. Only the
// first two %s are filled: a third stays literal, and a template with one slot drops the second
// string.
TEST(DevplantArgs, FillTwoStringsTakesPercentSignsLiterally) {
    EXPECT_EQ(FillTwoStrings(L"Installing %s from %s", L"Cam", L".\\cam.inf"),
              L"Installing Cam from .\\cam.inf");
    EXPECT_EQ(FillTwoStrings(L"Installing %s from %s", L"100%s %d", L"%s"),
              L"Installing 100%s %d from %s");
    EXPECT_EQ(FillTwoStrings(L"%s only", L"a", L"b"), L"a only");
    EXPECT_EQ(FillTwoStrings(L"%s %s %s 50%", L"a", L"b"), L"a b %s 50%");
}

}  // namespace
