// Takes the pictures of the two mountains' and the arena's first screen shown
// in the README: each level set up and laid out for two players in a
// headless 900 x 600 window with the default settings, its background and
// scene drawn once without updating anything, the frame read back and
// written as a PNG file. Then the results of a first mountain won by player
// 1 at 900 x 600 and 1920 x 1080: the real play loop, the goal reached in
// its first frame, run through its ending to the results.
//
//   level_pictures <output folder>     (run from the repository's root)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/Player.h"
#include "engine/SeedSource.h"
#include "engine/VantelUI.h"
#include "level/Level.h"
#include "level/PlayLoop.h"
#include "level/QTX.h"
#include "platform/testing.h"
#include "storage/settings.h"
#include "tools/frame_png/frame_png.h"

namespace fs = std::filesystem;
namespace tc = testing_control;

namespace {

const char* const PICTURE_NAMES[] = {"first-mountain", "second-mountain", "arena"};

void take_picture(int levelIndex, const fs::path& output) {
    Level level(2, levelIndex, -1);
    level.LayOut();
    BeginDrawing();
    ClearBackground(BLACK);
    level.backgrounds[levelIndex].Draw();
    GameSystem::Render();
    EndDrawing();
    write_frame_png(output / (std::string(PICTURE_NAMES[levelIndex]) + "-900x600.png"));
}

void take_results_won(int width, int height, const fs::path& output) {
    SetWindowSize(width, height);
    Level level(1, 0, -1);
    level.LayOut();
    PlayLoop loop(level);
    Player& player = level.playerObjects[0]->getComponent<Script, Player>();
    const std::string file = "results-won-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    bool shown = false;
    tc::SetFrameHook([&](long) {
        if (!shown && loop.resultsShown) {
            shown = true;
            write_frame_png(output / file);
            tc::SetKey(KEY_ENTER, true);
            return;
        }
        tc::SetKey(KEY_ENTER, false);
        if (player.goalReached) return;
        player.goalReached = true;
        player.fruitCount = 2;
        player.blockCount = 31;
        player.icicleCount = 4;
        player.flissHitCount = 1;
        // The freeze and the wait pass in a few dozen frames.
        tc::SetFixedFrameTime(0.125f);
    });
    loop.Run();
    tc::SetFrameHook({});
    tc::SetKey(KEY_ENTER, false);
    tc::SetFixedFrameTime(1.0f / 60.0f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Headless unless the caller chose otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    const fs::path output = fs::absolute(argv[1]);

    default_config();
    set_seed_source([] { return 1u; });
    tc::SetFixedFrameTime(1.0f / 60.0f);
    InitWindow(*WINDOW_WIDTH, *WINDOW_HEIGHT, "level pictures");
    UISystem::init_UI_system(*WINDOW_WIDTH, *WINDOW_HEIGHT);
    for (int levelIndex = 0; levelIndex < 3; ++levelIndex) take_picture(levelIndex, output);
    QTX = LoadFont("Assets/Fonts/Pixel_QTX.otf");
    take_results_won(900, 600, output);
    take_results_won(1920, 1080, output);
    UnloadFont(QTX);
    tc::ShutdownWindow();
    return 0;
}
