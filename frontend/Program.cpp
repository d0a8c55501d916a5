#include "Program.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <system_error>

#include "FrontEnd.h"
#include "ProgramTesting.h"
#include "engine/SeedSource.h"
#include "engine/UISystem.h"
#include "level/FrameBound.h"
#include "level/QTX.h"
#include "platform/frame_clock.h"
#include "storage/settings.h"

namespace {

const FrontEnd* running = nullptr;

// Sets `running` for the front end's lifetime.
class Running {
public:
    explicit Running(const FrontEnd& front) { running = &front; }
    ~Running() { running = nullptr; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

// The pictures, sounds and fonts are found by paths from the working
// directory; without them the game would run blank.
bool assets_found() {
    std::error_code error;
    const std::filesystem::path assets = std::filesystem::absolute("Assets", error);
    if (std::filesystem::is_directory(assets, error)) {
        return true;
    }
    std::cerr << "No Assets folder at " << assets.string()
              << ": start the game from the folder that holds Assets/ (the repository's root)\n";
    return false;
}

void tear_down(TitleMusic& music) {
    save_config();
    music.Unload();
    UnloadFont(QTX);
    UISystem::RemoveAll();
}

}  // namespace

const FrontEnd* RunningFrontEnd() { return running; }

int RunProgram() {
    // The graphics and sound layers' information lines would bury the few
    // lines a player should read: a setting replaced, a file damaged or
    // unreadable, a picture missing.
    SetTraceLogLevel(LOG_WARNING);
    if (!assets_found()) {
        return 1;
    }
    // No frame, however long it really took, simulates more than this.
    SetMaxFrameTime(MAX_FRAME_SECONDS);
    // Picks one of the two title backgrounds; seeded like the actors' draws,
    // so a test can choose it.
    std::mt19937 roll(next_seed());
    std::uniform_int_distribution<int> titleBackground(0, 1);

    init_config();
    UISystem::init_UI_system(900, 600);
    TitleMusic music;
    QTX = LoadFont("Assets/Fonts/Pixel_QTX.otf");

    FrontEnd front(music, titleBackground(roll));
    const Running watched(front);
    front.LayOut();
    while (!WindowShouldClose()) {
        if (!front.Frame()) break;
    }
    tear_down(music);
    return 0;
}
