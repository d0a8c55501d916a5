// One frame of the first mountain as its play loop runs it: behaviours, the
// collision pass, drawing and presenting, headless at the reference window
// size and at 1920 x 1080. Each frame is timed beside one memcpy of a frame
// of the same size, so the ratio says what the frame costs in frame copies
// however busy the machine is. Run from the repository root (the level
// loads its assets by relative paths).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "cpu_clock.h"
#include "actors/Osgar.h"
#include "actors/Player.h"
#include "engine/VantelUI.h"
#include "level/Level.h"
#include "level/PlayLoop.h"
#include "level/QTX.h"
#include "platform/testing.h"
#include "storage/settings.h"

namespace {

constexpr float FRAME_TIME = 1.0f / 60;

// Two frames' worth of 32-bit pixels, written once so that no copy pays
// for first touching its pages.
class FrameCopy {
public:
    FrameCopy(int width, int height)
        : from_(static_cast<size_t>(width) * height * 4, 1), to_(from_.size(), 2) {}
    void Run() {
        std::memcpy(to_.data(), from_.data(), to_.size());
        benchmark::ClobberMemory();
    }

private:
    std::vector<unsigned char> from_;
    std::vector<unsigned char> to_;
};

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
    testing_control::SetFixedFrameTime(FRAME_TIME);
    {
        Level level(1, 0, -1);
        level.LayOut();
        PlayLoop loop(level);
        Player& player = level.playerObjects[0]->getComponent<Script, Player>();
        FrameCopy copy(width, height);
        double updated = 0;
        double frameSeconds = 0;
        double copySeconds = 0;
        for (auto _ : state) {
            // Every frame updates the scene: the player never runs out of
            // lives and nothing starts a climb, whose frames only draw.
            player.lives = 3;
            player.grounded = false;
            for (GameObject* walker : level.largeWalkers) {
                walker->getComponent<Script, OsgarBehavior>().scrollRequest = false;
            }
            bench::Timed(frameSeconds, [&] { loop.Frame(); });
            // The copy timed is the second of two, so it does not pay for
            // the lines the frame left dirty in the cache.
            copy.Run();
            bench::Timed(copySeconds, [&] { copy.Run(); });
            if (loop.gameState == PLAYING && !loop.climbScroll) ++updated;
        }
        // The share of frames that updated the scene rather than scrolled it.
        const double frames = static_cast<double>(state.iterations());
        state.counters["updated"] = updated / frames;
        state.counters["frame_ms"] = frameSeconds / frames * 1e3;
        state.counters["copy_ms"] = copySeconds / frames * 1e3;
        state.counters["frame/copy"] = frameSeconds / copySeconds;
    }
    UnloadFont(QTX);
    testing_control::ShutdownWindow();
}

}  // namespace

BENCHMARK(FirstMountainFrame)->Args({900, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
