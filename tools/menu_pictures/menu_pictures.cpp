// Takes the pictures of the title screen, the menus (the main menu in the
// old style too) and a level's head-up display shown in the README: the real program, run headless at each
// window size with scripted key presses, its frames read back and written
// as PNG files.
//
//   menu_pictures <output folder>     (run from the repository's root)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/SeedSource.h"
#include "frontend/Program.h"
#include "platform/testing.h"
#include "tools/frame_png/frame_png.h"

namespace fs = std::filesystem;
namespace tc = testing_control;

namespace {

// Part of a run: keys pressed two frames apart, then `settle` frames, then
// the picture `name` unless it is empty.
struct Step {
    std::vector<int> keys;
    long settle;
    const char* name;
};

// Two presses pass the logos, the title screen settles, a third press opens
// the main menu.
constexpr long TITLE_SCREEN_FRAME = 10;
constexpr long MAIN_MENU_FRAME = 14;

// One run of the program, from the main menu, in the old style or not.
struct Run {
    bool oldStyle;
    std::vector<Step> steps;
};

const std::vector<Run> RUNS = {
    {false, {{{}, 0, "main-menu"}}},
    {true, {{{}, 0, "old-style-main-menu"}}},
    {false,
     {{{KEY_ENTER, KEY_ENTER, KEY_SPACE, KEY_ENTER, KEY_RIGHT, KEY_RIGHT}, 2, "level-select-level-3"}}},
    {false, {{{KEY_DOWN, KEY_DOWN, KEY_ENTER, KEY_DOWN, KEY_DOWN, KEY_RIGHT}, 2, "settings-fullwindowed"}}},
    {false,
     {{{KEY_DOWN, KEY_DOWN, KEY_ENTER, KEY_UP, KEY_UP, KEY_ENTER, KEY_DOWN, KEY_RIGHT}, 2, "key-bindings"}}},
    // A speed run of the first mountain, its stopwatch past two seconds,
    // left through the pause menu for the results; back in the menus, the
    // window can close without ending the process.
    {false,
     {{{KEY_ENTER, KEY_ENTER, KEY_SPACE, KEY_ENTER, KEY_ENTER, KEY_DOWN, KEY_RIGHT, KEY_RIGHT, KEY_UP,
        KEY_ENTER},
       150,
       "hud-speed-run"},
      {{KEY_BACKSPACE, KEY_DOWN, KEY_ENTER}, 240, "results-lost"},
      {{KEY_ENTER}, 4, ""}}},
};

void press(long frame, long at, int key) {
    if (frame == at) tc::SetKey(key, true);
    if (frame == at + 1) tc::SetKey(key, false);
}

// Runs the program once through one run's steps at one size.
void take_run(int width, int height, const Run& run, const fs::path& output) {
    {
        std::ofstream settings("settings.ini");
        settings << "[Graphics]\nScreenWidth=" << width << "\nScreenHeight=" << height
                 << "\nDisplayMode=0\nFPSLimit=60\nOldFashioned=" << run.oldStyle << "\n[Audio]\nVolume=0\n";
    }
    const std::vector<Step>& steps = run.steps;
    tc::SetMonitorSize(width, height);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // The frame of each key press and of each picture.
    std::vector<std::pair<long, int>> presses;
    std::vector<std::pair<long, std::string>> shots;
    long at = MAIN_MENU_FRAME;
    for (const Step& step : steps) {
        for (int key : step.keys) {
            presses.emplace_back(at, key);
            at += 2;
        }
        at += step.settle;
        if (*step.name != '\0') shots.emplace_back(at, step.name);
    }
    const bool withTitle = steps.front().keys.empty() && !run.oldStyle;
    tc::SetFrameHook([&, at](long frame) {
        press(frame, 0, KEY_SPACE);
        press(frame, 2, KEY_SPACE);
        if (frame == TITLE_SCREEN_FRAME && withTitle) write_frame_png(output / ("title-screen-" + size + ".png"));
        press(frame, TITLE_SCREEN_FRAME, KEY_SPACE);
        for (const auto& [pressAt, key] : presses) press(frame, pressAt, key);
        for (const auto& [shotAt, name] : shots) {
            if (frame == shotAt) write_frame_png(output / (name + "-" + size + ".png"));
        }
        if (frame == at) tc::RequestClose();
    });
    RunProgram();
    tc::ShutdownWindow();
}

void take_pictures(int width, int height, const fs::path& output) {
    for (const Run& run : RUNS) take_run(width, height, run, output);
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
