/*
 * Tests run-option parsing. Compact mode depends only on the first argument, matched after
 * trimming whitespace and ignoring case, so "-msn" later in the list does nothing. A numeric
 * --quit-after or --demo makes the run scripted; a --quit-after without a number leaves
 * quitAfterMs at -1 and the run unscripted.
 */
#include <gtest/gtest.h>

#include "app/RunOptions.h"

using namespace mirla;

TEST(RunOptions, OnlyAFirstArgumentMsnSelectsCompactMode) {
    struct Case {
        QStringList args;
        bool compact;
    } cases[] = {
        {{"-msn"}, true},
        {{"  -MSN \t"}, true},
        {{"-msn2"}, false},
        {{"--quit-after", "100", "-msn"}, false},
        {{}, false},
        {{"-msn", "--quit-after", "3000"}, true},
    };
    for (const auto& c : cases) {
        const RunOptions o = ParseRunOptions(c.args);
        EXPECT_EQ(IsCompactModeArgument(o.firstArgument), c.compact) << c.args.join(' ').toStdString();
    }
}

TEST(RunOptions, ScriptedRunOptions) {
    RunOptions o = ParseRunOptions({"-msn", "--quit-after", "3000", "--screenshot", "/tmp/a.png"});
    EXPECT_EQ(o.quitAfterMs, 3000);
    EXPECT_EQ(o.screenshotFile, QStringLiteral("/tmp/a.png"));
    EXPECT_TRUE(o.scripted());
    o = ParseRunOptions({"--quit-after", "soon"});
    EXPECT_EQ(o.quitAfterMs, -1);
    EXPECT_FALSE(o.scripted());
    EXPECT_TRUE(ParseRunOptions({"--demo"}).scripted());
}
