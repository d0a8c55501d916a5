// One frame of the first mountain as its play loop runs it: behaviours, the
// collision pass, drawing and presenting, headless at the reference window
// size and at 1920 x 1080. Run from the repository root (the level loads its
// assets by relative paths).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Level.h"
#include "Osgar.h"
#include "PlayLoop.h"
#include "Player.h"
#include "QTX.h"
#include "VantelUI.h"
#include "settings.h"
#include "testing.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void FirstMountainFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    default_config();
    *WINDOW_WIDTH = width;
    *WINDOW_HEIGHT = height;
    InitWindow(width, height, "bench: level frame");
    UISystem::init_UI_system(900, 600);
    QTX = LoadFont("Assets/Fonts/Pixel_QTX.otf");
    testing_control::SetFixedFrameTime(kFrame);
    {
        Level level(1, 0, -1);
        level.LayOut();
        PlayLoop loop(level);
        Player& player = level.playerObjects[0]->getComponent<Script, Player>();
        double updated = 0;
        for (auto _ : state) {
            // Every frame updates the scene: the player never runs out of
            // lives and nothing starts a climb, whose frames only draw.
            player.lives = 3;
            player.grounded = false;
            for (GameObject* walker : level.largeWalkers) {
                walker->getComponent<Script, OsgarBehavior>().scrollRequest = false;
            }
            loop.Frame();
            if (loop.gameState == PLAYING && !loop.climbScroll) ++updated;
        }
        // The share of frames that updated the scene rather than scrolled it.
        state.counters["updated"] = updated / static_cast<double>(state.iterations());
    }
    UnloadFont(QTX);
    testing_control::ShutdownWindow();
}

}  // namespace

BENCHMARK(FirstMountainFrame)->Args({900, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
