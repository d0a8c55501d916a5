// The frame loop of one laid-out level: music, pause, camera climbs, the
// bonus area, game over and the goal, the head-up display, then the ending
// and the results. Its state is plain data for the level and its tests.
#ifndef KALVORA_LEVEL_PLAYLOOP_H
#define KALVORA_LEVEL_PLAYLOOP_H

#include <functional>

#include "GameState.h"
#include "Hud.h"
#include "Level.h"
#include "PauseMenu.h"
#include "ResultsScreen.h"
#include "Score.h"
#include "StepClock.h"

class Player;

class PlayLoop {
public:
    // Starts the three music streams, builds the head-up display, the pause
    // menu and the results screen, and starts the scene.
    explicit PlayLoop(Level& level);
    ~PlayLoop();
    PlayLoop(const PlayLoop&) = delete;
    PlayLoop& operator=(const PlayLoop&) = delete;

    // Runs frames until the results are dismissed or the window is closed;
    // a level whose results were shown updates and saves the records.
    void Run();
    // One frame of the loop: the simulation steps its time holds, then the
    // frame drawn once.
    void Frame();

    // How the level stands for the points and the records.
    LevelOutcome Outcome() const;
    // The one stream a playing or paused frame feeds.
    MusicSource& MusicNow() const;

    Level& level;
    GAME_STATE_ENUM gameState = PLAYING;
    // The window was asked to close during the level.
    bool windowClosed = false;
    // Leave the loop after this frame.
    bool quit = false;
    // The level's own music, or the alternative track.
    bool musicOn = true;
    bool climbScroll = false;
    bool bonusStage = false;
    // Pixels the current scroll covers, and covered so far.
    float scrollTarget;
    float defaultScrollTarget;
    float scrolled = 0;
    // Sudden-death countdown and speed-run stopwatch, in seconds.
    float timeLeft;
    float stopwatch = 0;
    // The countdown ran out in this frame: its timer is not drawn.
    bool timeUp = false;
    // Simulation steps run so far: the level's own clock.
    long stepsRun = 0;
    // The last frame played (a frame that resumes from the pause menu does
    // not): its steps read the keys.
    bool playedLastFrame = false;
    // Seconds of the victory freeze left.
    float victoryTimer = 6;
    bool flySoundPending = true;
    // Seconds of the black wait before the results.
    float endWaitTime = 0;
    // A results frame ran: the outcome is final.
    bool resultsShown = false;

    PauseMenu pauseMenu;
    Hud hud;
    ResultsScreen results;

private:
    float blockHeight() const;
    float scrollStep() const;
    Player* player(int index) const;
    Canvas& background();
    void restartFrameClock();
    // Runs `step` `steps` times, each a simulation step, while `going` holds.
    void runSteps(int steps, const std::function<void()>& step, const std::function<bool()>& going);

    // Playing and paused frames.
    void feedMusic();
    void readPauseKeys();
    void playFrame(int steps);
    void playStep();
    void pauseStep();
    void readScrollRequests();
    void enterBonusArea();
    bool playerNearTop(int index) const;
    void climbStep();
    void checkEnd();
    void debugTeleport();
    void countTime();
    void drawTimer();
    void drawLives();

    // The ending's phases.
    void endingFrame(int steps);
    void endingStep();
    bool victoryFreezing() const;
    bool resultsDue() const;
    void exitScroll();
    void resultsFrame();

    StepClock stepClock;
};

#endif  // KALVORA_LEVEL_PLAYLOOP_H
