// The modifier panel's choices: cycling the modifier, the sudden-death time
// and its limits, the guard against a sudden death without time.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/ModifierPanel.h"

namespace {

// NO_MOD, SUDDEN_DEATH and SPEED_RUN form a ring. Three steps either way return to NO_MOD, which
// shows wrapping at both ends; each case starts from a new panel.
TEST(ModifierPanel, ModifiersCycleBothWays) {
    struct Case {
        int step;
        std::vector<ModifierOption> seen;
    };
    const std::vector<Case> cases = {
        {+1, {ModifierOption::SUDDEN_DEATH, ModifierOption::SPEED_RUN, ModifierOption::NO_MOD}},
        {-1, {ModifierOption::SPEED_RUN, ModifierOption::SUDDEN_DEATH, ModifierOption::NO_MOD}},
    };
    for (const Case& c : cases) {
        ModifierPanel panel;
        std::vector<ModifierOption> seen;
        for (int i = 0; i < 3; ++i) {
            panel.CycleModifier(c.step);
            seen.push_back(panel.modifier);
        }
        EXPECT_EQ(seen, c.seen) << c.step;
    }
    ModifierPanel panel;
    EXPECT_EQ(panel.ModifierName(), "NO MOD");
    panel.CycleModifier(+1);
    EXPECT_EQ(panel.ModifierName(), "SUDDEN DEATH");
    panel.CycleModifier(+1);
    EXPECT_EQ(panel.ModifierName(), "SPEED RUN");
}

// AddTime does nothing unless the modifier is SUDDEN_DEATH. Otherwise it adds 5 seconds, clamped
// at 3600, since 800 steps would be 4000 s. TimeText formats hh:mm:ss, so 3595 reads "00:59:55",
// and RemoveTime clamps at 0.
TEST(ModifierPanel, SuddenDeathTimeStaysWithinAnHour) {
    ModifierPanel panel;
    panel.AddTime();
    EXPECT_EQ(panel.suddenDeathSeconds, 0) << "only a sudden death has a time";
    EXPECT_EQ(panel.TimeText(), "NO CONFIG NEEDED");

    panel.modifier = ModifierOption::SUDDEN_DEATH;
    panel.AddTime();
    EXPECT_EQ(panel.suddenDeathSeconds, 5);
    EXPECT_EQ(panel.TimeText(), "00:00:05");
    for (int i = 0; i < 800; ++i) {
        panel.AddTime();
    }
    EXPECT_EQ(panel.suddenDeathSeconds, 3600);
    EXPECT_EQ(panel.TimeText(), "01:00:00");
    panel.RemoveTime();
    EXPECT_EQ(panel.TimeText(), "00:59:55");
    for (int i = 0; i < 800; ++i) {
        panel.RemoveTime();
    }
    EXPECT_EQ(panel.suddenDeathSeconds, 0);
}

// Start succeeds with no modifier. A sudden death at 0 seconds refuses and sets warningShown. Only
// a real change, adding time or cycling the modifier, clears the warning.
TEST(ModifierPanel, SuddenDeathWithoutTimeWarnsUntilTheNextChange) {
    ModifierPanel panel;
    EXPECT_TRUE(panel.Start());
    panel.CycleModifier(+1);
    EXPECT_FALSE(panel.Start());
    EXPECT_TRUE(panel.warningShown);

    panel.RemoveTime();  // nothing to remove: the warning stays
    EXPECT_TRUE(panel.warningShown);
    panel.AddTime();
    EXPECT_FALSE(panel.warningShown);
    EXPECT_TRUE(panel.Start());

    // Taking the only 5 seconds back to 0 makes Start refuse again.
    panel.RemoveTime();
    EXPECT_FALSE(panel.Start());
    panel.CycleModifier(+1);
    EXPECT_FALSE(panel.warningShown);
    EXPECT_TRUE(panel.Start()) << "a speed run needs no time";
}

// The time is added while in SUDDEN_DEATH, since AddTime only works there, and the modifier is
// switched afterwards. The 60 s stored for NO_MOD and SPEED_RUN is ignored, giving -1 and 0.
// Sudden death yields its seconds: 60 steps give 300 and 1 step gives 5.
TEST(ModifierPanel, LevelsTakeTheirOwnEncoding) {
    struct Case {
        ModifierOption modifier;
        int timeSteps;
        int levelModifier;
    };
    const std::vector<Case> cases = {
        {ModifierOption::NO_MOD, 12, -1},
        {ModifierOption::SPEED_RUN, 12, 0},
        {ModifierOption::SUDDEN_DEATH, 60, 300},
        {ModifierOption::SUDDEN_DEATH, 1, 5},
    };
    for (const Case& c : cases) {
        ModifierPanel panel;
        panel.modifier = ModifierOption::SUDDEN_DEATH;
        for (int i = 0; i < c.timeSteps; ++i) {
            panel.AddTime();
        }
        panel.modifier = c.modifier;
        EXPECT_EQ(panel.LevelModifier(), c.levelModifier) << static_cast<int>(c.modifier);
    }
}

TEST(ModifierPanel, ClosingForgetsTheChoices) {
    ModifierPanel panel;
    panel.open = true;
    panel.CycleModifier(+1);
    panel.AddTime();
    panel.RemoveTime();
    // The time is back at 0, so this Start refuses and raises the warning, which Close must then
    // clear.
    panel.Start();
    panel.Close();
    EXPECT_FALSE(panel.open);
    EXPECT_EQ(panel.modifier, ModifierOption::NO_MOD);
    EXPECT_EQ(panel.suddenDeathSeconds, 0);
    EXPECT_FALSE(panel.warningShown);
    EXPECT_EQ(panel.TimeText(), "NO CONFIG NEEDED");
}

}  // namespace
