/*
 * Tests the main window's text control commands through HandleControlCommand: the answers and
 * output flag for vcam, errors for unknown and empty commands, the single JSON object of status,
 * and SplitCommand's parsing.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "MainDlgFixture.h"
#include "app/ControlServer.h"

TEST(ControlCommands, AnswersAndVirtualCameraMessage) {
    MainDlgFixture fx;
    struct Case {
        const char* command;
        const char* answerStart;
        bool output;
    } cases[] = {
        {"vcam 1", "ok vcam on", true},   {"vcam 2", "ok vcam off", false},
        {"VCAM 1", "ok vcam on", true},   {"vcam 0", "ok vcam off", false},
        {"vcam x", "error", false},       {"frobnicate", "error unknown command", false},
        {"", "error", false},
    };
    for (const auto& c : cases) {
        // The cases run in order on one window, so the output flag carries over: "vcam 1" in any
        // case turns it on, while "vcam 2" and "vcam 0" both turn it off.
        EXPECT_TRUE(fx.dlg->HandleControlCommand(c.command).startsWith(c.answerStart)) << c.command;
        EXPECT_EQ(fx.dlg->tickState().outputFlag, c.output) << c.command;
    }
}

TEST(ControlCommands, StatusIsOneJsonObject) {
    MainDlgFixture fx(/*compact=*/true);
    fx.dlg->HandleControlCommand("snapshot");
    // The snapshot is taken by the next FrameTick, so after this one tick status reports one photo
    // and one tick.
    fx.dlg->FrameTick();
    const QString answer = fx.dlg->HandleControlCommand("status");
    ASSERT_TRUE(answer.startsWith("ok {"));
    // mid(3) drops the "ok " prefix, leaving only the JSON object to parse.
    const QJsonObject o = QJsonDocument::fromJson(answer.mid(3).toUtf8()).object();
    EXPECT_EQ(o["compact"].toBool(), true);
    EXPECT_EQ(o["photos"].toInt(), 1);
    EXPECT_EQ(o["ticks"].toInt(), 1);
    EXPECT_EQ(o["appliedCategory"].toInt(), -1);
    EXPECT_EQ(o["effectLevel"].toInt(), 255);
    EXPECT_TRUE(o["lastPhoto"].toString().endsWith(".jpg"));
    EXPECT_TRUE(o.contains("face"));
}

TEST(ControlCommands, SplitCommand) {
    // The command word is trimmed and lower-cased and the rest is split off without its
    // surrounding spaces.
    EXPECT_EQ(mirla::SplitCommand("  Level  50 "), std::make_pair(QString("level"), QString("50")));
    EXPECT_EQ(mirla::SplitCommand("status"), std::make_pair(QString("status"), QString()));
}
