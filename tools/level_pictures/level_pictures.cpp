// Takes the pictures of the two mountains' and the arena's first screen shown
// in the README: each level set up and laid out for two players in a
// headless 900 x 600 window with the default settings, its background and
// scene drawn once without updating anything, the frame read back and
// written as a PNG file.
//
//   level_pictures <output folder>     (run from the repository's root)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SeedSource.h"
#include "Level.h"
#include "VantelUI.h"
#include "frame_png.h"
#include "settings.h"
#include "testing.h"

namespace fs = std::filesystem;
namespace tc = testing_control;

namespace {

const char* const kPictureNames[] = {"first-mountain", "second-mountain", "arena"};

void take_picture(int levelIndex, const fs::path& output) {
    Level level(2, levelIndex, -1);
    level.LayOut();
    BeginDrawing();
    ClearBackground(BLACK);
    level.backgrounds[levelIndex].Draw();
    GameSystem::Render();
    EndDrawing();
    write_frame_png(output / (std::string(kPictureNames[levelIndex]) + "-900x600.png"));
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
    tc::ShutdownWindow();
    return 0;
}
