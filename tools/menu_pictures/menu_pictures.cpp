// Takes the pictures of the title screen and the main menu shown in the
// README: the real program, run headless at each window size with scripted
// key presses, its frames read back and written as PNG files.
//
//   menu_pictures <output folder>     (run from the repository's root)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "SeedSource.h"
#include "Program.h"
#include "frame_png.h"
#include "testing.h"

namespace fs = std::filesystem;
namespace tc = testing_control;

namespace {

// Frames at which the script acts: two presses pass the logos, the title
// screen settles, a third press opens the main menu.
constexpr long TITLE_SCREEN_FRAME = 10;
constexpr long MAIN_MENU_FRAME = 14;

void press(long frame, long at, int key) {
    if (frame == at) tc::SetKey(key, true);
    if (frame == at + 1) tc::SetKey(key, false);
}

void take_pictures(int width, int height, const fs::path& output) {
    {
        std::ofstream settings("settings.ini");
        settings << "[Graphics]\nScreenWidth=" << width << "\nScreenHeight=" << height
                 << "\nDisplayMode=0\nFPSLimit=60\n[Audio]\nVolume=0\n";
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    tc::SetFrameHook([&](long frame) {
        press(frame, 0, KEY_SPACE);
        press(frame, 2, KEY_SPACE);
        if (frame == TITLE_SCREEN_FRAME) write_frame_png(output / ("title-screen-" + size + ".png"));
        press(frame, TITLE_SCREEN_FRAME, KEY_SPACE);
        if (frame == MAIN_MENU_FRAME) {
            write_frame_png(output / ("main-menu-" + size + ".png"));
            tc::RequestClose();
        }
    });
    RunProgram();
    tc::ShutdownWindow();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const fs::path output = fs::absolute(argv[1]);
    const fs::path assets = fs::absolute("Assets");
    const fs::path scratch = fs::temp_directory_path() / "kalvora-menu-pictures";
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::create_directory_symlink(assets, scratch / "Assets");
    fs::current_path(scratch);

    // Headless unless the caller chose otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    tc::SetFixedFrameTime(1.0f / 60.0f);
    set_seed_source([] { return 1u; });
    take_pictures(900, 600, output);
    take_pictures(1920, 1080, output);

    fs::current_path(assets.parent_path());
    fs::remove_all(scratch);
    return 0;
}
