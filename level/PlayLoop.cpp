#include "PlayLoop.h"

#include <cstdint>

#include "Mountain.h"
#include "platform/frame_clock.h"
#include "platform/input_moment.h"
#include "actors/Fliss.h"
#include "actors/Morsk.h"
#include "actors/Osgar.h"
#include "actors/Player.h"

namespace {

// A normal climb covers one floor.
constexpr float CLIMB_BLOCKS = FLOOR_SPACING_BLOCKS;
// A grounded player whose top is within this many block heights of the top
// of the screen starts a climb.
constexpr float NEAR_TOP_BLOCKS = 5;
// The timer turns red once less than this share of a sudden death is left.
constexpr double LATE_SHARE = 0.3;

bool pause_pressed() {
    return IsKeyPressed(KEY_ESCAPE) || IsKeyPressed(KEY_BACKSPACE) ||
           IsGamepadButtonPressed(LEVEL_GAMEPAD, GAMEPAD_BUTTON_MIDDLE_RIGHT);
}

}  // namespace

PlayLoop::PlayLoop(Level& level)
    : level(level),
      scrollTarget(CLIMB_BLOCKS * level.units.blockSize.y),
      defaultScrollTarget(scrollTarget),
      timeLeft(static_cast<float>(level.modifier)),
      results(level.level) {
    level.levelMusic.Init();
    level.bonusMusic.Init();
    level.altMusic.Init();
    // The birds' flights and rests are timed by the level's clock, so a
    // stalled or busy machine delays them as it delays everything else.
    set_millis_clock([this] { return static_cast<std::uint32_t>(stepsRun * 1000 / STEPS_PER_SECOND); });
    GameSystem::Start();
}

PlayLoop::~PlayLoop() {
    set_millis_clock(nullptr);
}

void PlayLoop::Run() {
    restartFrameClock();
    while (!quit) Frame();
    if (resultsShown) update_records(Outcome(), level.scoreP1, level.scoreP2);
}

// The next frame's time would run from the last stamp of the frame clock,
// taken before the set-up; a fresh stamp leaves the set-up out of it, so
// that no countdown, stopwatch or enemy delay counts it, and no frame is
// spent on it. A second BeginDrawing only takes that stamp.
void PlayLoop::restartFrameClock() { BeginDrawing(); }

void PlayLoop::Frame() {
    if (WindowShouldClose()) {
        windowClosed = true;
        quit = true;
    }
    const int steps = stepClock.StepsFor(GetFrameTime(), steps_bound(GetMaxFrameTime()));
    BeginDrawing();
    ClearBackground(BLACK);
    bool playing = false;
    if (gameState == ENDING) {
        endingFrame(steps);
    } else {
        feedMusic();
        readPauseKeys();
        playing = gameState == PLAYING;
        if (playing) {
            // Presses that came while the level was not playing (before it
            // began, or paused), and those that came with the one that
            // resumes it, were meant for that.
            if (!playedLastFrame) ForgetUnreadPresses();
            playFrame(steps);
        } else {
            background().Draw();
            pauseStep();
        }
    }
    playedLastFrame = playing;
    EndDrawing();
}

// The frame's steps stand for the time of the frame before, whose input the
// last poll brought: each reads the keys as they were at its own moment.
void PlayLoop::runSteps(int steps, const std::function<void()>& step, const std::function<bool()>& going) {
    for (int i = 0; i < steps && going(); ++i) {
        SimulationStep simulated(stepClock.MomentOf(i));
        step();
        ++stepsRun;
    }
}

LevelOutcome PlayLoop::Outcome() const {
    LevelOutcome outcome{level.level, level.modifier, timeLeft, stopwatch, tally_of(*player(0)), {}};
    if (Player* p2 = player(1)) outcome.p2 = tally_of(*p2);
    return outcome;
}

float PlayLoop::blockHeight() const { return level.units.blockSize.y; }

// Climbs and the exit scroll move the scene six block heights a second.
// Read inside a simulation step, the frame time is the step.
float PlayLoop::scrollStep() const { return 6 * blockHeight() * GetFrameTime(); }

Player* PlayLoop::player(int index) const {
    GameObject* object = level.playerObjects[index];
    return object == nullptr ? nullptr : &object->getComponent<Script, Player>();
}

Canvas& PlayLoop::background() { return level.backgrounds[level.level]; }

MusicSource& PlayLoop::MusicNow() const {
    if (!musicOn) return level.altMusic;
    return bonusStage ? level.bonusMusic : level.levelMusic;
}

// The streams not fed stay where they stopped and go on from there.
void PlayLoop::feedMusic() {
    if (IsKeyPressed(KEY_M)) musicOn = !musicOn;
    MusicNow().Play();
}

void PlayLoop::readPauseKeys() {
    if (pause_pressed()) {
        if (gameState == PAUSED) {
            gameState = PLAYING;
        } else {
            level.pauseSound.Play();
            gameState = PAUSED;
        }
    }
    if (IsGamepadButtonPressed(LEVEL_GAMEPAD, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT) && gameState == PAUSED) gameState = PLAYING;
}

void PlayLoop::pauseStep() {
    switch (pauseMenu.Frame()) {
        case PauseMenu::Choice::CONTINUE:
            gameState = PLAYING;
            break;
        case PauseMenu::Choice::EXIT:
            gameState = ENDING;
            break;
        case PauseMenu::Choice::NONE:
            break;
    }
}

// The steps stop at the one that ends the level; the background, the
// scene, the timer and the lives are drawn once, as the last step left
// them: a background drawn before the steps would lag the scene by the
// frame's climb.
void PlayLoop::playFrame(int steps) {
    timeUp = false;
    runSteps(
        steps, [this] { playStep(); }, [this] { return gameState == PLAYING; });
    debugTeleport();
    background().Draw();
    GameSystem::Draw();
    drawTimer();
    if (!bonusStage) drawLives();
}

void PlayLoop::playStep() {
    if (!bonusStage) {
        readScrollRequests();
        if (player(0)->bonusReached || (player(1) != nullptr && player(1)->bonusReached)) enterBonusArea();
    }
    if (!climbScroll && (playerNearTop(0) || playerNearTop(1))) climbScroll = true;
    if (!climbScroll) {
        GameSystem::Step();
        checkEnd();
    } else {
        climbStep();
    }
    countTime();
}

void PlayLoop::readScrollRequests() {
    for (GameObject* walker : level.largeWalkers) {
        OsgarBehavior& behaviour = walker->getComponent<Script, OsgarBehavior>();
        if (behaviour.scrollRequest) {
            behaviour.scrollRequest = false;
            climbScroll = true;
        }
    }
}

// The scroll into the bonus area stops with the top of the bonus area's
// first platform six block heights above the bottom of the level area.
void PlayLoop::enterBonusArea() {
    const float referenceY = level.bonusReference->getComponent<Transform2D>().position.y;
    scrollTarget = (level.units.levelHeight - CLIMB_BLOCKS * blockHeight()) - referenceY;
    bonusStage = true;
    climbScroll = true;
    GameSystem::DestroyByTag("Enemy");
}

// A player out of lives may still stand where it fell; it climbs nothing.
bool PlayLoop::playerNearTop(int index) const {
    Player* p = player(index);
    return p != nullptr && p->lives > 0 && p->grounded && p->transform->position.y < NEAR_TOP_BLOCKS * blockHeight();
}

// The step that would carry the scroll past its target is not applied, so
// a climb never moves the scene further than its target.
void PlayLoop::climbStep() {
    const float dy = scrollStep();
    scrolled += dy;
    if (scrolled <= scrollTarget) {
        GameSystem::Move({0, dy});
        background().Move({0, dy});
        if (!bonusStage) {
            for (GameObject* walker : level.walkers) {
                if (walker->hasSecondTag("Morsk")) walker->getComponent<Script, MorskBehavior>().Move({0, dy});
            }
        }
    } else {
        scrollTarget = defaultScrollTarget;
        scrolled = 0;
        climbScroll = false;
    }
    GameSystem::Animate();
}

void PlayLoop::checkEnd() {
    Player* p1 = player(0);
    Player* p2 = player(1);
    if (p1->lives <= 0 && (p2 == nullptr || p2->lives <= 0)) {
        // A game over has nothing to scroll: the ending goes straight to
        // its wait.
        gameState = ENDING;
        scrollTarget = 0;
        scrolled = 1;
    } else if (p1->goalReached || (p2 != nullptr && p2->goalReached)) {
        gameState = ENDING;
        scrollTarget = 20 * blockHeight();
    }
}

void PlayLoop::debugTeleport() {
    if (IsKeyDown(KEY_LEFT_CONTROL) && IsKeyDown(KEY_LEFT_SHIFT) && IsKeyPressed(KEY_R)) {
        player(0)->transform->position = {600, 70};
    }
}

void PlayLoop::countTime() {
    const float dt = GetFrameTime();
    if (level.modifier > 0) {
        timeLeft -= dt;
        if (timeLeft < 0) {
            timeLeft = 0;
            timeUp = true;
            gameState = ENDING;
        }
    } else if (level.modifier == 0) {
        stopwatch += dt;
    }
}

void PlayLoop::drawTimer() {
    if (level.modifier > 0 && !timeUp) {
        const bool late = LATE_SHARE * level.modifier > static_cast<double>(timeLeft);
        hud.DrawTimer(timeLeft, late ? RED : WHITE);
    } else if (level.modifier == 0) {
        hud.DrawTimer(stopwatch, WHITE);
    }
}

void PlayLoop::drawLives() {
    draw_lives(level.lifeIcons, 0, player(0)->lives);
    if (level.playerCount > 1) draw_lives(level.lifeIcons, 3, player(1)->lives);
}
