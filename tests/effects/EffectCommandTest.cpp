/*
 * Runs ParseEffectCommand over a table of names, arguments and list sizes. Each row checks three
 * things: whether the name counts as an effect command at all, whether a command comes out, and,
 * when one does, its kind and number. A rejected effect command must also carry a non-empty error
 * text.
 */
#include <gtest/gtest.h>

#include "effects/EffectCommand.h"

using namespace mirla;

TEST(EffectCommand, ParsesAndChecksRanges) {
    // The rows expect category 2 to pass and 4 to fail. Select must lie in 0 to items − 1, so an
    // empty list rejects even 0. Level goes up to 100, and clear takes no argument.
    struct Case {
        const char* name;
        const char* arg;
        int items;
        bool isEffect;
        bool ok;
        EffectCommand::Kind kind;
        int value;
    } cases[] = {
        {"category", "2", 10, true, true, EffectCommand::kCategory, 2},
        {"category", "4", 10, true, false, {}, 0},
        {"category", "x", 10, true, false, {}, 0},
        {"select", "0", 10, true, true, EffectCommand::kSelect, 0},
        {"select", "9", 10, true, true, EffectCommand::kSelect, 9},
        {"select", "10", 10, true, false, {}, 0},
        {"select", "-1", 10, true, false, {}, 0},
        {"select", "0", 0, true, false, {}, 0},  // empty user list
        {"level", "50", 10, true, true, EffectCommand::kLevel, 50},
        {"level", "101", 10, true, false, {}, 0},
        {"level", "", 10, true, false, {}, 0},
        {"clear", "", 10, true, true, EffectCommand::kClear, 0},
        {"clear", "3", 10, true, false, {}, 0},
        {"snapshot", "", 10, false, false, {}, 0},
    };
    for (const Case& c : cases) {
        const EffectCommandParse p =
            ParseEffectCommand(QLatin1String(c.name), QLatin1String(c.arg), c.items);
        EXPECT_EQ(p.isEffectCommand, c.isEffect) << c.name << " " << c.arg;
        EXPECT_EQ(p.command.has_value(), c.ok) << c.name << " " << c.arg;
        // Snapshot is the one row that is not an effect command, so only it may fail without an
        // error text.
        if (p.command) {
            EXPECT_EQ(p.command->kind, c.kind) << c.name;
            EXPECT_EQ(p.command->value, c.value) << c.name;
        } else if (c.isEffect) {
            EXPECT_FALSE(p.error.isEmpty()) << c.name << " " << c.arg;
        }
    }
}
