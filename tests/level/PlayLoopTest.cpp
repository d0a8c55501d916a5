// Whole levels through their real frame loop, driven from the frame hook:
// camera climbs, the bonus area, pause, the debug key, the timer, and the
// set-up's time kept off the level's clocks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "PlayTestSupport.h"
#include "actors/Morsk.h"
#include "actors/Osgar.h"
#include "input/Controllers.h"
#include "platform/testing.h"

using presented_frame::count_color;
using playtest::frame_area;
using playtest::PlayTest;

namespace {

// Float rounding over a whole climb of small steps stays far below this.
constexpr float DRIFT = 0.01f;

float background_y(Level& level) { return level.backgrounds[level.level].dest.y; }

int count_tag(const std::string& tag) {
    auto found = GameSystem::GameObjects.find(tag);
    return found == GameSystem::GameObjects.end() ? 0 : static_cast<int>(found->second.size());
}

// A key, or a button of gamepad 0.
struct Input {
    bool onPad;
    int code;
};

Input key(int code) {
    return {false, code};
}

Input button(int code) {
    return {true, code};
}

void set_input(Input input, bool down) {
    if (input.onPad) {
        testing_control::SetGamepadButton(0, input.code, down);
    } else {
        testing_control::SetKey(input.code, down);
    }
}

// A change set in a frame's hook, so read in the next frame. The gaps -2
// and -1 come before a level's first frame, which reads the poll of -1, as
// the menu frame that started the level did.
struct Change {
    enum How { DOWN, UP, TAP };  // TAP: down and up again within the gap
    long frame;
    Input input;
    How how;
};

// A jump tapped two polls before the level's first frame, then the level
// paused, a jump pressed and let go as right is pressed, to be held through
// the resume.
std::vector<Change> pressed_while_paused(Input jump, Input right, Input resume) {
    const Input escape = key(KEY_ESCAPE);
    return {{-2, jump, Change::TAP}, {10, escape, Change::TAP}, {12, jump, Change::DOWN},
            {13, jump, Change::UP},  {13, right, Change::DOWN}, {14, resume, Change::TAP}};
}

// The level paused by `pause`, then `gap` tapped in one gap between two
// frames: the key or button that resumes, and what came with it.
std::vector<Change> resumed_with(Input pause, const std::vector<Input>& gap) {
    std::vector<Change> changes{{10, pause, Change::TAP}};
    for (Input input : gap) changes.push_back({14, input, Change::TAP});
    return changes;
}

}  // namespace

class PlayLoopTest : public PlayTest {};

TEST_F(PlayLoopTest, GroundedPlayerNearTheTopClimbsOneFloorInASecond) {
    PlayLoop& play = StartLoop(1, 0);
    const float bh = BlockHeight();
    const float dy = 6 * bh * SIMULATION_STEP;
    MorskBehavior& walker = level->walkers[0]->getComponent<Script, MorskBehavior>();
    const float backgroundStart = background_y(*level);
    const float walkerBase = walker.baseY;
    Vector2 playerStart{};
    int climbFrames = 0;
    FrameScript script;
    script.At(0, [&] {
        P(0).grounded = true;
        P(0).transform->position.y = 4 * bh;
        playerStart = P(0).transform->position;
    });
    script.Watch([&](long frame) {
        if (play.climbScroll) ++climbFrames;
        if (frame > 0 && !play.climbScroll && climbFrames > 0) script.Close();
    });
    play.Run();

    // 60 steps of a 60th of a second reach the target but for rounding; the
    // step that would overshoot is not applied, and ends the climb: it is
    // still under way after 59 or 60 of them.
    EXPECT_GE(climbFrames, 59);
    EXPECT_LE(climbFrames, 60);
    const float moved = background_y(*level) - backgroundStart;
    EXPECT_GT(moved, 6 * bh - dy - DRIFT);
    EXPECT_LT(moved, 6 * bh + DRIFT);
    EXPECT_NEAR(walker.baseY - walkerBase, moved, DRIFT);
    // Nothing ran during the climb: the player hung where it was put.
    EXPECT_NEAR(P(0).transform->position.y - playerStart.y, moved, DRIFT);
    EXPECT_EQ(P(0).transform->position.x, playerStart.x);
    EXPECT_EQ(play.scrolled, 0);
    EXPECT_EQ(play.scrollTarget, play.defaultScrollTarget);
}

TEST_F(PlayLoopTest, OnlyAGroundedPlayerWithLivesNearTheTopClimbs) {
    struct Case {
        const char* name;
        bool grounded;
        int lives;
        // The player's top, in block heights from the top of the screen.
        float blocksDown;
        bool climbs;
    };
    const Case cases[] = {
        {"grounded with lives", true, 2, 2, true},
        {"in the air", false, 2, 2, false},
        {"grounded without lives", true, 0, 2, false},
        {"just within five block heights", true, 2, 4.9f, true},
        {"at five block heights", true, 2, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Player 2 near the top; player 1 stays where the level put it.
        PlayLoop& play = StartLoop(2, 0);
        bool climbed = false;
        FrameScript script;
        script.Watch([&](long frame) {
            P(1).lives = c.lives;
            P(1).grounded = c.grounded;
            P(1).transform->position.y = c.blocksDown * BlockHeight();
            P(1).rigidBody->velocity = {0, 0};
            climbed = climbed || play.climbScroll;
            if (frame == 5) script.Close();
        });
        play.Run();
        EXPECT_EQ(climbed, c.climbs);
        // Player 2 alone out of lives does not end a two-player level.
        EXPECT_EQ(play.gameState, PLAYING);
    }
}

TEST_F(PlayLoopTest, LargeWalkerLandingOnScreenClimbs) {
    PlayLoop& play = StartLoop(1, 0);
    OsgarBehavior& osgar = level->largeWalkers[1]->getComponent<Script, OsgarBehavior>();
    bool climbing = false;
    FrameScript script;
    script.At(0, [&] { osgar.scrollRequest = true; });
    script.At(1, [&] {
        climbing = play.climbScroll;
        script.Close();
    });
    play.Run();
    EXPECT_TRUE(climbing);
    EXPECT_FALSE(osgar.scrollRequest);
}

TEST_F(PlayLoopTest, BonusAreaClearsTheEnemiesScrollsToItsPlatformAndSwitchesTheMusic) {
    PlayLoop& play = StartLoop(1, 0);
    const float bh = BlockHeight();
    const float dy = 6 * bh * SIMULATION_STEP;
    Transform2D& reference = level->bonusReference->getComponent<Transform2D>();
    ASSERT_GT(count_tag("Enemy"), 0);
    int enemiesAfter = -1;
    long scrollEnd = -1;
    float restY = 0;
    std::vector<MusicSource*> music;
    FrameScript script;
    script.At(0, [&] { P(0).bonusReached = true; });
    script.At(1, [&] {
        enemiesAfter = count_tag("Enemy");
        music.push_back(&play.MusicNow());
    });
    // The music key works during the scroll as in any playing frame.
    script.Tap(2, KEY_M);
    script.At(3, [&] { music.push_back(&play.MusicNow()); });
    script.Tap(4, KEY_M);
    script.At(5, [&] { music.push_back(&play.MusicNow()); });
    script.Watch([&](long frame) {
        if (frame <= 1 || play.climbScroll || scrollEnd >= 0) return;
        scrollEnd = frame;
        restY = reference.position.y;
        script.Close();
    });
    play.Run();

    EXPECT_EQ(enemiesAfter, 0);
    EXPECT_TRUE(play.bonusStage);
    ASSERT_GT(scrollEnd, 0);
    const float rest = level->units.levelHeight - 6 * bh;
    EXPECT_LE(restY, rest + DRIFT);
    EXPECT_GT(restY, rest - dy);
    EXPECT_EQ(music, (std::vector<MusicSource*>{&level->bonusMusic, &level->altMusic, &level->bonusMusic}));
}

TEST_F(PlayLoopTest, PauseMenuRowsWrapResumeAndExit) {
    PlayLoop& play = StartLoop(1, 0, 0);
    testing_control::ConnectGamepad(0);
    FrameScript script;
    script.Tap(0, KEY_ESCAPE);
    script.Tap(2, KEY_DOWN);
    script.Tap(4, KEY_UP);
    script.Tap(6, KEY_ENTER);  // on "CONTINUE"
    script.Tap(8, KEY_ESCAPE);
    script.Tap(10, KEY_UP);  // wraps to "EXIT"
    script.Tap(12, KEY_DOWN);
    script.Tap(12, KEY_UP);  // the two cancel out
    script.TapButton(14, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    script.TapButton(16, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);  // only resumes
    script.Tap(18, KEY_BACKSPACE);
    script.TapButton(20, GAMEPAD_BUTTON_MIDDLE_RIGHT);
    script.Tap(22, KEY_ESCAPE);
    script.Tap(24, KEY_ENTER);  // on "EXIT"
    struct Seen {
        GAME_STATE_ENUM state;
        int row;
        Rectangle cursor;
        float stopwatch;
    };
    std::vector<Seen> seen;
    const Rectangle built = play.pauseMenu.pauseCursor.dest;
    script.Watch([&](long frame) {
        seen.push_back({play.gameState, play.pauseMenu.pauseRow, play.pauseMenu.pauseCursor.dest, play.stopwatch});
        if (frame == 25) script.Close();
    });
    play.Run();
    testing_control::DisconnectGamepad(0);
    ASSERT_EQ(seen.size(), 27u);

    struct Expected {
        long frame;
        GAME_STATE_ENUM state;
        int row;
    };
    const Expected expected[] = {{0, PLAYING, 0},  {1, PAUSED, 0},   {3, PAUSED, 1},   {5, PAUSED, 0},
                                 {7, PLAYING, 0},  {9, PAUSED, 0},   {11, PAUSED, 1},  {13, PAUSED, 1},
                                 {15, PLAYING, 1}, {17, PLAYING, 1}, {19, PAUSED, 1},  {21, PLAYING, 1},
                                 {23, PAUSED, 1},  {25, ENDING, 1}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.frame);
        EXPECT_EQ(seen[e.frame].state, e.state);
        EXPECT_EQ(seen[e.frame].row, e.row);
    }
    // The cursor stands where it was built until it first moves; the second
    // row is 60 pixels below the first in a 600-pixel window.
    const Vector2 first = play.pauseMenu.continueText.position;
    EXPECT_EQ(seen[1].cursor.y, built.y);
    EXPECT_EQ(seen[1].cursor.x, built.x);
    EXPECT_EQ(seen[3].cursor.x, first.x - 70);
    EXPECT_EQ(seen[3].cursor.y, first.y + 60);
    EXPECT_EQ(seen[5].cursor.y, first.y);
    // Paused frames stop the clock; the frame that resumes plays at once.
    EXPECT_EQ(seen[4].stopwatch, seen[1].stopwatch);
    EXPECT_GT(seen[21].stopwatch, seen[20].stopwatch);
    // "EXIT" leaves the scroll as it stood: the exit scroll covers one floor.
    EXPECT_EQ(play.scrollTarget, 6 * BlockHeight());
}

// Presses made before the level plays were meant for the menus or the
// pause: the confirm that started it, those made while it was paused, and
// those that came in the same gap between two frames as the key or button
// that resumes it. The level's steps do not take them once it plays: no row
// jumps or swings. A key or button held on reads as held: a right held on
// walks. Player 1 swings with E or the pad's B, and jumps and walks right
// with the row's inputs.
TEST_F(PlayLoopTest, PressesMeantForTheMenusOrThePauseDoNotActInTheLevel) {
    struct Binds {
        Input jump;
        Input right;
    };
    struct Row {
        const char* name;
        Binds binds;  // on the pad when the jump is a button
        std::vector<Change> changes;
        bool walks;  // a right held on
    };
    const Input space = key(KEY_SPACE), keyD = key(KEY_D), escape = key(KEY_ESCAPE), enter = key(KEY_ENTER);
    const Input padA = button(GAMEPAD_BUTTON_RIGHT_FACE_DOWN), padB = button(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT),
                padY = button(GAMEPAD_BUTTON_RIGHT_FACE_UP),
                padRight = button(GAMEPAD_BUTTON_LEFT_FACE_RIGHT),
                padStart = button(GAMEPAD_BUTTON_MIDDLE_RIGHT);
    const Binds keys{space, keyD};
    const Binds pad{padA, padRight};
    // Not the pause menu's select button, which would take the jump pressed
    // while paused.
    const Binds padJumpingWithY{padY, padRight};
    // The player stands only after the level's first step, so the confirm
    // that started the level shows what that step takes when it walks.
    const Binds walkingWithEnter{space, enter};
    const Binds walkingWithA{padY, padA};
    const Row rows[] = {
        {"keys, resumed by Escape", keys, pressed_while_paused(space, keyD, escape), true},
        {"keys, resumed on CONTINUE", keys, pressed_while_paused(space, keyD, enter), true},
        {"pad, resumed by Escape", padJumpingWithY, pressed_while_paused(padY, padRight, escape), true},
        {"pad, resumed on CONTINUE", padJumpingWithY, pressed_while_paused(padY, padRight, enter), true},
        {"Space tapped with the Escape that resumes", keys, resumed_with(escape, {escape, space}), false},
        {"E tapped with the Escape that resumes", keys, resumed_with(escape, {escape, key(KEY_E)}), false},
        {"A tapped with the pad's B that resumes", pad, resumed_with(padStart, {padB, padA}), false},
        {"the pad's B that resumes, tapped", pad, resumed_with(padStart, {padB}), false},
        {"the Enter that starts the level, tapped", walkingWithEnter, {{-1, enter, Change::TAP}}, false},
        {"the Enter that starts the level, held", walkingWithEnter, {{-1, enter, Change::DOWN}}, true},
        {"the pad's A that starts the level, tapped", walkingWithA, {{-1, padA, Change::TAP}}, false},
        {"the pad's A that starts the level, held", walkingWithA, {{-1, padA, Change::DOWN}}, true},
    };
    const Controller bindings = Controller_0;
    testing_control::ConnectGamepad(0);
    Controller_0.keyboardBinds[Controller::ATTACK] = KEY_E;
    Controller_0.gamepadBinds[Controller::ATTACK] = GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool onPad = row.binds.jump.onPad;
        Controller_0.type = onPad ? Controller::CONTROLLER_1 : Controller::KEYBOARD;
        auto& binds = onPad ? Controller_0.gamepadBinds : Controller_0.keyboardBinds;
        binds[Controller::JUMP] = row.binds.jump.code;
        binds[Controller::MOVE_RIGHT] = row.binds.right.code;
        const auto setGap = [&row](long frame) {
            for (const Change& change : row.changes) {
                if (change.frame != frame) continue;
                set_input(change.input, change.how != Change::UP);
                if (change.how == Change::TAP) set_input(change.input, false);
            }
        };
        // What a row sets once the level runs pauses it first.
        const bool pauses = row.changes.back().frame >= 0;
        PlayLoop& play = StartLoop(1, 0, 0);
        for (long frame = -2; frame < 0; ++frame) {
            setGap(frame);
            BeginDrawing();
            EndDrawing();
        }
        FrameScript script;
        const float startX = P(0).transform->position.x;
        bool jumped = false;
        bool swung = false;
        bool paused = false;
        script.Watch([&](long frame) {
            setGap(frame);
            jumped = jumped || !P(0).grounded;
            swung = swung || P(0).attacking;
            paused = paused || play.gameState == PAUSED;
            if (frame == 30) script.Close();
        });
        play.Run();
        for (const Change& change : row.changes) set_input(change.input, false);
        EXPECT_EQ(paused, pauses);
        EXPECT_EQ(play.gameState, PLAYING);
        EXPECT_FALSE(jumped);
        EXPECT_FALSE(swung);
        EXPECT_EQ(P(0).transform->position.x > startX, row.walks);
    }
    testing_control::DisconnectGamepad(0);
    Controller_0 = bindings;
}

TEST_F(PlayLoopTest, PauseCursorRowsFollowTheWindowHeight) {
    struct Case {
        int width;
        int height;
        float rowGap;
    };
    for (const Case& c : {Case{900, 600, 60}, Case{1920, 1080, 108}}) {
        SCOPED_TRACE(c.height);
        SetWindowSize(c.width, c.height);
        PauseMenu menu;
        FrameScript script;
        script.Tap(0, KEY_DOWN);
        for (int frame = 0; frame < 2; ++frame) {
            BeginDrawing();
            menu.Frame();
            EndDrawing();
        }
        EXPECT_EQ(menu.pauseRow, 1);
        EXPECT_EQ(menu.pauseCursor.dest.y - menu.continueText.position.y, c.rowGap);
    }
}

TEST_F(PlayLoopTest, DebugKeyTeleportsPlayerOneEvenDuringAClimb) {
    PlayLoop& play = StartLoop(1, 0);
    bool climbing = false;
    Vector2 after{};
    FrameScript script;
    script.At(0, [&] {
        P(0).grounded = true;
        P(0).transform->position.y = 4 * BlockHeight();
        testing_control::SetKey(KEY_LEFT_CONTROL, true);
        testing_control::SetKey(KEY_LEFT_SHIFT, true);
    });
    script.Tap(3, KEY_R);
    script.At(4, [&] {
        climbing = play.climbScroll;
        after = P(0).transform->position;
        testing_control::SetKey(KEY_LEFT_CONTROL, false);
        testing_control::SetKey(KEY_LEFT_SHIFT, false);
        script.Close();
    });
    play.Run();
    EXPECT_TRUE(climbing);
    EXPECT_EQ(after, (Vector2{600, 70}));
}

TEST_F(PlayLoopTest, TimerShowsTheCountdownOrTheStopwatchInItsColour) {
    struct Case {
        const char* name;
        int modifier;
        // Put into the countdown or the stopwatch before the frame.
        float seconds;
        bool drawn;
        bool red;
        const char* shown;
    };
    const Case cases[] = {
        {"sudden death above three tenths", 60, 18.5f, true, false, "00:18"},
        {"sudden death under three tenths", 60, 17.9f, true, true, "00:17"},
        {"countdown running out", 60, 0.01f, false, false, nullptr},
        {"an hour's sudden death", 3600, 3599.5f, true, false, "59:59"},
        {"speed run", 0, 83.9f, true, false, "01:23"},
        {"no modifier", -1, 0, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayLoop& play = StartLoop(1, 0, c.modifier);
        const Rectangle icon = play.hud.timerIcon.dest;
        int redPixels = -1;
        int whitePixels = -1;
        std::string shown;
        float textLeft = 0;
        FrameScript script;
        script.At(0, [&] { (c.modifier > 0 ? play.timeLeft : play.stopwatch) = c.seconds; });
        script.At(1, [&] {
            const UIText& text = play.hud.timerText;
            const Rectangle timer{0, icon.y, text.position.x + text.measured.x, text.position.y + text.measured.y};
            redPixels = count_color(timer, RED);
            whitePixels = count_color(timer, WHITE);
            shown = text.text;
            textLeft = text.position.x;
            script.Close();
        });
        play.Run();
        EXPECT_EQ(whitePixels + redPixels > 0, c.drawn);
        EXPECT_EQ(redPixels > 0, c.red);
        if (c.drawn) {
            EXPECT_EQ(shown, c.shown);
            // The whole time shows, its tens of minutes too.
            EXPECT_GE(textLeft, 0);
        }
        // Only the countdown running out ends the level.
        EXPECT_EQ(play.gameState == ENDING, c.modifier > 0 && !c.drawn);
    }
}

// The frame clock counts the set-up against the first frames after it; a
// slow set-up must cost the level's clocks nothing, and no frame either.
TEST_F(PlayLoopTest, SetUpTimeCountsOnNoClockAndTakesNoFrame) {
    SetFrameTime(0);  // real timing
    PlayLoop& play = StartLoop(1, 0, 0);
    // Far longer than the few frames played, even on a loaded machine.
    constexpr float SET_UP_SECONDS = 1.5f;
    std::this_thread::sleep_for(std::chrono::duration<float>(SET_UP_SECONDS));
    MorskBehavior& walker = level->walkers[0]->getComponent<Script, MorskBehavior>();
    int firstFrameBlack = -1;
    FrameScript script;
    script.Watch([&](long frame) {
        if (frame == 0) firstFrameBlack = count_color({0, 0, 900, 600}, BLACK);
        if (frame == 3) script.Close();
    });
    play.Run();
    // The first frame presented is already the level, not a black screen.
    EXPECT_LT(firstFrameBlack, 900 * 600 / 2);
    EXPECT_LT(play.stopwatch, SET_UP_SECONDS - 0.5f);
    EXPECT_LT(walker.startTimer, SET_UP_SECONDS - 0.5f);
    EXPECT_GT(play.stopwatch, 0);
}

TEST_F(PlayLoopTest, LifeIconsShowEachPlayersLives) {
    StartLoop(2, 0);
    // Player 2's third icon and player 1's first, in frames where player 2
    // has three lives, then two, then three again.
    const Rectangle p1First = level->lifeIcons[0].dest;
    const Rectangle p2Third = level->lifeIcons[5].dest;
    std::vector<std::vector<unsigned>> third;
    std::vector<std::vector<unsigned>> first;
    FrameScript script;
    script.Watch([&](long frame) {
        P(1).lives = frame == 0 ? 2 : 3;
        third.push_back(frame_area(p2Third));
        first.push_back(frame_area(p1First));
        if (frame == 2) script.Close();
    });
    loop->Run();
    ASSERT_GE(third.size(), 3u);
    EXPECT_NE(third[1], third[0]);
    EXPECT_EQ(third[2], third[0]);
    EXPECT_EQ(first[1], first[0]);
}

TEST_F(PlayLoopTest, PlayersThreeAndFourTakeNoPartInClimbsOrTheEnd) {
    PlayLoop& play = StartLoop(4, 2);
    bool climbed = false;
    FrameScript script;
    script.Watch([&](long frame) {
        for (int index : {2, 3}) {
            P(index).grounded = true;
            P(index).goalReached = true;
            P(index).transform->position.y = BlockHeight();
        }
        if (frame == 3) {
            P(0).lives = 0;
            P(1).lives = 0;
        }
        climbed = climbed || play.climbScroll;
        if (play.gameState == ENDING || frame == 10) script.Close();
    });
    play.Run();
    EXPECT_FALSE(climbed);
    // Only players 1 and 2 out of lives end the level, as a game over.
    EXPECT_EQ(play.gameState, ENDING);
    EXPECT_EQ(play.scrollTarget, 0);
    EXPECT_EQ(play.scrolled, 1);
}
